/*
 * Names the sixteen VGA colours and maps each name to its RGB value through one table kept in the
 * same order, so an enumerator's number is its table index.
 */
#pragma once

#include <QList>
#include <QRgb>

namespace artwork {

// The standard 16-colour VGA palette in its usual index order.
enum class Vga : unsigned char {
    Black,
    Maroon,
    Green,
    Olive,
    Navy,
    Purple,
    Teal,
    Silver,
    Grey,
    Red,
    Lime,
    Yellow,
    Blue,
    Fuchsia,
    Aqua,
    White,
};

inline const QList<QRgb>& vgaColourTable() {
    static const QList<QRgb> table = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
    };
    return table;
}

// Indexes by the enumerator's underlying number, so the enum and the table must list the colours
// in the same order.
inline QRgb vgaRgb(Vga colour) {
    return vgaColourTable().at(static_cast<int>(colour));
}

}  // namespace artwork
