// The event scripts that both replay drivers run: the factory start, every menu position and
// setting, long runs that wrap the ranges, and bad input. Each case is
//   { name, script }          the script on standard input
//   { name, script, args }    command line arguments; "SCRIPT" stands for a file holding it
//   { name, script, stdin }   standard input is this file instead (a folder: unreadable)
//   { name, script, stdout }  standard output is this file (a full device: unwritable)
import { fileURLToPath } from "node:url";

const lines = (...parts) => parts.flat().join("\n") + "\n";
// An exercise file: a built-in one, or one of the tests' own.
const exercise = (name) =>
    fileURLToPath(new URL(`../../resources/exercises/${name}.txt`, import.meta.url));
const fixture = (name) =>
    fileURLToPath(new URL(`../exercises/fixtures/${name}.txt`, import.meta.url));
const times = (count, line) => Array(count).fill(line);

const kMenuPositions = 19;
// Enough single steps to go once round the longest short range (filter time, 3..300).
const kShortRun = 300;
// Once round a full count range, -1999..9999, and a little further.
const kCountRun = 12001;

// At every position: into setting mode, forward and back past both ends, out again, next.
const everySetting = () => {
    const walk = ["create"];
    for (let position = 0; position < kMenuPositions; ++position) {
        walk.push("both", ...times(kShortRun, "fwd"), ...times(2 * kShortRun, "back"), "both");
        walk.push("slider " + ((position * 37) % 101), "fwd");
        for (let step = 0; step < position; ++step) walk.push("fwd");
    }
    return lines(walk);
};

// Menu position n from the start, in menu mode.
const toPosition = (n) => times(n, "fwd");

export const cases = [
    { name: "factory start", script: lines("create") },
    { name: "start at either end", script: lines("create 0", "fwd", "back") },
    { name: "start at the top", script: lines("create 100", "slider 100", "slider 0") },
    {
        name: "menu walk both ways",
        script: lines(
            "create",
            toPosition(2 * kMenuPositions + 1),
            times(2 * kMenuPositions + 1, "back"),
        ),
    },
    { name: "every position and setting", script: everySetting() },
    {
        name: "zero point once round",
        script: lines(
            "create",
            toPosition(3),
            "both",
            times(kCountRun, "fwd"),
            "both",
            "slider 37",
        ),
    },
    {
        name: "switch point 1 once round backward",
        script: lines(
            "create",
            toPosition(7),
            "both",
            times(kCountRun, "back"),
            "both",
            times(kMenuPositions - 7, "fwd"),
            "slider 80",
        ),
    },
    {
        name: "every slider position, extremes recorded and cleared",
        script: lines(
            "create",
            Array.from({ length: 101 }, (_, p) => "slider " + p),
            toPosition(17),
            "both",
            "both",
            "fwd",
            "both",
            "both",
            "fwd",
            "slider 3",
        ),
    },
    { name: "units round twice", script: lines("create", times(21, "unit")) },
    // A device prepared elsewhere: switch point 1 at 16.10, the slider at 0.
    {
        name: "a session code",
        script: lines("session AQaSvnz4AHDJtWajmceAAAABK-SwAACHQg", "slider 75", times(8, "fwd")),
    },
    { name: "a damaged session code", script: lines("session AQaSvnz4AHDJtWajmceAAAABK-SwAACHQh") },
    {
        name: "comments, blanks, spaces and line ends",
        script: "# a demonstration\n\n  create   42  \r\n\tfwd\r\n   \n# both\nboth\nslider\t7\nback",
    },
    // Bad input: each stops at the line named.
    { name: "empty input", script: "" },
    { name: "unknown event", script: lines("create", "jump") },
    { name: "event before create", script: lines("fwd") },
    { name: "create twice", script: lines("create", "create") },
    { name: "slider without position", script: lines("create", "slider") },
    { name: "slider above range", script: lines("create", "slider 101") },
    { name: "slider below range", script: lines("create", "slider -1") },
    { name: "slider far out of range", script: lines("create", "slider 99999999999999999999") },
    { name: "slider not a number", script: lines("create", "slider 5x") },
    { name: "slider with a sign", script: lines("create", "slider +5") },
    { name: "create with two positions", script: lines("create 1 2") },
    { name: "key with an argument", script: lines("create", "fwd 1") },
    { name: "upper case event", script: lines("create", "FWD") },
    { name: "quote and control characters", script: lines("create", 'fw"d\x01\\') },
    { name: "bytes that are not UTF-8", script: Buffer.from("create\nfwd\xe4\xff\n", "latin1") },
    { name: "a zero byte", script: Buffer.from("create\nfwd\0\n", "latin1") },
    { name: "a very long line", script: lines("create", "x".repeat(100000)) },
    { name: "byte order mark", script: Buffer.from("\xef\xbb\xbfcreate\nfwd\n", "latin1") },
    { name: "lone carriage returns", script: "create\rfwd\rboth\n" },
    { name: "no line end at the end", script: "create\nfwd" },
    // The command line and the output.
    { name: "script as a file", script: lines("create", "fwd", "both"), args: ["SCRIPT"] },
    { name: "bad script as a file", script: lines("create", "slider 200"), args: ["SCRIPT"] },
    { name: "missing file", script: lines("create"), args: ["/nonexistent/talmun-script"] },
    { name: "a folder as the file", script: lines("create"), args: ["/"] },
    { name: "two files", script: lines("create"), args: ["SCRIPT", "SCRIPT"] },
    { name: "standard input named", script: lines("create", "unit"), args: ["-"] },
    // Exercises: checked, several scripts at once, as a table, and solved by the fewest events.
    {
        name: "a script checked against an exercise",
        script: lines("fwd", "fwd", "both"),
        args: ["--check", exercise("01-decimal-point"), "SCRIPT"],
    },
    {
        name: "several scripts checked against the fewest",
        script: lines("fwd", "fwd", "both", "fwd", "both"),
        args: ["--check", exercise("01-decimal-point"), "SCRIPT", "-", "/nonexistent/script"],
    },
    {
        name: "scripts checked as a table",
        script: lines("fwd", "jump"),
        args: ["--csv", "--check", exercise("04-hysteresis-comparison"), "SCRIPT"],
    },
    {
        name: "the fewest events of an exercise with the slider",
        script: "",
        args: ["--solve", exercise("08-switch-at-slider")],
    },
    {
        name: "the fewest events of clearing the extremes",
        script: "",
        args: ["--solve", exercise("07-clear-extremes")],
    },
    {
        name: "the fewest events of a variant",
        script: "",
        args: ["--solve", exercise("09-switch-point-as-given"), "--seed", "18446744073709551615"],
    },
    {
        name: "a variant checked",
        script: lines(times(9, "fwd"), "both", times(110, "fwd"), "both"),
        args: ["--check", exercise("09-switch-point-as-given"), "--seed", "1", "SCRIPT"],
    },
    { name: "goals no events meet", script: "", args: ["--solve", fixture("never-met")] },
    { name: "help", script: "", args: ["--help"] },
    { name: "version", script: "", args: ["--version"] },
    { name: "unknown option", script: lines("create"), args: ["--frobnicate"] },
    {
        name: "output to a full device",
        script: lines("create", times(2000, "fwd")),
        stdout: "/dev/full",
    },
    { name: "input that cannot be read", script: "", stdin: "/" },
];
