// A choice the user makes about the page, not the device (its language, the form's size): read
// at the start from the address, then from the browser's storage, then the default; each new
// choice written to both. The address wins so that a link shows what it names.

import { addressParameter, setAddressParameter } from "../start/address.js";

export class PageChoice<T extends string> {
    constructor(
        // The address's parameter and the storage's key.
        private readonly parameter: string,
        private readonly storageKey: string,
        private readonly values: readonly T[],
        // The first value, which the address leaves out.
        private readonly fallback: T,
    ) {}

    initial(): T {
        return (
            this.valid(addressParameter(this.parameter)) ??
            this.valid(storedItem(this.storageKey)) ??
            this.fallback
        );
    }

    keep(value: T): void {
        setAddressParameter(this.parameter, value === this.fallback ? undefined : value);
        storeItem(this.storageKey, value);
    }

    private valid(value: string | undefined): T | undefined {
        return this.values.find((known) => known === value);
    }
}

// A setting the user turns on or off for the page (a key held with the mouse repeats): off
// unless the browser's storage says it was turned on. Kept in the storage alone, not in the
// address, so that a link hands the device on and not the sender's habits.
export class PageSetting {
    constructor(private readonly storageKey: string) {}

    initial(): boolean {
        return storedItem(this.storageKey) === kSettingOn;
    }

    keep(on: boolean): void {
        storeItem(this.storageKey, on ? kSettingOn : kSettingOff);
    }
}

const kSettingOn = "on";
const kSettingOff = "off";

// The browser opens the page's storage at its first use, which takes several milliseconds in
// Chromium. Opened while the page waits for something else (its WebAssembly compiling on another
// thread), it costs the start nothing.
export function openStorage(): void {
    try {
        void window.localStorage.length;
    } catch {
        // Switched off or refused: each choice then lasts as long as the page.
    }
}

// Storage may be switched off or full (or refused to a page opened from disk): the choice then
// lasts as long as the page.
function storedItem(key: string): string | undefined {
    try {
        return window.localStorage.getItem(key) ?? undefined;
    } catch {
        return undefined;
    }
}

function storeItem(key: string, value: string): void {
    try {
        window.localStorage.setItem(key, value);
    } catch {
        // Kept in the address alone.
    }
}
