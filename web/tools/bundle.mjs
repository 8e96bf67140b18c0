// Joins the WebAssembly module and the page's compiled ES modules into one module script: the
// module first, its default export turned into the constant that the page reads, then each of
// the page's files once, after the files it imports, with its imports of the page's own files
// and its export keywords taken out. Everything then shares one scope, so a name declared at
// the top of two files is an error here rather than in the browser.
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

// The module as a plain part of the script: its one export, the factory, at its very end,
// becomes `const <factoryName> = <the exported name>;`.
function embeddedModule(file, source, factoryName) {
    const tree = ts.createSourceFile(file, source, ts.ScriptTarget.Latest, true);
    const statements = tree.statements;
    const last = statements[statements.length - 1];
    const others = statements.slice(0, -1);
    const isModuleSyntax = (s) =>
        ts.isImportDeclaration(s) ||
        ts.isExportDeclaration(s) ||
        ts.isExportAssignment(s) ||
        (ts.getModifiers(s) ?? []).some((m) => m.kind === ts.SyntaxKind.ExportKeyword);
    if (
        last === undefined ||
        !ts.isExportAssignment(last) ||
        last.isExportEquals ||
        !ts.isIdentifier(last.expression) ||
        others.some(isModuleSyntax)
    ) {
        throw new Error(`${file}: expected one "export default NAME;" at the end and no imports`);
    }
    const text =
        source.slice(0, last.getStart()) +
        `const ${factoryName} = ${last.expression.text};` +
        source.slice(last.getEnd());
    return { text, names: [...others.flatMap(topLevelNames), factoryName] };
}

// `moduleCode` is the module's text as it goes into the page.
export function bundle(entry, modulePath, moduleCode, factoryName) {
    const order = [];
    const seen = new Set();
    const owner = new Map();
    const module = embeddedModule(modulePath, moduleCode, factoryName);
    for (const name of module.names) owner.set(name, modulePath);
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
    const parts = [{ file: modulePath, text: module.text }, ...order];
    return parts.map(({ file, text }) => `// ${relative(base, file)}\n${text.trim()}\n`).join("\n");
}
