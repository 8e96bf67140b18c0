// The page module's replies against its printed declaration: each reply that the calls write
// for a range of devices is read back as JSON and checked against the type that the printed
// declaration gives the call, by a reader of that TypeScript of its own here. An object must
// hold exactly the declared members (an optional one may be left out), a word one of its
// union's words; and every type the declaration names must be met by some reply. A name
// changed in a table changes the declaration with the reply; a reply written past the tables
// would show here.

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "builtin_exercises.h"
#include "module_declaration.h"
#include "web_module.h"

namespace talmun {
namespace {

// A JSON value read back.
struct Json {
    // Only a string keeps its text: numbers and booleans keep their kind, since the checker
    // compares kinds only.
    enum class Kind { null, boolean, number, string, array, object } kind = Kind::null;
    std::string text;  // a string's value
    std::vector<Json> items;
    // A vector of pairs keeps the reply's member order and any repeated names, which a map would
    // merge.
    std::vector<std::pair<std::string, Json>> members;
};

class JsonReader {
  public:
    explicit JsonReader(std::string_view text) : text_(text) {}

    // The whole text must be one value; anything but blanks after it throws.
    Json document() {
        Json value = read();
        skipBlanks();
        if (at_ != text_.size()) fail("text after the value");
        return value;
    }

  private:
    // The first non-blank character chooses the kind; an object's or array's close is tried right
    // after its opening, so {} and [] read as empty.
    Json read() {
        skipBlanks();
        if (at_ >= text_.size()) fail("end of text");
        const char c = text_[at_];
        Json value;
        if (c == '{') {
            value.kind = Json::Kind::object;
            ++at_;
            if (!take('}')) {
                do {
                    skipBlanks();
                    // A member name must be a quoted string.
                    std::string name = string();
                    if (!take(':')) fail("no colon");
                    value.members.emplace_back(std::move(name), read());
                } while (take(','));
                if (!take('}')) fail("unclosed object");
            }
        } else if (c == '[') {
            value.kind = Json::Kind::array;
            ++at_;
            if (!take(']')) {
                do value.items.push_back(read());
                while (take(','));
                if (!take(']')) fail("unclosed array");
            }
        } else if (c == '"') {
            value.kind = Json::Kind::string;
            value.text = string();
        } else if (word("true") || word("false")) {
            value.kind = Json::Kind::boolean;
        } else if (word("null")) {
            value.kind = Json::Kind::null;
        } else {
            // A number is any run of these characters; the run is not parsed, because Json keeps
            // no number value.
            const std::size_t start = at_;
            while (at_ < text_.size() &&
                   std::string_view("+-.0123456789eE").find(text_[at_]) != std::string_view::npos) {
                ++at_;
            }
            if (at_ == start) fail("no value");
            value.kind = Json::Kind::number;
        }
        return value;
    }

    std::string string() {
        if (!take('"')) fail("no string");
        std::string value;
        while (at_ < text_.size() && text_[at_] != '"') {
            if (text_[at_] == '\\') {
                ++at_;
                const char escaped = text_[at_];
                if (escaped == 'u') {
                    at_ += 4;  // the tests' texts need no code point back
                    value += '?';
                } else {
                    // Any other escaped character, such as a quote or a backslash, stands for
                    // itself.
                    value += escaped == 'n'   ? '\n'
                             : escaped == 'r' ? '\r'
                             : escaped == 't' ? '\t'
                                              : escaped;
                }
                ++at_;
            } else {
                value += text_[at_++];
            }
        }
        if (!take('"')) fail("unclosed string");
        return value;
    }

    // substr stops at the end of the text, so a word near the end simply fails to match.
    bool word(std::string_view w) {
        if (text_.substr(at_, w.size()) != w) return false;
        at_ += w.size();
        return true;
    }

