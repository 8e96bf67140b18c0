// The menu map: every position of the menu with its display label, its title and its
// parameter's value, the current one marked, as the view words them. It only shows: the device
// has no way to jump to a position, so nothing here moves the menu.

import type { MenuMapView, MenuRowView } from "../../module/talmun-module.js";

// The columns left to right: what a row shows in each. The value as a person reads the
// display, for eyes and screen readers alike: "-19.99", not the display's "X9.99".
const kColumns: readonly ((row: MenuRowView) => string)[] = [
    (row) => row.number,
    (row) => row.label,
    (row) => row.title,
    (row) => row.reading,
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
    show(map: MenuMapView): void {
        setText(this.caption, map.caption);
        this.headings.forEach((cell, index) => setText(cell, map.headings[index] ?? ""));
        while (this.body.rows.length < map.rows.length) {
            const row = this.body.insertRow();
            kColumns.forEach((_, index) => {
                if (index === 0) {
                    const cell = document.createElement("th");
                    cell.scope = "row";
                    row.append(cell);
                } else row.insertCell();
            });
        }
        map.rows.forEach((entry, index) => {
            const row = this.body.rows[index];
            if (row === undefined) return;
            kColumns.forEach((cell, column) => setText(row.cells[column], cell(entry)));
            if (row.classList.contains(kCurrent) === entry.current) return;
            row.classList.toggle(kCurrent, entry.current);
            if (entry.current) row.setAttribute("aria-current", "step");
            else row.removeAttribute("aria-current");
        });
    }
}

function setText(element: HTMLElement | undefined, text: string): void {
    if (element !== undefined && element.textContent !== text) element.textContent = text;
}
