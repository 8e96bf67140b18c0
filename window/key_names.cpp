#include "key_names.h"

#include <Qt>
#include <array>

namespace talmun {

namespace {

struct QtKeyName {
    int key;
    std::string_view name;
};

// Both Enter keys, the main one and the number pad's, have one name.
constexpr std::array<QtKeyName, 11> kQtKeyNames = {{
    {Qt::Key_Left, "ArrowLeft"},
    {Qt::Key_Up, "ArrowUp"},
    {Qt::Key_Right, "ArrowRight"},
    {Qt::Key_Down, "ArrowDown"},
    {Qt::Key_PageUp, "PageUp"},
    {Qt::Key_PageDown, "PageDown"},
    {Qt::Key_Home, "Home"},
    {Qt::Key_End, "End"},
    {Qt::Key_Return, "Enter"},
    {Qt::Key_Enter, "Enter"},
    {Qt::Key_Space, " "},
}};

}  // namespace

std::string_view keyName(int qtKey) {
    for (const QtKeyName& named : kQtKeyNames) {
        if (named.key == qtKey) return named.name;
    }
    return {};
}

}  // namespace talmun
