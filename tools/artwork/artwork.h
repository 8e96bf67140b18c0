#pragma once

#include <QImage>
#include <QString>

// The pictures of the simulator window, drawn by code so that they can be rebuilt at any time
// and compared with the copies that are compiled into the program.
//
// The front plate, the logo, the key glyphs and the LED sheet also come at twice the size, for
// screens with two device pixels to the pixel: drawn from the same shapes at scale 2 (the LED,
// pixel art, from its own map of twice the pixels), not enlarged.
namespace artwork {

// The scales the window's pictures are drawn at; scale 2 goes into name@2x.png, the file
// name Qt looks for on such screens.
constexpr int kPictureScales[] = {1, 2};

// The device's round front plate, 290 x 291 times the scale, 24-bit colour on white.
QImage makeFrontPlate(int scale = 1);

// The maker's logo, 150 x 63 times the scale, monochrome: white frame and lettering on black.
QImage makeLogo(int scale = 1);

// The plate's grey-violet. The key glyphs are drawn on it, and it is their key colour: the keys
// leave its pixels out, taking the colour of the glyph's bottom-left pixel.
inline constexpr QRgb kPlateColour = qRgb(223, 216, 223);

// Key glyphs on the plate's grey-violet, which the keys treat as transparent.
QImage makeKeyDown(int scale = 1);  // 40 x 40 times the scale
QImage makeKeyUp(int scale = 1);    // 39 x 40 times the scale

// The LED sprite sheet: 24 x 52 times the scale, 16-colour indexed, 2 x 4 cells of 12 x 13
// times the scale.
QImage makeLedPics(int scale = 1);
// Its key colour, around each LED and the disabled LED's body, which the LEDs show in their
// parent's colour, taking it from the sheet's bottom-left pixel.
QRgb ledKeyColour();

// The program icon at size x size pixels; the 32-pixel one uses only the 16 standard colours.
QImage makeIcon(int size);

// Writes a 16-colour indexed image as a 4-bit uncompressed BMP, which Qt's writer cannot do.
bool writeBmp4(const QImage& indexed, const QString& path);

// Writes every picture into the directory under the file names that resources/ uses.
bool writeArtwork(const QString& directory);

// Writes the pictures of the web page into the directory under the names that resources/ uses,
// the LED sheet as led_pics.png. The key glyphs and the LED sheet are RGBA with their
// key-colour pixels transparent: the page shows them as they are, where the window keys them.
bool writePageArtwork(const QString& directory);

}  // namespace artwork
