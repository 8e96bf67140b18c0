// Draws the simulator's pictures into a directory: talmun-artwork <output-dir>
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "artwork.h"

int main(int argc, char* argv[]) {
    // Drawing needs no screen, and the same output everywhere.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: talmun-artwork <output-dir>\n");
        return 2;
    }
    const QString directory = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(directory) || !artwork::writeArtwork(directory)) {
        std::fprintf(stderr, "talmun-artwork: cannot write the pictures into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
