#include <array>
#include <span>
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

// The same LED drawn with twice the pixels: the round outline and the highlight's arc follow
// the circle at the finer grid, the rings keep their width of one 1x pixel.
constexpr std::array<std::string_view, kCellHeight* 2> kCellShape2x = {
    "KKKKKKKGGGGGGGGGGKKKKKKK",  //
    "KKKKKGGGGGGGGGGGGGGKKKKK",  //
    "KKKKGGGGBBBBBBBBGGGGKKKK",  //
    "KKKGGGBBBBBBBBBBBBGGGKKK",  //
    "KKGGGBBBBbbbbbbBBBBGGWKK",  //
    "KKGGBBBbbbbbbbbbbBBGWWKK",  //
    "KGGBBBbbbbbbbbbbbbBGGWWK",  //
    "KGGBBbbbbhhhbbbbbbbGGWWK",  //
    "GGBBBbbhhhhhbbbbbbbGGGWW",  //
    "GGBBbbbhhbbbbbbbbbbbGGWW",  //
    "GGBBbbhhbbbbbbbbbbbbGGWW",  //
    "GGBBbbhhbbbbbbbbbbbbGGWW",  //
    "GGBBbbbbbbbbbbbbbbbbGGWW",  //
    "GGBBbbbbbbbbbbbbbbbbGGWW",  //
    "GGBBbbbbbbbbbbbbbbbbGGWW",  //
    "GGBBbbbbbbbbbbbbbbbbGGWW",  //
    "GGBBbbbbbbbbbbbbbbbbGGWW",  //
    "GGBBBbbbbbbbbbbbbbbGGGWW",  //
    "KGGBBbbbbbbbbbbbbbbGGWWK",  //
    "KGGBBBbbbbbbbbbbbbGGGWWK",  //
    "KKGGGGGbbbbbbbbbbGGGWWKK",  //
    "KKGWWGGGGbbbbbbGGGGWWWKK",  //
    "KKKWWWGGGGGGGGGGGGWWWKKK",  //
    "KKKKWWWWGGGGGGGGWWWWKKKK",  //
    "KKKKKWWWWWWWWWWWWWWKKKKK",  //
    "KKKKKKKWWWWWWWWWWKKKKKKK",  //
};

// The cell's shape at each scale the pictures are drawn at.
std::span<const std::string_view> cellShape(int scale) {
    if (scale == 1) return kCellShape;
    return kCellShape2x;
}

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

void drawCell(QImage& sheet, int scale, int column, int row) {
    const CellColours& colours = kCellColours[row][column];
    const std::span<const std::string_view> shape = cellShape(scale);
    const int width = kCellWidth * scale;
    for (int y = 0; y < kCellHeight * scale; ++y)
        for (int x = 0; x < width; ++x)
            sheet.setPixel(column * width + x, row * kCellHeight * scale + y,
                           static_cast<uint>(shapeColour(shape[y][x], colours)));
}

}  // namespace

QRgb ledKeyColour() {
    return vgaRgb(kKeyColour);
}

QImage makeLedPics(int scale) {
    QImage sheet(kColumns * kCellWidth * scale, kRows * kCellHeight * scale,
                 QImage::Format_Indexed8);
    sheet.setColorTable(vgaColourTable());
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) drawCell(sheet, scale, column, row);
    return sheet;
}

}  // namespace artwork
