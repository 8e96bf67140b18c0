#include <QDir>

#include "artwork.h"

namespace artwork {

namespace {

struct Picture {
    const char* fileName;
    QImage (*make)();
};

const Picture kPictures[] = {
    {"frontplate.png", makeFrontPlate},
    {"logo.png", makeLogo},
    {"key_down.png", makeKeyDown},
    {"key_up.png", makeKeyUp},
};

constexpr int kIconSizes[] = {32, 48, 64, 128, 256};

}  // namespace

bool writeArtwork(const QString& directory) {
    const QDir dir(directory);
    bool ok = true;
    for (const Picture& picture : kPictures)
        ok = picture.make().save(dir.filePath(QString::fromLatin1(picture.fileName))) && ok;
    for (const int size : kIconSizes)
        ok = makeIcon(size).save(dir.filePath(QStringLiteral("icon-%1.png").arg(size))) && ok;
    return writeBmp4(makeLedPics(), dir.filePath(QStringLiteral("led_pics.bmp"))) && ok;
}

}  // namespace artwork
