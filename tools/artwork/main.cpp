// Draws the simulator's pictures into a directory:
//   talmun-artwork <output-dir>           the window's pictures, as resources/ holds them
//   talmun-artwork --page <output-dir>    the web page's, those on a key colour keyed
#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>

#include "artwork.h"

int main(int argc, char* argv[]) {
    // Drawing needs no screen, and the same output everywhere.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const bool page = argc == 3 && std::strcmp(argv[1], "--page") == 0;
    if (argc != 2 && !page) {
        std::fprintf(stderr, "usage: talmun-artwork [--page] <output-dir>\n");
        return 2;
    }
    const char* output = argv[argc - 1];
    const QString directory = QString::fromLocal8Bit(output);
    const auto write = page ? artwork::writePageArtwork : artwork::writeArtwork;
    if (!QDir().mkpath(directory) || !write(directory)) {
        std::fprintf(stderr, "talmun-artwork: cannot write the pictures into %s\n", output);
        return 1;
    }
    return 0;
}
