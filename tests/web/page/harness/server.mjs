// @ts-check
// A static web server on 127.0.0.1 (a free port) for one folder, which records every request,
// so a test can tell exactly what a page fetched; a test may have more headers sent with a file
// (a Content-Security-Policy), chosen by the request's address.
import fs from "node:fs";
import http from "node:http";
import path from "node:path";

const TYPES = new Map([[".html", "text/html; charset=utf-8"]]);

/**
 * @param {string} folder
 * @param {{ headers?: (url: URL) => Record<string, string> }} [options] the headers sent with
 *     a file besides its type, for the address it was asked for
 * @returns {Promise<{ origin: string, requests: string[], stop: () => Promise<void> }>}
 */
export async function serveFolder(folder, options = {}) {
    /** @type {string[]} */
    const requests = [];
    const server = http.createServer((request, response) => {
        const url = new URL(request.url ?? "/", "http://localhost");
        requests.push(url.pathname);
        const file = path.join(folder, path.normalize(decodeURIComponent(url.pathname)));
        if (
            !file.startsWith(folder + path.sep) ||
            !fs.existsSync(file) ||
            !fs.statSync(file).isFile()
        ) {
            response.writeHead(404).end();
            return;
        }
        const type = TYPES.get(path.extname(file)) ?? "application/octet-stream";
        response.writeHead(200, {
            ...options.headers?.(url),
            "Content-Type": type,
            "Cache-Control": "no-store",
        });
        fs.createReadStream(file).pipe(response);
    });
    await new Promise((resolve, reject) => {
        server.once("error", reject);
        server.listen(0, "127.0.0.1", () => resolve(undefined));
    });
    const address = server.address();
    if (address === null || typeof address === "string")
        throw new Error("web server: no TCP address");
    const stop = () =>
        new Promise((resolve) => {
            server.closeAllConnections?.();
            server.close(() => resolve(undefined));
        });
    return { origin: `http://127.0.0.1:${address.port}`, requests, stop };
}
