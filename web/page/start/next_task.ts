// The page's start runs as a chain of short tasks rather than one long one: between two steps
// the browser may handle input, paint or finish other work, and no step holds the page's thread
// for long.

interface Scheduler {
    yield?: () => Promise<void>;
}
declare const scheduler: Scheduler | undefined;

// Resolves in a task of its own. scheduler.yield() puts the rest of the start ahead of other
// queued work where the browser has it; elsewhere a message posted to itself starts the next
// task without the minimum delay of a timer.
export function nextTask(): Promise<void> {
    if (typeof scheduler === "object" && typeof scheduler.yield === "function") {
        return scheduler.yield();
    }
    return new Promise((resolve) => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => {
            channel.port1.close();
            resolve();
        };
        channel.port2.postMessage(undefined);
    });
}
