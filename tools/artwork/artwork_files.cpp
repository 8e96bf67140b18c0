#include <QDir>
#include <optional>

#include "artwork.h"

namespace artwork {

namespace {

struct Picture {
    const char* baseName;
    QImage (*make)(int scale);
    std::optional<QRgb> keyColour;  // the colour the window leaves out or paints over
};

const Picture kPictures[] = {
    {"frontplate", makeFrontPlate, std::nullopt},
    {"logo", makeLogo, std::nullopt},
    {"key_down", makeKeyDown, kPlateColour},
    {"key_up", makeKeyUp, kPlateColour},
};

QString pictureFileName(const char* baseName, int scale, const char* extension = "png") {
    const QString name = QString::fromLatin1(baseName);
    return scale == 1
               ? QStringLiteral("%1.%2").arg(name, QLatin1StringView(extension))
               : QStringLiteral("%1@%2x.%3").arg(name).arg(scale).arg(QLatin1StringView(extension));
}

constexpr int kIconSizes[] = {32, 48, 64, 128, 256};

// The pictures are small: the smallest files zlib makes are worth their time.
constexpr int kSmallestPng = 0;

// The picture with its pixels of the key colour transparent, every other pixel as it is.
QImage keyedOut(const QImage& picture, QRgb keyColour) {
    QImage keyed = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb transparent = qRgba(qRed(keyColour), qGreen(keyColour), qBlue(keyColour), 0);
    for (int y = 0; y < keyed.height(); ++y)
        for (int x = 0; x < keyed.width(); ++x)
            if (keyed.pixel(x, y) == keyColour) keyed.setPixel(x, y, transparent);
    return keyed;
}

}  // namespace

bool writeArtwork(const QString& directory) {
    const QDir dir(directory);
    bool ok = true;
    for (const Picture& picture : kPictures)
        for (const int scale : kPictureScales)
            ok = picture.make(scale).save(dir.filePath(pictureFileName(picture.baseName, scale))) &&
                 ok;
    for (const int size : kIconSizes)
        ok = makeIcon(size).save(dir.filePath(QStringLiteral("icon-%1.png").arg(size))) && ok;
    // The LED sheets stay 16-colour bitmaps at every scale, which Qt loads as they are.
    for (const int scale : kPictureScales)
        ok = writeBmp4(makeLedPics(scale),
                       dir.filePath(pictureFileName("led_pics", scale, "bmp"))) &&
             ok;
    return ok;
}

bool writePageArtwork(const QString& directory) {
    const QDir dir(directory);
    const auto save = [&dir](const QImage& image, const QString& name) {
        return image.save(dir.filePath(name), "PNG", kSmallestPng);
    };
    bool ok = true;
    for (const Picture& picture : kPictures)
        for (const int scale : kPictureScales) {
            const QImage image = picture.make(scale);
            const QString name = pictureFileName(picture.baseName, scale);
            ok = save(picture.keyColour ? keyedOut(image, *picture.keyColour) : image, name) && ok;
        }
    return save(keyedOut(makeLedPics(), ledKeyColour()), QStringLiteral("led_pics.png")) && ok;
}

}  // namespace artwork
