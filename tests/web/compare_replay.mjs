// The replay driver compiled to WebAssembly against the native one: every case of
// replay_cases.mjs and many seeded random scripts run through both, and standard output,
// standard error and exit status must agree byte for byte. The native driver runs as a process
// for each script; the web driver runs each script as a fresh program inside this process, with
// the same arguments and standard streams, and a few cases also as its own Node.js process, the
// way it runs from the command line.
//
//   node compare_replay.mjs NATIVE_DRIVER WEB_DRIVER [--scripts N] [--seed S]
//
// A difference is reported with the case or seed, and the script is kept for rerunning it.
import { spawnSync } from "node:child_process";
import {
    closeSync,
    existsSync,
    mkdtempSync,
    openSync,
    readFileSync,
    rmSync,
    writeFileSync,
    writeSync,
} from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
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
    console.error(
        "usage: node compare_replay.mjs NATIVE_DRIVER WEB_DRIVER [--scripts N] [--seed S]",
    );
    process.exit(2);
}
const [nativeDriver, webDriver] = positionals;
for (const driver of [nativeDriver, webDriver]) {
    if (!existsSync(driver)) {
        console.error(`missing ${driver}: build it first (make build, make web)`);
        process.exit(1);
    }
}

// The cases that the web driver also replays as a Node.js process of its own, so that its
// command line entry stays covered: one reading standard input, one failing on a file.
const programCases = new Set(["standard input named", "bad script as a file"]);

const work = mkdtempSync(join(tmpdir(), "talmun-compare-"));
const scriptFile = join(work, "script.txt");
const outputFile = join(work, "output");
const errorFile = join(work, "errors");

const argumentsOf = (testCase) =>
    (testCase.args ?? []).map((arg) => (arg === "SCRIPT" ? scriptFile : arg));
// The script goes to standard input unless a file argument stands for it; then standard
// input is empty, so that a driver that ends early does not break the pipe.
const isPiped = (testCase) => !testCase.args || testCase.args.includes("-");

// A driver run as a process of its own.
function runProcess(command, prefix, testCase) {
    const input = testCase.stdin
        ? openSync(testCase.stdin, "r")
        : isPiped(testCase)
          ? "pipe"
          : "ignore";
    const output = testCase.stdout ? openSync(testCase.stdout, "w") : "pipe";
    try {
        const result = spawnSync(command, [...prefix, ...argumentsOf(testCase)], {
            input: input === "pipe" ? testCase.script : undefined,
            stdio: [input, output, "pipe"],
            maxBuffer: 1 << 30,
        });
        // A driver that stops at a bad line leaves the rest of its input unread.
        if (result.error && result.error.code !== "EPIPE") throw result.error;
        return {
            stdout: result.stdout ?? Buffer.alloc(0),
            stderr: result.stderr,
            status: result.status,
            signal: result.signal,
        };
    } finally {
        for (const fd of [input, output]) if (typeof fd === "number") closeSync(fd);
    }
}

// The web driver's factory: each call is the program run once, in an instance of its own.
const createWebDriver = createRequire(import.meta.url)(resolve(webDriver));

// The web driver run as a fresh program in this process. Its standard streams are files opened
// here in place of those the process would inherit: the script (or the case's own input, or
// nothing), and files for its output and errors (or the case's own output). Its exit ends the
// run, not this process, and closes the streams as it would close the process's.
async function runInstance(testCase) {
    const streams = [
        openSync(testCase.stdin ?? (isPiped(testCase) ? scriptFile : "/dev/null"), "r"),
        openSync(testCase.stdout ?? outputFile, "w"),
        openSync(errorFile, "w"),
    ];
    let open = () => true;
    try {
        const status = await new Promise((finish, fail) => {
            const program = {
                arguments: argumentsOf(testCase),
                thisProgram: webDriver,
                print: (text) => writeSync(streams[1], text + "\n"),
                printErr: (text) => writeSync(streams[2], text + "\n"),
                // The program's descriptors 0 to 2 stand for the process's own: they are pointed
                // at the files above before main() starts, as a shell's redirection would.
                onRuntimeInitialized() {
                    streams.forEach((fd, number) => {
                        program.FS.streams[number].nfd = fd;
                    });
                    open = (number) => Boolean(program.FS.streams[number]);
                },
                // The exit: unwinds the program like the exit it stands for; a fault that ended
                // it has been reported on its standard error already.
                quit(status, thrown) {
                    finish(status);
                    if (thrown?.name === "ExitStatus") throw thrown;
                },
            };
            createWebDriver(program).catch(fail);
        });
        const stdout = testCase.stdout ? Buffer.alloc(0) : readFileSync(outputFile);
        return { stdout, stderr: readFileSync(errorFile), status, signal: null };
    } finally {
        streams.forEach((fd, number) => open(number) && closeSync(fd));
    }
}

