#pragma once

#include <string>
#include <string_view>

namespace talmun {

// The TypeScript declaration of the page module (talmun-module.d.ts): every reply type, the
// interfaces Session and TalmunModule, and the module's factory.
std::string moduleDeclaration();

// The calls that talmun_module_api.js binds, as a JavaScript script of two tables (for the
// session and the module), run beside the module's C functions.
std::string moduleCallList();

// The prefix of the C functions of the module's calls.
inline constexpr std::string_view kCallPrefix = "talmun_";

// The C function of a call: its list's prefix and the call's name in snake_case.
std::string cFunctionOf(std::string_view callName, std::string_view prefix = kCallPrefix);

}  // namespace talmun
