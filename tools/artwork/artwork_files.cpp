#include <QDir>

#include "artwork.h"

namespace artwork {

namespace {

struct Picture {
    const char* baseName;
    QImage (*make)(int scale);
};

const Picture kPictures[] = {
    {"frontplate", makeFrontPlate},
    {"logo", makeLogo},
    {"key_down", makeKeyDown},
    {"key_up", makeKeyUp},
};

QString pictureFileName(const char* baseName, int scale) {
    const QString name = QString::fromLatin1(baseName);
    return scale == 1 ? name + QStringLiteral(".png")
                      : QStringLiteral("%1@%2x.png").arg(name).arg(scale);
}

constexpr int kIconSizes[] = {32, 48, 64, 128, 256};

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
    return writeBmp4(makeLedPics(), dir.filePath(QStringLiteral("led_pics.bmp"))) && ok;
}

}  // namespace artwork