// Every driver gets the same arguments, so that a file name in a message is the same.
const native = { name: "native", run: (testCase) => runProcess(nativeDriver, [], testCase) };
const web = { name: "web", run: runInstance };
const webProgram = {
    name: "web program",
    run: (testCase) => runProcess(process.execPath, [webDriver], testCase),
};

function firstDifference(a, b) {
    const length = Math.min(a.length, b.length);
    for (let i = 0; i < length; ++i) if (a[i] !== b[i]) return i;
    return length;
}

function excerpt(bytes, at) {
    return JSON.stringify(bytes.subarray(Math.max(0, at - 60), at + 60).toString("latin1"));
}

// Runs one case through the native driver and `other`; returns what differs ("" when they
// agree).
async function compare(testCase, other = web) {
    writeFileSync(scriptFile, testCase.script);
    const first = native.run(testCase);
    const second = await other.run(testCase);
    const faults = [];
    if (first.status !== second.status || first.signal !== second.signal) {
        faults.push(
            `exit status: native ${first.status ?? first.signal}, ${other.name} ${second.status ?? second.signal}`,
        );
    }
    for (const stream of ["stdout", "stderr"]) {
        if (first[stream].equals(second[stream])) continue;
        const at = firstDifference(first[stream], second[stream]);
        faults.push(
            `${stream} differs at byte ${at} (native ${first[stream].length} bytes, ` +
                `${other.name} ${second[stream].length}):\n  native: ${excerpt(first[stream], at)}\n` +
                `  ${other.name}: ${excerpt(second[stream], at)}`,
        );
    }
    return faults.join("\n");
}

// A failed case's script is kept for a person to run again, in a folder of this run's own that
// outlives the run.
let kept = "";
const keep = (name, script) => {
    kept ||= mkdtempSync(join(tmpdir(), "talmun-compare-kept-"));
    const file = join(kept, `${name.replace(/[^a-z0-9]+/gi, "-")}.txt`);
    writeFileSync(file, script);
    return file;
};

let failures = 0;
const programRuns = cases.filter((testCase) => programCases.has(testCase.name));
if (programRuns.length !== programCases.size)
    throw new Error("a case to run as a program is not in replay_cases.mjs");
const runs = [
    ...cases.map((testCase) => ({ testCase, other: web })),
    ...programRuns.map((testCase) => ({ testCase, other: webProgram })),
];
for (const { testCase, other } of runs) {
    const fault = await compare(testCase, other);
    if (fault) {
        ++failures;
        console.error(
            `FAIL ${testCase.name}, ${other.name} ` +
                `(script kept in ${keep(testCase.name, testCase.script)}):\n${fault}`,
        );
    }
}

const count = Number(options.scripts);
const firstSeed = Number(options.seed);
for (let seed = firstSeed; seed < firstSeed + count; ++seed) {
    const script = randomScript(seed);
    const fault = await compare({ script });
    if (fault) {
        ++failures;
        console.error(
            `FAIL random script, seed ${seed} (kept in ${keep("seed-" + seed, script)}):\n${fault}`,
        );
    }
}

rmSync(work, { recursive: true, force: true });
const total = runs.length + count;
if (failures > 0) {
    console.error(`${failures} of ${total} runs differ between the native and the web driver`);
    process.exit(1);
}
console.log(
    `${cases.length} cases (${programRuns.length} also through the web driver's own process) and ` +
        `${count} random scripts (seeds ${firstSeed}..${firstSeed + count - 1}) agree byte for byte between ` +
        "the native and the web driver",
);