    // Blanks are skipped first, so separators may have whitespace around them.
    bool take(char c) {
        skipBlanks();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    void skipBlanks() {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
    }

    // The message carries the offset, for example "JSON at 12: no colon"; a throw inside a test
    // fails that test.
    [[noreturn]] void fail(const std::string& what) {
        throw std::runtime_error("JSON at " + std::to_string(at_) + ": " + what);
    }

    // A view, so the text must outlive the reader; each use here reads a temporary within one
    // expression.
    std::string_view text_;
    std::size_t at_ = 0;
};

// The declaration as this test reads it: each interface's members and each type alias.
struct Member {
    std::string name;
    // Set when the name ends in '?', which readDeclaration strips.
    bool optional = false;
    std::string type;
};

struct Declaration {
    // Sorted by name; a repeated interface name appends to the same member list.
    std::map<std::string, std::vector<Member>> interfaces;
    std::map<std::string, std::string> aliases;
};

// A line comment is cut before its newline, so the newline stays for readDeclaration, which ends
// members at ";\n" and interfaces at "\n}".
std::string withoutComments(std::string_view text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size();) {
        if (text.substr(at, 2) == "/*") {
            at = text.find("*/", at) + 2;
        } else if (text.substr(at, 2) == "//") {
            at = text.find('\n', at);
        } else {
            plain += text[at++];
        }
    }
    return plain;
}

std::string trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return std::string(text);
}

// Reads only "export interface" and "export type" declarations, skipping any other export.
Declaration readDeclaration(std::string_view printed) {
    const std::string text = withoutComments(printed);
    Declaration declaration;
    for (std::size_t at = 0; (at = text.find("export ", at)) != std::string::npos;) {
        at += 7;
        if (text.compare(at, 10, "interface ") == 0) {
            const std::size_t open = text.find('{', at);
            // For "export interface Out {" the name is the trimmed text before the brace, "Out".
            const std::string name =
                trimmed(std::string_view(text).substr(at + 10, open - at - 10));
            // The body ends at the first brace that starts a line, so nested braces must be
            // indented.
            const std::size_t close = text.find("\n}", open);
            std::vector<Member>& members = declaration.interfaces[name];
            // The length close - open runs through the newline before the closing brace, so the
            // last member still ends in ";\n".
            const std::string body = text.substr(open + 1, close - open);
            for (std::size_t line = 0; line < body.size();) {
                const std::size_t end = body.find(";\n", line);
                if (end == std::string::npos) break;
                const std::string entry = trimmed(std::string_view(body).substr(line, end - line));
                line = end + 2;
                // A call's member: name(...): result.
                const std::size_t paren = entry.find('(');
                // A '(' before the first colon marks a call, whose result follows the colon after
                // the first ')': "playStep(): X;" gives type "X", while "on: (a | b)[]" splits at
                // its first colon.
                const std::size_t colon = paren != std::string::npos && paren < entry.find(':')
                                              ? entry.find(':', entry.find(')'))
                                              : entry.find(':');
                Member member{trimmed(std::string_view(entry).substr(0, colon)), false,
                              trimmed(std::string_view(entry).substr(colon + 1))};
                if (member.name.ends_with('?')) {
                    member.name.pop_back();
                    member.optional = true;
                }
                // A call's name keeps only the text before '('.
                if (const std::size_t p = member.name.find('('); p != std::string::npos) {
                    member.name.resize(p);
                }
                members.push_back(member);
            }
            at = close;
        } else if (text.compare(at, 5, "type ") == 0) {
            // The alias runs from "type " to '=' and its type to the next ';'; the test's Rule
            // becomes "\"band\" | \"noBand\"".
            const std::size_t equals = text.find('=', at);
            const std::size_t end = text.find(';', equals);
            declaration.aliases[trimmed(std::string_view(text).substr(at + 5, equals - at - 5))] =
                trimmed(std::string_view(text).substr(equals + 1, end - equals - 1));
            at = end;
        }
    }
    return declaration;
}

// The parts of `type` at the top level split at `separator`, outside brackets and quotes.
std::vector<std::string> topLevel(std::string_view type, char separator) {
    std::vector<std::string> parts;
    int depth = 0;
    bool quoted = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i < type.size(); ++i) {
        const char c = type[i];
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '(' || c == '<' || c == '{' || c == '[') ++depth;
        if (c == ')' || c == '>' || c == '}' || c == ']') --depth;
        if (c == separator && depth == 0) {
            parts.push_back(trimmed(type.substr(start, i - start)));
            start = i + 1;
        }
    }
    parts.push_back(trimmed(type.substr(start)));
    return parts;
}

// Checks JSON values against the declaration's types, noting each named type it meets.
class Checker {
  public:
    explicit Checker(const Declaration& declaration) : declaration_(declaration) {}

