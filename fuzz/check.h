#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace talmun::fuzz {

// A broken property ends the run at once with a message: libFuzzer then keeps the input that
// led here as a crash artefact, and running the target on that file alone repeats it.
[[noreturn]] inline void fail(const char* what, const std::string& context) {
    std::fprintf(stderr, "\nbroken: %s\n%s\n", what, context.c_str());
    std::abort();
}

// Byte string in a printable form for failure messages: "\xNN" for anything unusual.
inline std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte >= 0x20 && byte < 0x7f && ch != '"' && ch != '\\') {
            out += ch;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            out += escaped;
        }
    }
    return out + "\"";
}

}  // namespace talmun::fuzz
