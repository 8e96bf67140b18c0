// A file that takes another's export under a name of its own.
import { joined as withTail } from "./renamed_export.js";

const joined = "the importer's own joined";

export const result = `${withTail("bundled")}, ${joined}`;