    // The first mismatch of `value` against `type` at `path`, or "" when it conforms.
    std::string mismatch(const Json& value, const std::string& type, const std::string& path) {
        const std::vector<std::string> alternatives = topLevel(type, '|');
        if (alternatives.size() > 1) {
            // Only the last alternative's reason is kept in the message.
            std::string why;
            for (const std::string& alternative : alternatives) {
                why = mismatch(value, alternative, path);
                if (why.empty()) return "";
            }
            return path + ": none of " + type + " (" + why + ")";
        }
        // For "(string | null)[]" the array branch strips "[]", and the parentheses are removed in
        // the recursive call.
        if (type.front() == '(' && type.back() == ')') {
            return mismatch(value, type.substr(1, type.size() - 2), path);
        }
        if (type.ends_with("[]")) {
            if (value.kind != Json::Kind::array) return path + ": not an array";
            for (std::size_t i = 0; i < value.items.size(); ++i) {
                const std::string why = mismatch(value.items[i], type.substr(0, type.size() - 2),
                                                 path + "[" + std::to_string(i) + "]");
                if (!why.empty()) return why;
            }
            return "";
        }
        if (type.starts_with("Record<")) {
            // The parameters are the text between "Record<" and the final '>'.
            const std::vector<std::string> parameters =
                topLevel(std::string_view(type).substr(7, type.size() - 8), ',');
            if (value.kind != Json::Kind::object) return path + ": not an object";
            for (const auto& [name, member] : value.members) {
                Json key;
                key.kind = Json::Kind::string;
                key.text = name;
                // Each key is checked as a string against the first parameter, so a union of words
                // restricts which member names are allowed.
                std::string why = mismatch(key, parameters.at(0), path + " key " + name);
                if (why.empty()) why = mismatch(member, parameters.at(1), path + "." + name);
                if (!why.empty()) return why;
            }
            return "";
        }
        // A word type is compared with the string's text in quotes; escapes are not handled.
        if (type.front() == '"') {
            return value.kind == Json::Kind::string && "\"" + value.text + "\"" == type
                       ? ""
                       : path + ": not the word " + type;
        }
        if (type == "string") return kinded(value, Json::Kind::string, path, type);
        if (type == "number") return kinded(value, Json::Kind::number, path, type);
        if (type == "boolean") return kinded(value, Json::Kind::boolean, path, type);
        if (type == "null") return kinded(value, Json::Kind::null, path, type);
        if (const auto alias = declaration_.aliases.find(type);
            alias != declaration_.aliases.end()) {
            // The name is recorded before the value is checked, so a type counts as met once a
            // reply reaches it.
            met_.insert(type);
            return mismatch(value, alias->second, path);
        }
        if (const auto interface = declaration_.interfaces.find(type);
            interface != declaration_.interfaces.end()) {
            met_.insert(type);
            return objectMismatch(value, interface->second, path);
        }
        // An unknown name is a mismatch, so a reply type missing from the declaration shows up.
        return path + ": the declaration has no type " + type;
    }

    const std::set<std::string>& met() const { return met_; }

  private:
    static std::string kinded(const Json& value, Json::Kind kind, const std::string& path,
                              const std::string& type) {
        return value.kind == kind ? "" : path + ": not a " + type;
    }

    // Declared members are checked in declaration order and the first problem is returned; members
    // the declaration lacks are reported after that.
    std::string objectMismatch(const Json& value, const std::vector<Member>& members,
                               const std::string& path) {
        if (value.kind != Json::Kind::object) return path + ": not an object";
        std::set<std::string> declared;
        for (const Member& member : members) {
            declared.insert(member.name);
            const Json* found = nullptr;
            for (const auto& [name, item] : value.members) {
                // With a repeated member name, the last one is checked.
                if (name == member.name) found = &item;
            }
            if (found == nullptr) {
                if (member.optional) continue;
                return path + ": no member " + member.name;
            }
            const std::string why = mismatch(*found, member.type, path + "." + member.name);
            if (!why.empty()) return why;
        }
        for (const auto& [name, item] : value.members) {
            if (!declared.contains(name)) return path + ": undeclared member " + name;
        }
        return "";
    }

