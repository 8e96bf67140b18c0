// The page's state in its address: named parameters in the fragment ("#lang=en&size=fit"),
// so that a link or a bookmark opens the page as it was shown. Writing replaces the current
// history entry (going back never steps through settings) and leaves every other parameter as
// it stands, for features that keep state of their own there.

function parameters(): URLSearchParams {
    return new URLSearchParams(window.location.hash.replace(/^#/, ""));
}

// The parameter's value, or undefined where the address has none.
export function addressParameter(name: string): string | undefined {
    return parameters().get(name) ?? undefined;
}

// Sets the parameter, or removes it for undefined.
export function setAddressParameter(name: string, value: string | undefined): void {
    const shown = parameters();
    if (value === undefined) shown.delete(name);
    else shown.set(name, value);
    const fragment = shown.toString();
    const { pathname, search } = window.location;
    const address = `${pathname}${search}${fragment === "" ? "" : `#${fragment}`}`;
    history.replaceState(history.state, "", address);
}
