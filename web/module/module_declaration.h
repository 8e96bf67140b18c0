#pragma once

#include <string>

namespace talmun {

// The TypeScript declaration of the page module (talmun-module.d.ts): every reply type, the
// interfaces Simulator and TalmunModule, and the module's factory.
std::string moduleDeclaration();

// The calls that talmun_module_api.js binds, as a JavaScript script of two tables (for the
// simulator and for the module), run beside the module's C functions.
std::string moduleCallList();

// The C function of a call: talmun_ and the call's name in snake_case.
std::string cFunctionOf(std::string_view callName);

}  // namespace talmun
