/*
 * Turns the call tables kSessionCalls and kModuleCalls into two generated texts. moduleDeclaration
 * prints a TypeScript declaration with the interfaces Session and TalmunModule, and moduleCallList
 * prints a JavaScript script of two call tables. Both go through parametersOf, so the parameters a
 * signature declares are the ones whose passing words the call list gives, in the same order.
 * Signatures are built by member, which asks each parameter and result for its type from one
 * shared Declarations; that object's text then leads the printed declaration.
 */
#include "module_declaration.h"

#include <cctype>
#include <span>
#include <vector>

#include "json_writer.h"
#include "module_calls.h"

namespace talmun {

namespace {

constexpr std::string_view kHeader =
    "// The module for a web page: the training session over the device core, the display's\n"
    "// rules and geometry, the window's control table and texts, compiled from the same C++\n"
    "// as the desktop program.\n"
    "// The page only draws what this module reports and forwards the user's events to it.\n"
    "// Printed by talmun-module-declaration from web/module/module_replies.h and\n"
    "// module_calls.h; not to be edited.\n"
    "//\n"
    "//   import createTalmunModule from \"./talmun-module.mjs\";\n"
    "//   const talmun = await createTalmunModule();\n"
    "//   const session = new talmun.Session();\n"
    "//   session.create();\n"
    "//   draw(session.view());\n";

constexpr std::string_view kFactory =
    "/** Instantiates the embedded WebAssembly; resolves when the module is ready. */\n"
    "declare function createTalmunModule(options?: Record<string, unknown>): "
    "Promise<TalmunModule>;\n"
    "export default createTalmunModule;\n";

// wordOf indexes these arrays by the enumerators' values, so each array's order must follow its
// enum's. They are the words the call list writes for a parameter's passing and a call's outcome.
constexpr std::array<std::string_view, 7> kPassingWords = {
    "number", "input", "tag", "optionalTag", "optionalNumber", "optionalFlag", "optionalInput"};
constexpr std::array<std::string_view, 3> kReturnsWords = {"nothing", "reply", "number"};

std::string_view wordOf(Passing passing) {
    return kPassingWords[static_cast<std::size_t>(passing)];
}

std::string_view wordOf(Returns returns) {
    return kReturnsWords[static_cast<std::size_t>(returns)];
}

// Parameters with an empty name are left out of both outputs. The pointers refer into
// call.parameters, so the call must outlive the returned vector, as it does in every caller here.
std::vector<const Parameter*> parametersOf(const Call& call) {
    std::vector<const Parameter*> parameters;
    for (const Parameter& parameter : call.parameters) {
        if (!parameter.name.empty()) parameters.push_back(&parameter);
    }
    return parameters;
}

// `name(parameter: type, ...)`: the member of an interface, its type being the result's.
Declarations::Member member(const Call& call, Declarations& declarations) {
    // Take parameters a, then optional b, then optional c. The signature reads name(a: A, b: B |
    // undefined, c?: C), because only the last one may carry "?". Types come from the shared
    // declarations, the same object moduleDeclaration prints.
    std::string signature(call.name);
    signature += "(";
    const auto parameters = parametersOf(call);
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const Parameter* parameter = parameters[i];
        if (i > 0) signature += ", ";
        signature += parameter->name;
        // TypeScript leaves out only the last parameters; one before others is undefined.
        const bool optional = isOptional(parameter->passing);
        const bool last = i + 1 == parameters.size();
        if (optional && last) signature += "?";
        signature += ": " + parameter->type(declarations);
        if (optional && !last) signature += " | undefined";
    }
    signature += ")";
    return {signature, call.result(declarations), call.doc};
}

std::vector<Declarations::Member> members(std::span<const Call* const> calls,
                                          Declarations& declarations) {
    std::vector<Declarations::Member> list;
    for (const Call* call : calls) list.push_back(member(*call, declarations));
    return list;
}

// Each entry is [name, _cfunction, [passing words], outcome word]. A call openExercise with one
// named parameter passed as input and the prefix talmun_ starts ["openExercise",
// _talmun_open_exercise, ["input"], ...].
void writeCallList(std::string& text, std::string_view name, std::span<const Call* const> calls,
                   std::string_view prefix = kCallPrefix) {
    text += "var " + std::string(name) + " = [\n";
    for (const Call* call : calls) {
        text += "    [" + jsonString(call->name) + ", _" + cFunctionOf(call->name, prefix) + ", [";
        bool first = true;
        for (const Parameter* parameter : parametersOf(*call)) {
            if (!first) text += ", ";
            first = false;
            text += jsonString(wordOf(parameter->passing));
        }
        text += "], " + jsonString(wordOf(call->returns)) + "],\n";
    }
    text += "];\n";
}

}  // namespace

// Each upper-case letter becomes an underscore and its lower case, so "startPace" with "talmun_"
// gives "talmun_start_pace". A name that starts upper-case gets an underscore right after the
// prefix. A run of capitals splits into one underscore per letter.
std::string cFunctionOf(std::string_view callName, std::string_view prefix) {
    std::string name(prefix);
    for (const char c : callName) {
        if (std::isupper(static_cast<unsigned char>(c))) {
            name += '_';
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else {
            name += c;
        }
    }
    return name;
}

// Session's members are the session calls plus delete(), which no call table holds. TalmunModule
// lists the Session constructor and isRefusal before the module calls. The output is the header, a
// blank line, the declarations, a blank line, then the factory.
std::string moduleDeclaration() {
    Declarations declarations;
    std::vector<Declarations::Member> session = members(kSessionCalls, declarations);
    session.push_back({"delete()", "void", ""});
    declarations.add(Declarations::interface("Session", kSessionDoc, session));

    std::vector<Declarations::Member> module = {
        {"Session", "{ new (): Session }", ""},
        {"isRefusal(error: unknown)", "boolean",
         "Whether `error` is a refusal that a call of this module threw with its reason, which\n"
         "changed nothing; anything else a call throws is a failure of the module itself."}};
    for (Declarations::Member& call : members(kModuleCalls, declarations)) {
        module.push_back(std::move(call));
    }
    declarations.add(Declarations::interface("TalmunModule", "", module));
    return std::string(kHeader) + "\n" + declarations.text() + "\n" + std::string(kFactory);
}

// The session list takes session_calls::kCPrefix for its C functions; the module list keeps the
// default kCallPrefix.
std::string moduleCallList() {
    std::string text =
        "// The page module's calls for talmun_module_api.js, printed by\n"
        "// talmun-module-declaration from web/module/module_calls.h; not to be edited. Each\n"
        "// is its name, its C function, how each argument is handed over and what the C\n"
        "// function's outcome stands for.\n";
    writeCallList(text, "talmunSessionCalls", kSessionCalls, session_calls::kCPrefix);
    writeCallList(text, "talmunModuleCalls", kModuleCalls);
    return text;
}

}  // namespace talmun
