// What the page says when it cannot show the simulator. These texts cannot come from the
// WebAssembly module: they are shown exactly when the module cannot run. The message of a page
// whose script never runs is the module's, written into the page when it is built
// ("page.notStarted").

export interface FailureMessage {
    german: string;
    english: string;
}

export const kNoWebAssembly: FailureMessage = {
    german:
        "Der Simulator kann in diesem Browser nicht laufen: WebAssembly ist nicht verfügbar. " +
        "Bitte öffnen Sie die Seite in einem aktuellen Browser (Chrome, Edge, Firefox oder " +
        "Safari) und lassen Sie WebAssembly eingeschaltet.",
    english:
        "The simulator cannot run in this browser: WebAssembly is not available. Please open " +
        "the page in a current browser (Chrome, Edge, Firefox or Safari) with WebAssembly " +
        "switched on.",
};

export const kNoCanvas: FailureMessage = {
    german:
        "Der Simulator kann in diesem Browser nicht gezeichnet werden: die Zeichenfläche " +
        "(Canvas) ist nicht verfügbar. Bitte öffnen Sie die Seite in einem aktuellen Browser.",
    english:
        "The simulator cannot be drawn in this browser: the canvas is not available. Please " +
        "open the page in a current browser.",
};

export function startFailure(reason: string): FailureMessage {
    return {
        german: `Der Simulator konnte nicht gestartet werden: ${reason}`,
        english: `The simulator could not be started: ${reason}`,
    };
}

export function eventFailure(reason: string): FailureMessage {
    return {
        german: `Der Simulator ist auf einen Fehler gestoßen und hält an: ${reason}`,
        english: `The simulator ran into an error and has stopped: ${reason}`,
    };
}
