// The menu map: every position of the menu with its display label, its title and its
// parameter's value, the current one marked. It only shows: the device has no way to jump to a
// position, so nothing here moves the menu.

import type { MenuPosition, MenuState } from "../../module/talmun-module.js";
import type { FaceTexts } from "../start/texts.js";

// The columns left to right: the header's text and what a position shows in it.
const kColumns: readonly {
    heading: string;
    cell: (position: MenuPosition, texts: FaceTexts) => string;
}[] = [
    { heading: "map.number", cell: (entry) => String(entry.position) },
    {
        heading: "map.label",
        cell: (entry, texts) => (entry.label === "" ? texts.get("map.measured") : entry.label),
    },
    { heading: "map.title", cell: (entry) => entry.title },
    // As a person reads the display, for eyes and screen readers alike: "-19.99", not the
    // display's "X9.99".
    { heading: "map.value", cell: (entry) => entry.reading },
];

const kCurrent = "current";

export class MenuMap {
    readonly table: HTMLTableElement;
    private readonly caption: HTMLTableCaptionElement;
    private readonly headings: HTMLTableCellElement[];
    private readonly body: HTMLTableSectionElement;

    constructor(document: Document) {
        this.table = document.createElement("table");
        this.table.id = "menu-map";
        this.caption = this.table.createCaption();
        const header = this.table.createTHead().insertRow();
        this.headings = kColumns.map(() => {
            const cell = document.createElement("th");
            cell.scope = "col";
            header.append(cell);
            return cell;
        });
        this.body = this.table.createTBody();
    }

    // Writes only the cells whose text changed: most events change one value or none.
    show(texts: FaceTexts, menu: MenuState): void {
        setText(this.caption, texts.get("map.caption", { count: menu.positions.length }));
        kColumns.forEach(({ heading }, index) => setText(this.headings[index], texts.get(heading)));
        while (this.body.rows.length < menu.positions.length) {
            const row = this.body.insertRow();
            kColumns.forEach((_, index) => {
                if (index === 0) {
                    const cell = document.createElement("th");
                    cell.scope = "row";
                    row.append(cell);
                } else row.insertCell();
            });
        }
        menu.positions.forEach((entry, index) => {
            const row = this.body.rows[index];
            if (row === undefined) return;
            kColumns.forEach(({ cell }, column) => setText(row.cells[column], cell(entry, texts)));
            const current = entry.position === menu.position;
            if (row.classList.contains(kCurrent) === current) return;
            row.classList.toggle(kCurrent, current);
            if (current) row.setAttribute("aria-current", "step");
            else row.removeAttribute("aria-current");
        });
    }
}

function setText(element: HTMLElement | undefined, text: string): void {
    if (element !== undefined && element.textContent !== text) element.textContent = text;
}
