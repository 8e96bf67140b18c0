// The menu as the status line and the menu map read it, taken from the session's view: its
// mode and position, and each position's label, title and value from the view's menu map.
// Position 0 has no label of its own (the map's row names the measured value there); the value
// being set is what the display shows.

import type { MenuState, View } from "../../module/talmun-module.js";

// The positions at which something is set: below it the measured value and the menu's title.
const kFirstSetPosition = 2;

export function menuStateOf(view: View): MenuState {
    const positions = view.menuMap.rows.map(({ position, label, title, value, reading }) => ({
        position,
        label: position === 0 ? "" : label,
        title,
        value,
        reading,
    }));
    const current = positions.find((entry) => entry.position === view.position);
    const setting = view.mode === "setting" && view.position >= kFirstSetPosition;
    return {
        mode: view.mode,
        position: view.position,
        label: current?.label ?? "",
        title: current?.title ?? "",
        value: setting ? view.panel.value : "",
        reading: setting ? view.panel.reading : "",
        positions,
    };
}
