// Joins the page's compiled ES modules into one module script: each file once, after the files
// it imports, with its imports of the page's own files and its export keywords taken out. The
// files then share one scope, so a name declared at the top of two files is an error here
// rather than in the browser.
import { readFileSync } from "node:fs";
import { dirname, join, relative } from "node:path";
import ts from "typescript";

function topLevelNames(statement) {
    if (ts.isVariableStatement(statement)) {
        return statement.declarationList.declarations.flatMap((d) =>
            ts.isIdentifier(d.name) ? [d.name.text] : [],
        );
    }
    const named = statement;
    return named.name !== undefined && ts.isIdentifier(named.name) ? [named.name.text] : [];
}

function strip(file, source) {
    const tree = ts.createSourceFile(file, source, ts.ScriptTarget.Latest, true);
    const imports = [];
    const cuts = [];
    for (const statement of tree.statements) {
        if (ts.isImportDeclaration(statement)) {
            const from = statement.moduleSpecifier.text;
            if (!from.startsWith("./")) {
                throw new Error(`${file}: imports "${from}", not a page file`);
            }
            imports.push(join(dirname(file), from));
            cuts.push([statement.getFullStart(), statement.getEnd()]);
            continue;
        }
        if (ts.isExportDeclaration(statement) || ts.isExportAssignment(statement)) {
            throw new Error(`${file}: write "export" on the declaration itself`);
        }
        for (const modifier of ts.getModifiers(statement) ?? []) {
            if (modifier.kind === ts.SyntaxKind.ExportKeyword) {
                cuts.push([modifier.getStart(), modifier.getEnd() + 1]);
            }
        }
    }
    let text = source;
    for (const [start, end] of cuts.reverse()) text = text.slice(0, start) + text.slice(end);
    const names = tree.statements.flatMap(topLevelNames);
    return { imports, text, names };
}

export function bundle(entry) {
    const order = [];
    const seen = new Set();
    const owner = new Map();
    const visit = (file, chain) => {
        if (chain.includes(file)) throw new Error(`import cycle: ${[...chain, file].join(" -> ")}`);
        if (seen.has(file)) return;
        seen.add(file);
        const part = strip(file, readFileSync(file, "utf8"));
        for (const imported of part.imports) visit(imported, [...chain, file]);
        for (const name of part.names) {
            if (owner.has(name)) {
                throw new Error(`"${name}" is declared in ${owner.get(name)} and in ${file}`);
            }
            owner.set(name, file);
        }
        order.push({ file, text: part.text });
    };
    visit(entry, []);
    const base = dirname(entry);
    return order.map(({ file, text }) => `// ${relative(base, file)}\n${text.trim()}\n`).join("\n");
}
