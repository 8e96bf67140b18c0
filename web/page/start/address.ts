// The page's state in its address: named parameters in the fragment ("#lang=en&size=fit"),
// so that a link or a bookmark opens the page as it was shown. Writing replaces the current
// history entry (going back never steps through settings).
//
// The fragment is read once, when the page opens. The page keeps the parameters it reads or
// writes, and an address it writes holds only those: a parameter that no part of the page
// reads is no state of the page's, and written again with every event it would make each event
// cost as much as whatever the address brought (a link with a long foreign parameter), or keep
// the page from writing its own once the address reaches the browser's longest. So the first
// write drops it, and every write costs what the page's own few parameters take.

interface AddressState {
    // The parameters as the page was opened, of which those not read yet.
    opened: URLSearchParams;
    // The page's own parameters, in the order they were first read or written.
    kept: Map<string, string>;
    // The fragment as last written, so that an unchanged one is not written again.
    written: string | undefined;
}

// Read when first asked for. Only the page's own script holds this file: the trainer's script
// reaches the address through the actions the page hands it.
let address: AddressState | undefined;

function state(): AddressState {
    return (address ??= {
        opened: new URLSearchParams(window.location.hash.replace(/^#/, "")),
        kept: new Map(),
        written: undefined,
    });
}

// The parameter's value, or undefined where the address has none.
export function addressParameter(name: string): string | undefined {
    const { opened, kept } = state();
    const value = kept.get(name) ?? opened.get(name) ?? undefined;
    if (value !== undefined) kept.set(name, value);
    return value;
}

// Sets the parameter, or removes it for undefined.
export function setAddressParameter(name: string, value: string | undefined): void {
    const now = state();
    now.opened.delete(name);
    if (value === undefined) now.kept.delete(name);
    else now.kept.set(name, value);
    const fragment = new URLSearchParams([...now.kept]).toString();
    if (fragment === now.written) return;
    now.written = fragment;
    const { pathname, search } = window.location;
    const address = `${pathname}${search}${fragment === "" ? "" : `#${fragment}`}`;
    history.replaceState(history.state, "", address);
}
