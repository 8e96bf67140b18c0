// The replay driver compiled to WebAssembly against the native one: every case of
// replay_cases.mjs and many seeded random scripts run through both, and standard output,
// standard error and exit status must agree byte for byte.
//
//   node compare_replay.mjs NATIVE_DRIVER WEB_DRIVER [--scripts N] [--seed S]
//
// A difference is reported with the case or seed, and the script is kept for rerunning it.
import { spawnSync } from "node:child_process";
import { existsSync, mkdtempSync, openSync, closeSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { parseArgs } from "node:util";

import { cases } from "./replay_cases.mjs";
import { randomScript } from "./random_scripts.mjs";

const { values: options, positionals } = parseArgs({
    allowPositionals: true,
    options: {
        scripts: { type: "string", default: process.env.TALMUN_RANDOM_SCRIPTS ?? "200" },
        seed: { type: "string", default: process.env.TALMUN_RANDOM_SEED ?? "1" },
    },
});
if (positionals.length !== 2) {
    console.error("usage: node compare_replay.mjs NATIVE_DRIVER WEB_DRIVER [--scripts N] [--seed S]");
    process.exit(2);
}
const [nativeDriver, webDriver] = positionals;
for (const driver of [nativeDriver, webDriver]) {
    if (!existsSync(driver)) {
        console.error(`missing ${driver}: build it first (make build, make web)`);
        process.exit(1);
    }
}

const work = mkdtempSync(join(tmpdir(), "talmun-compare-"));
const scriptFile = join(work, "script.txt");
// Both drivers get the same arguments, so that a file name in a message is the same.
const drivers = [
    { name: "native", command: nativeDriver, prefix: [] },
    { name: "web", command: process.execPath, prefix: [webDriver] },
];

function run(driver, testCase) {
    const args = (testCase.args ?? []).map((arg) => (arg === "SCRIPT" ? scriptFile : arg));
    // The script goes to standard input unless a file argument stands for it; then standard
    // input is empty, so that a driver that ends early does not break the pipe.
    const piped = !testCase.args || testCase.args.includes("-");
    const input = testCase.stdin ? openSync(testCase.stdin, "r") : piped ? "pipe" : "ignore";
    const output = testCase.stdout ? openSync(testCase.stdout, "w") : "pipe";
    try {
        const result = spawnSync(driver.command, [...driver.prefix, ...args], {
            input: input === "pipe" ? testCase.script : undefined,
            stdio: [input, output, "pipe"],
            maxBuffer: 1 << 30,
        });
        // A driver that stops at a bad line leaves the rest of its input unread.
        if (result.error && result.error.code !== "EPIPE") throw result.error;
        return { stdout: result.stdout ?? Buffer.alloc(0), stderr: result.stderr, status: result.status, signal: result.signal };
    } finally {
        for (const fd of [input, output]) if (typeof fd === "number") closeSync(fd);
    }
}

function firstDifference(a, b) {
    const length = Math.min(a.length, b.length);
    for (let i = 0; i < length; ++i) if (a[i] !== b[i]) return i;
    return length;
}

function excerpt(bytes, at) {
    return JSON.stringify(bytes.subarray(Math.max(0, at - 60), at + 60).toString("latin1"));
}

// Runs one case through both drivers; returns what differs ("" when they agree).
function compare(testCase) {
    writeFileSync(scriptFile, testCase.script);
    const [native, web] = drivers.map((driver) => run(driver, testCase));
    const faults = [];
    if (native.status !== web.status || native.signal !== web.signal) {
        faults.push(`exit status: native ${native.status ?? native.signal}, web ${web.status ?? web.signal}`);
    }
    for (const stream of ["stdout", "stderr"]) {
        if (native[stream].equals(web[stream])) continue;
        const at = firstDifference(native[stream], web[stream]);
        faults.push(`${stream} differs at byte ${at} (native ${native[stream].length} bytes, ` +
            `web ${web[stream].length}):\n  native: ${excerpt(native[stream], at)}\n` +
            `  web:    ${excerpt(web[stream], at)}`);
    }
    return faults.join("\n");
}

const keep = (name, script) => {
    const file = join(tmpdir(), `talmun-compare-${name.replace(/[^a-z0-9]+/gi, "-")}.txt`);
    writeFileSync(file, script);
    return file;
};

let failures = 0;
for (const testCase of cases) {
    const fault = compare(testCase);
    if (fault) {
        ++failures;
        console.error(`FAIL ${testCase.name} (script kept in ${keep(testCase.name, testCase.script)}):\n${fault}`);
    }
}

const count = Number(options.scripts);
const firstSeed = Number(options.seed);
for (let seed = firstSeed; seed < firstSeed + count; ++seed) {
    const script = randomScript(seed);
    const fault = compare({ script });
    if (fault) {
        ++failures;
        console.error(`FAIL random script, seed ${seed} (kept in ${keep("seed-" + seed, script)}):\n${fault}`);
    }
}

rmSync(work, { recursive: true, force: true });
const total = cases.length + count;
if (failures > 0) {
    console.error(`${failures} of ${total} scripts differ between the native and the web driver`);
    process.exit(1);
}
console.log(`${cases.length} cases and ${count} random scripts (seeds ${firstSeed}..${firstSeed + count - 1}) ` +
    "agree byte for byte between the native and the web driver");