    // A reference, so the Declaration must outlive the checker.
    const Declaration& declaration_;
    std::set<std::string> met_;
};

// A call's reply by the interface and member that declare it.
struct Sample {
    // Together with call, these select the declared result type in declaredResult.
    std::string interface;
    std::string call;
    // Runs the call, which leaves its text in moduleReply().
    std::function<CallOutcome()> reply;
};

// Replies of every session call, from sessions in several states: before the start, in
// setting mode in English with a script waiting, and with each built-in exercise open.
void sessionSamples(std::vector<Sample>& list, std::vector<std::unique_ptr<WebSession>>& sessions) {
    // The lambdas keep references to the sessions; each session sits behind a unique_ptr, so
    // growing the vector moves no WebSession.
    const auto call = [&list](std::string name, std::function<CallOutcome()> reply) {
        list.push_back({"Session", std::move(name), std::move(reply)});
    };
    // Adds the same nine calls for a given session.
    const auto replies = [&call](WebSession& session) {
        call("differsFromFactory", [&session] { return session.differsFromFactory(); });
        call("recording", [&session] { return session.recording(); });
        call("recordingSince", [&session] { return session.recordingSince(1, 3); });
        call("sessionCode", [&session] { return session.sessionCode(); });
        call("view", [&session] { return session.view(); });
        call("announcements", [&session] { return session.announcements(""); });
        call("playback", [&session] { return session.playback(); });
        call("exercise", [&session] { return session.exercise(); });
        call("tutorSolved", [&session] { return session.tutorSolved(); });
    };
    // A new session that has not been started.
    replies(*sessions.emplace_back(std::make_unique<WebSession>()));

    // Each start runs in its own session, with a code that cannot be read and with an empty one.
    for (const char* code : {"not-a-code", ""}) {
        WebSession& opened = *sessions.emplace_back(std::make_unique<WebSession>());
        call("start", [&opened, code] { return opened.start(code, 20); });
    }
    WebSession& fresh = *sessions.emplace_back(std::make_unique<WebSession>());
    call("start", [&fresh] { return fresh.start(std::nullopt, NAN); });

    WebSession& going = *sessions.emplace_back(std::make_unique<WebSession>());
    going.setLanguage("en");
    going.create(30);
    // These events run only when the test reaches them, in list order, so the replies added next
    // see the session after all four.
    call("event", [&going] { return going.event("fwd", NAN); });
    call("event", [&going] { return going.event("both", NAN); });
    call("event", [&going] { return going.event("fwd", NAN); });
    call("event", [&going] { return going.event("slider", 80); });
    replies(going);
    // The script is opened inside the call, so it is fresh when playStep runs, and playFor
    // continues from where playStep stopped.
    call("playStep", [&going] {
        going.openScript("fwd\nfwd\nboth\nback\nunit\nslider 10\n");
        return going.playStep();
    });
    call("playFor", [&going] { return going.playFor(5); });
    call("playDue", [&going] {
        going.startPace(10);
        return going.playDue();
    });
    call("playback", [&going] { return going.playback(); });
    call("playAll", [&going] { return going.playAll(); });
    call("announcements", [&going] { return going.announcements("TrackBar1"); });

    for (const BuiltinExercise& exercise : builtinExercises()) {
        WebSession& session = *sessions.emplace_back(std::make_unique<WebSession>());
        session.openBuiltinExercise(std::string(exercise.id).c_str(), false);
        call("tutorStep", [&session] { return session.tutorStep(); });
        // This event runs now, while the list is being built, so the tutorStep above and every
        // reply below see the session after it.
        session.event("back", NAN);
        replies(session);
    }

    // An exercise of one goal, which a key meets.
    constexpr std::string_view kOneKey =
        "title.de: T\ntitle.en: T\ntask.de: A\ntask.en: A\ngoal: menumode == true\n";
    // An exercise that one key solves: the tutor's step, then every goal met and the solved
    // text.
    WebSession& tutored = *sessions.emplace_back(std::make_unique<WebSession>());
    // Opened now; the first tutorStep runs before any key, and the second after the key that meets
    // the goal.
    tutored.openExercise(kOneKey, false);
    call("tutorStep", [&tutored] { return tutored.tutorStep(); });
    call("tutorStep", [&tutored] {
        tutored.event("fwd", NAN);
        return tutored.tutorStep();
    });
    call("tutorSolved", [&tutored] { return tutored.tutorSolved(); });
    // A course of two exercises that a key solves: as it starts, and passed; and one that
    // cannot resume what it is handed.
    WebSession& course = *sessions.emplace_back(std::make_unique<WebSession>());
    course.addCourseExercise("a", kOneKey);
    course.addCourseExercise("b", kOneKey);
    call("startCourse", [&course] { return course.startCourse(nullptr, std::nullopt); });
    call("courseReport", [&course] { return course.courseReport(1234); });
    // The first exercise is solved, the second is opened and solved, and the report then shows the
    // course passed.
    call("courseReport", [&course] {
        course.event("fwd", NAN);
        course.openCourseExercise(1);
        course.event("fwd", NAN);
        return course.courseReport(5000);
    });
    WebSession& damaged = *sessions.emplace_back(std::make_unique<WebSession>());
    damaged.addCourseExercise("a", kOneKey);
    // The test expects the call to reply ok even though the course cannot resume the data it is
    // handed.
    call("startCourse", [&damaged] { return damaged.startCourse("resume", "talmun-course 9"); });
}

