#pragma once

#include <string_view>

namespace talmun {

// The name that a browser's keyboard event gives the Qt key, as the device's key tables use
// them; "" for a key that no table names.
std::string_view keyName(int qtKey);

}  // namespace talmun
