// A learning platform's run-time interface as SCORM 1.2 has a package find it: the object API
// of the window that shows the package, of one of its parents, or of the window that opened it
// (a package shown in a window of its own) and its parents. A parent or opener from another
// origin cannot be looked at; the search goes on past it.

// The calls of SCORM 1.2's API, each answering with a text: "true" or "false", or a value.
export interface LmsApi {
    LMSInitialize(parameter: ""): string;
    LMSFinish(parameter: ""): string;
    LMSGetValue(element: string): string;
    LMSSetValue(element: string, value: string): string;
    LMSCommit(parameter: ""): string;
    LMSGetLastError(): string;
    LMSGetErrorString(code: string): string;
}

// How many parents the search climbs at most, as SCORM 1.2's own search does.
const kMostParents = 7;

const kCalls: readonly (keyof LmsApi)[] = [
    "LMSInitialize",
    "LMSFinish",
    "LMSGetValue",
    "LMSSetValue",
    "LMSCommit",
    "LMSGetLastError",
    "LMSGetErrorString",
];

function apiOf(window: Window): LmsApi | undefined {
    try {
        const api: unknown = (window as unknown as { API?: unknown }).API;
        if (typeof api !== "object" || api === null) return undefined;
        const calls = api as Record<string, unknown>;
        return kCalls.every((call) => typeof calls[call] === "function")
            ? (api as LmsApi)
            : undefined;
    } catch {
        // A window of another origin.
        return undefined;
    }
}

function parentOf(window: Window): Window | undefined {
    try {
        const parent = window.parent;
        return parent === window ? undefined : parent;
    } catch {
        return undefined;
    }
}

// The API of `window` or of one of its first parents.
function searchUp(window: Window): LmsApi | undefined {
    let at: Window | undefined = window;
    for (let climbed = 0; at !== undefined && climbed <= kMostParents; ++climbed) {
        const api = apiOf(at);
        if (api !== undefined) return api;
        at = parentOf(at);
    }
    return undefined;
}

export function findLmsApi(window: Window): LmsApi | undefined {
    const found = searchUp(window);
    if (found !== undefined) return found;
    let opener: Window | null = null;
    try {
        opener = window.opener as Window | null;
    } catch {
        return undefined;
    }
    return opener === null ? undefined : searchUp(opener);
}