// Replies of every call, from sessions in several states and from every exercise.
std::vector<Sample> samples(std::vector<std::unique_ptr<WebSession>>& sessions) {
    std::vector<Sample> list;
    // Started; in setting mode in English; with both outputs in comparison mode and the
    // slider moved; and after every event a number of times.
    const std::vector<std::vector<const char*>> runs = {
        {"create"},
        {"create", "fwd", "both", "fwd"},
        {"create", "fwd", "fwd", "fwd", "fwd", "fwd", "fwd", "fwd", "fwd", "fwd", "fwd", "fwd",
         "both", "fwd", "both", "slider", "unit"},
        {"create", "slider", "back", "both", "back", "back", "both"},
    };
    // Only the second run is set to English.
    for (std::size_t i = 0; i < runs.size(); ++i) {
        WebSession& session = *sessions.emplace_back(std::make_unique<WebSession>());
        if (i == 1) session.setLanguage("en");
        double position = 10;
        // position grows by 20 before each event, so the first run's single "create" gets 30.
        for (const char* word : runs[i]) session.event(word, position += 20);
        list.push_back({"Session", "view", [&session] { return session.view(); }});
        list.push_back({"Session", "sessionCode", [&session] { return session.sessionCode(); }});
    }
    const auto call = [&list](std::string name, std::function<CallOutcome()> reply) {
        list.push_back({"TalmunModule", std::move(name), std::move(reply)});
    };
    call("readScript",
         [] { return web_module::readScript("create 5\nslider 30\nback\nfwd\nboth\nunit\n"); });
    // Runs now, after the loop has made the first session; its reply is a JSON string whose text
    // becomes the code in a "session" script line.
    sessions.front()->sessionCode();
    const std::string code = JsonReader(moduleReply()).document().text;
    call("readScript", [code] { return web_module::readScript("session " + code + "\nfwd\n"); });
    for (const BuiltinExercise& exercise : builtinExercises()) {
        call("exercise", [&exercise] { return web_module::exercise(exercise.text); });
    }
    call("exercise", [] {
        return web_module::exercise(
            "title.de: T\ntitle.en: T\ntask.de: A\ntask.en: A\ngoal: minimum cleared\n"
            "goal: led1 == true\ngoal: unit == \"  bar\"\n");
    });
    // Calls without arguments are passed as plain functions.
    call("exercises", web_module::exercises);
    call("window", web_module::window);
    call("controls", [] { return web_module::controls(nullptr); });
    call("controls", [] { return web_module::controls("en"); });
    call("faceTexts", [] { return web_module::faceTexts("en"); });
    call("pluralForm", [] { return web_module::pluralForm("de", 1); });
    call("languages", web_module::languages);
    call("playbackSettings", web_module::playbackSettings);
    call("displaySettings", web_module::displaySettings);
    call("sliderSettings", web_module::sliderSettings);
    call("sliderKeys", web_module::sliderKeys);
    call("shortcuts", web_module::shortcuts);
    call("look", web_module::look);
    call("ledColors", web_module::ledColors);
    call("ledSheet", web_module::ledSheet);
    call("displayGeometry", [] { return web_module::displayGeometry(156, 52); });
    call("scormScore", [] { return web_module::scormScore(1, 2, 7, NAN); });
    sessionSamples(list, sessions);
    return list;
}

