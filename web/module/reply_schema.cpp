/*
 * Turns the shapes gathered by the header's template walkers into TypeScript text. interface() and
 * typeAlias() each build one declaration block and put docComment() in front of it. text() joins
 * the stored blocks, and joined() serves unions and the final output alike.
 */
#include "reply_schema.h"

namespace talmun {

namespace {

// Prettier's line width for the page's sources, which a long type alias keeps to.
constexpr std::size_t kLineWidth = 100;
constexpr std::string_view kIndent = "    ";

}  // namespace

std::string Declarations::text() const {
    // Each block ends in a newline, so joining blocks with another newline leaves a blank line
    // between them.
    return joined(blocks_, "\n");
}

std::string Declarations::joined(const std::vector<std::string>& parts, std::string_view between) {
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty()) text += between;
        text += part;
    }
    return text;
}

std::string Declarations::docComment(std::string_view doc, std::string_view indent) {
    if (doc.empty()) return "";
    std::string comment(indent);
    comment += "/** ";
    for (std::size_t start = 0;;) {
        const std::size_t end = doc.find('\n', start);
        comment += doc.substr(start, end - start);
        if (end == std::string_view::npos) break;
        comment += "\n";
        comment += indent;
        comment += " *  ";
        start = end + 1;
    }
    return comment + " */\n";
}

std::string Declarations::interface(std::string_view name, std::string_view doc,
                                    const std::vector<Member>& members) {
    std::string text = docComment(doc, "");
    text += "export interface " + std::string(name) + " {\n";
    for (const Member& member : members) {
        text += docComment(member.doc, kIndent);
        text += std::string(kIndent) + member.name + ": " + member.type + ";\n";
    }
    return text + "}\n";
}

std::string Declarations::typeAlias(std::string_view name, std::string_view doc,
                                    const std::vector<std::string>& alternatives) {
    const std::string head = "export type " + std::string(name) + " =";
    const std::string union_ = joined(alternatives, " | ") + ";";
    // The space before the union counts toward the width. A 90-character union after a
    // 20-character head totals 111, so the union moves to its own indented line.
    const bool fits = head.size() + 1 + union_.size() <= kLineWidth;
    // Appended piece by piece: the Release build's g++ 12 warns falsely of overlapping copies
    // in a "\n" + std::string(...).
    std::string text = docComment(doc, "") + head;
    if (fits) {
        text += ' ';
    } else {
        text += '\n';
        text += kIndent;
    }
    return text + union_ + "\n";
}

}  // namespace talmun
