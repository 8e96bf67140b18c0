// Canvases draw at the screen's device pixel ratio, which changes with the browser's zoom and
// when the window moves to another screen.
export function devicePixelRatio() {
    return window.devicePixelRatio > 0 ? window.devicePixelRatio : 1;
}
// Sizes the canvas's pixels for the current ratio and returns a context that draws in CSS
// pixels. What it drew before stays: the caller paints every pixel again.
export function scaledContext(canvas, width, height) {
    const ratio = devicePixelRatio();
    const pixelWidth = Math.round(width * ratio);
    const pixelHeight = Math.round(height * ratio);
    // Assigning a size, even the same one, reallocates the canvas: only a new size does.
    if (canvas.width !== pixelWidth || canvas.height !== pixelHeight) {
        canvas.width = pixelWidth;
        canvas.height = pixelHeight;
        canvas.style.width = `${width}px`;
        canvas.style.height = `${height}px`;
    }
    const context = canvas.getContext("2d");
    if (context === null)
        throw new Error("the canvas gives no 2D context");
    context.setTransform(canvas.width / width, 0, 0, canvas.height / height, 0, 0);
    return context;
}
// Calls `redraw` whenever the ratio changes; a media query per ratio, renewed each time.
export function onPixelRatioChange(redraw) {
    const watch = () => {
        const query = window.matchMedia(`(resolution: ${devicePixelRatio()}dppx)`);
        query.addEventListener("change", () => {
            redraw();
            watch();
        }, { once: true });
    };
    watch();
}