// at() throws for an interface the declaration lacks; an undeclared call gives "", which the test
// turns into a failure.
std::string declaredResult(const Declaration& declaration, const Sample& sample) {
    for (const Member& member : declaration.interfaces.at(sample.interface)) {
        if (member.name == sample.call) return member.type;
    }
    return "";
}

TEST(ModuleReplies, MatchTheirDeclaredTypes) {
    const Declaration declaration = readDeclaration(moduleDeclaration());
    ASSERT_TRUE(declaration.interfaces.contains("Session"));
    ASSERT_TRUE(declaration.interfaces.contains("TalmunModule"));
    Checker checker(declaration);
    std::vector<std::unique_ptr<WebSession>> sessions;
    // Samples run in list order, and each reply is read right after its own call, before the next
    // one overwrites it.
    for (const Sample& sample : samples(sessions)) {
        const std::string label = sample.interface + "." + sample.call;
        const std::string type = declaredResult(declaration, sample);
        ASSERT_FALSE(type.empty()) << label << " is not declared";
        // ASSERT stops before a refused call's message would be read as its JSON reply.
        ASSERT_EQ(sample.reply(), CallOutcome::ok) << label << ": " << moduleReply();
        const Json reply = JsonReader(moduleReply()).document();
        // The printed reply is cut to 400 characters.
        EXPECT_EQ(checker.mismatch(reply, type, label), "") << moduleReply().substr(0, 400);
    }
    // Every reply type is met, except the interfaces of calls.
    for (const auto& [name, members] : declaration.interfaces) {
        if (name == "Session" || name == "TalmunModule") continue;
        EXPECT_TRUE(checker.met().contains(name)) << "no reply of type " << name;
    }
    for (const auto& [name, type] : declaration.aliases) {
        EXPECT_TRUE(checker.met().contains(name)) << "no reply of type " << name;
    }
}

// The checker itself tells a renamed member, a missing one, a word of no union and a value of
// another kind from a reply that conforms.
TEST(ModuleReplies, TheCheckerFindsEachKindOfDrift) {
    const Declaration declaration = readDeclaration(
        "export type Rule = \"band\" | \"noBand\";\n"
        "export interface Out {\n    rule: Rule;\n    on?: number;\n    lit: boolean[];\n}\n");
    struct Row {
        std::string_view json;
        bool conforms;
    };
    // Each failing row differs from a conforming one in one point: a word's case, an extra member,
    // a renamed member, a missing member, a number in a boolean array, or a string for a number.
    const Row rows[] = {
        {R"({"rule":"noBand","lit":[true]})", true},
        {R"({"rule":"band","on":3,"lit":[]})", true},
        {R"({"rule":"noband","lit":[]})", false},
        {R"({"rule":"band","lit":[],"extra":1})", false},
        {R"({"rule":"band","On":3,"lit":[]})", false},
        {R"({"rule":"band"})", false},
        {R"({"rule":"band","lit":[1]})", false},
        {R"({"rule":"band","on":"3","lit":[]})", false},
    };
    for (const Row& row : rows) {
        // A new checker per row, so each row is checked from the same empty state.
        Checker checker(declaration);
        EXPECT_EQ(checker.mismatch(JsonReader(row.json).document(), "Out", "reply").empty(),
                  row.conforms)
            << row.json;
    }
}

TEST(ModuleCalls, EachIsTheCFunctionOfItsNameInSnakeCase) {
    // Each capital letter is expected to become an underscore before its lower-case letter, after
    // the default prefix.
    EXPECT_EQ(cFunctionOf("setLanguage"), "talmun_set_language");
    EXPECT_EQ(cFunctionOf("displayGeometry"), "talmun_display_geometry");
    EXPECT_EQ(cFunctionOf("panel"), "talmun_panel");
    // A second argument replaces the default prefix.
    EXPECT_EQ(cFunctionOf("openBuiltinExercise", "talmun_session_"),
              "talmun_session_open_builtin_exercise");
}

}  // namespace
}  // namespace talmun
