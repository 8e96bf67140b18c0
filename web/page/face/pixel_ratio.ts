// Canvases and pictures draw at the device pixels per CSS pixel of the form: the screen's ratio,
// which changes with the browser's zoom and when the window moves to another screen, times the
// scale the form is shown at, which changes with the window's size.

let formScale = 1;
const formScaleWatchers: (() => void)[] = [];

function screenRatio(): number {
    return window.devicePixelRatio > 0 ? window.devicePixelRatio : 1;
}

export function devicePixelRatio(): number {
    return screenRatio() * formScale;
}

// The ratio the pictures are chosen for. Enlarged, the form needs pictures drawn larger; scaled
// down, it keeps those drawn for the screen, which the browser shrinks sharply, rather than
// blow up smaller ones for a screen of high density (and an audit of the page's pictures,
// which weighs them by their unscaled size and the screen's ratio, finds none too small).
export function pictureRatio(): number {
    return Math.max(screenRatio(), devicePixelRatio());
}

// The form is now shown at `scale` times its size; whatever draws for the ratio draws again.
export function setFormScale(scale: number): void {
    if (scale === formScale) return;
    formScale = scale;
    for (const redraw of formScaleWatchers) redraw();
}

// Sizes the canvas's pixels for the current ratio and returns a context that draws in CSS
// pixels. What it drew before stays: the caller paints every pixel again.
export function scaledContext(
    canvas: HTMLCanvasElement,
    width: number,
    height: number,
): CanvasRenderingContext2D {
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
    if (context === null) throw new Error("the canvas gives no 2D context");
    context.setTransform(canvas.width / width, 0, 0, canvas.height / height, 0, 0);
    return context;
}

// Calls `redraw` whenever the ratio changes: for the screen's, a media query per ratio, renewed
// each time.
export function onPixelRatioChange(redraw: () => void): void {
    formScaleWatchers.push(redraw);
    const watch = (): void => {
        const query = window.matchMedia(`(resolution: ${screenRatio()}dppx)`);
        query.addEventListener(
            "change",
            () => {
                redraw();
                watch();
            },
            { once: true },
        );
    };
    watch();
}
