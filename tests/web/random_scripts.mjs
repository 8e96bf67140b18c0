// Reproducible random event scripts: mostly good events in every mix, now and then blank
// lines, comments, odd spacing and line ends, and in some scripts one bad line.

// A small seeded generator (mulberry32): the same seed gives the same script everywhere.
export function generator(seed) {
    let state = seed >>> 0;
    const next = () => {
        state = (state + 0x6d2b79f5) >>> 0;
        let t = state;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
    const below = (n) => Math.floor(next() * n);
    const pick = (table) => {
        const total = table.reduce((sum, [weight]) => sum + weight, 0);
        let roll = next() * total;
        for (const [weight, make] of table) {
            if ((roll -= weight) < 0) return make;
        }
        return table[table.length - 1][1];
    };
    return { next, below, pick };
}

const goodEvents = (g) => [
    [30, () => "fwd"],
    [20, () => "back"],
    [12, () => "both"],
    [4, () => "unit"],
    [10, () => "slider " + g.below(101)],
    [2, () => "# " + "note " + g.below(1000)],
    [2, () => ""],
    [1, () => " \t fwd \t"],
    [1, () => "slider  " + g.below(101) + "  "],
];

const badEvents = (g) => [
    [1, () => "slider " + (101 + g.below(1000))],
    [1, () => "slider -" + (1 + g.below(100))],
    [1, () => "slider " + g.below(100) + "." + g.below(10)],
    [1, () => "slider"],
    [1, () => "slider 1 2"],
    [1, () => "create"],
    [1, () => "fwd " + g.below(10)],
    [1, () => ["jump", "Fwd", "bothh", "unit!", "über"][g.below(5)]],
    [1, () => String.fromCharCode(...Array.from({ length: 1 + g.below(20) }, () => g.below(256)))],
];

const lineEnds = ["\n", "\n", "\n", "\r\n"];

// One script for `seed`, as bytes (latin1: every character one byte).
export function randomScript(seed) {
    const g = generator(seed);
    const length = 1 + g.below(g.below(4) === 0 ? 2000 : 200);
    const good = goodEvents(g);
    const out = [g.below(3) === 0 ? "create " + g.below(101) : "create"];
    const badAt = g.below(4) === 0 ? g.below(length) : -1;
    for (let i = 0; i < length; ++i)
        out.push(i === badAt ? g.pick(badEvents(g))() : g.pick(good)());
    const end = lineEnds[g.below(lineEnds.length)];
    return Buffer.from(out.join(end) + (g.below(5) === 0 ? "" : end), "latin1");
}
