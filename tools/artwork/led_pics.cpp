#include <array>
#include <string_view>

#include "artwork.h"
#include "vga_palette.h"

namespace artwork {

namespace {

constexpr int kCellWidth = 12;
constexpr int kCellHeight = 13;
constexpr int kColumns = 2;  // unlit, lit
constexpr int kRows = 4;     // red, green, yellow, disabled
constexpr Vga kKeyColour = Vga::Teal;

// One round LED in a sunken bezel: K key colour, G grey, B black, W white, b body, h highlight.
constexpr std::array<std::string_view, kCellHeight> kCellShape = {
    "KKKKGGGGKKKK",  //
    "KKGGBBBBGGKK",  //
    "KGKBbbbbBKGK",  //
    "KGBbbhhbbBWK",  //
    "GBbbhbbbbbGW",  //
    "GBbhbbbbbbGW",  //
    "GBbhbbbbbbGW",  //
    "GBbbbbbbbbGW",  //
    "GBbbbbbbbbGW",  //
    "KGBbbbbbbGWK",  //
    "KGKGbbbbGKWK",  //
    "KKWWGGGGWWKK",  //
    "KKKKWWWWKKKK",  //
};

struct CellColours {
    Vga body;
    Vga highlight;
};

// The disabled row's body is the key colour, so only bezel and highlight remain.
constexpr CellColours kCellColours[kRows][kColumns] = {
    {{Vga::Maroon, Vga::Red}, {Vga::Red, Vga::White}},
    {{Vga::Green, Vga::Lime}, {Vga::Lime, Vga::White}},
    {{Vga::Olive, Vga::Yellow}, {Vga::Yellow, Vga::White}},
    {{kKeyColour, Vga::White}, {kKeyColour, Vga::White}},
};

Vga shapeColour(char code, const CellColours& cell) {
    switch (code) {
        case 'K':
            return kKeyColour;
        case 'G':
            return Vga::Grey;
        case 'B':
            return Vga::Black;
        case 'W':
            return Vga::White;
        case 'b':
            return cell.body;
        default:
            return cell.highlight;
    }
}

void drawCell(QImage& sheet, int column, int row) {
    const CellColours& colours = kCellColours[row][column];
    for (int y = 0; y < kCellHeight; ++y)
        for (int x = 0; x < kCellWidth; ++x)
            sheet.setPixel(column * kCellWidth + x, row * kCellHeight + y,
                           static_cast<uint>(shapeColour(kCellShape[y][x], colours)));
}

}  // namespace

QRgb ledKeyColour() {
    return vgaRgb(kKeyColour);
}

QImage makeLedPics() {
    QImage sheet(kColumns * kCellWidth, kRows * kCellHeight, QImage::Format_Indexed8);
    sheet.setColorTable(vgaColourTable());
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) drawCell(sheet, column, row);
    return sheet;
}

}  // namespace artwork
