/*
 * Encodes a 16-colour indexed QImage as a 4-bit uncompressed BMP in memory, then writes it to a
 * file. encodeBmp4 writes a 14-byte file header, a 40-byte info header, a 16-entry palette and
 * then the pixel rows, bottom-up and two pixels to a byte. writeBmp4 checks the format and the
 * colour count before encoding.
 */
#include <QFile>
#include <QtEndian>

#include "artwork.h"

namespace artwork {

namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;  // BITMAPINFOHEADER
constexpr int kPaletteEntries = 16;
constexpr int kPixelsPerMetre = 3780;  // 96 dots per inch

void append16(QByteArray& out, quint16 value) {
    const quint16 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), sizeof le);
}

void append32(QByteArray& out, quint32 value) {
    const quint32 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), sizeof le);
}

// Two pixels to a byte, the left one in the high nibble; rows padded to whole 32-bit words.
int rowBytes(int width) {
    // Bits rounded up to whole 32-bit words, in bytes: a width of 12 is 48 bits, (48 + 31) / 32 =
    // 2 words = 8 bytes; a width of 24 is (96 + 31) / 32 = 3 words = 12 bytes.
    return (width * 4 + 31) / 32 * 4;
}

QByteArray encodeBmp4(const QImage& image) {
    const int pixelBytes = rowBytes(image.width()) * image.height();
    // 14 + 40 + 16 * 4 = 118: the pixels start right after the palette.
    const int pixelOffset = kFileHeaderSize + kInfoHeaderSize + kPaletteEntries * 4;
    QByteArray out;
    out.append("BM");
    append32(out, pixelOffset + pixelBytes);
    append32(out, 0);  // reserved
    append32(out, pixelOffset);

    append32(out, kInfoHeaderSize);
    append32(out, image.width());
    append32(out, image.height());  // positive: rows stored bottom-up
    append16(out, 1);               // planes
    append16(out, 4);               // bits per pixel
    append32(out, 0);               // BI_RGB, uncompressed
    append32(out, pixelBytes);
    append32(out, kPixelsPerMetre);
    append32(out, kPixelsPerMetre);
    append32(out, kPaletteEntries);
    append32(out, 0);  // all colours important

    for (int i = 0; i < kPaletteEntries; ++i) {
        // Entries beyond the image's own colour table are black; each is stored blue, green, red,
        // then a zero byte.
        const QRgb colour = i < image.colorCount() ? image.color(i) : qRgb(0, 0, 0);
        out.append(char(qBlue(colour))).append(char(qGreen(colour))).append(char(qRed(colour)));
        out.append('\0');
    }

    for (int y = image.height() - 1; y >= 0; --y) {
        QByteArray row(rowBytes(image.width()), '\0');
        // Even x goes to the high nibble, odd x to the low one: x = 3 ORs its index into the low
        // nibble of byte 1.
        for (int x = 0; x < image.width(); ++x)
            row[x / 2] = char(row[x / 2] | (image.pixelIndex(x, y) << (x % 2 ? 0 : 4)));
        out.append(row);
    }
    return out;
}

}  // namespace

bool writeBmp4(const QImage& indexed, const QString& path) {
    // Anything other than Format_Indexed8 with at most 16 colours gives false and no file.
    if (indexed.format() != QImage::Format_Indexed8 || indexed.colorCount() > kPaletteEntries)
        return false;
    QFile file(path);
    const QByteArray bytes = encodeBmp4(indexed);
    // False when the file cannot be opened or fewer bytes are written than encoded.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace artwork
