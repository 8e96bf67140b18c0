/*
 * Builds lettering as painter paths from a bold Liberation Sans face, loaded once from a font file
 * whose directory is fixed when the program is built. Every path comes from outline, which sets
 * the text at a large pixel size, and mapped, which stretches a path from one rectangle onto
 * another. textInBox maps the whole text's ink onto the box at once; spacedTextInBox maps each
 * letter on its own, all at one scale.
 */
#include "text.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <QTransform>

#ifndef TALMUN_LIBERATION_DIR
#error "TALMUN_LIBERATION_DIR must name the directory of the Liberation fonts"
#endif

namespace artwork {

namespace {

// Outlines are taken at a large size and scaled down, so hinting never shapes them.
constexpr int kOutlinePixelSize = 200;

QFont letteringFont() {
    // Runs on the first call only. A file that yields no font family stops the program, so every
    // later call can rely on the family.
    static const QString family = [] {
        const QString file = QStringLiteral(TALMUN_LIBERATION_DIR "/LiberationSans-Bold.ttf");
        const int id = QFontDatabase::addApplicationFont(file);
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty()) qFatal("cannot load the lettering font %s", qPrintable(file));
        return families.first();
    }();
    QFont font(family);
    font.setBold(true);
    font.setPixelSize(kOutlinePixelSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

QPainterPath outline(const QString& text) {
    QPainterPath path;
    path.addText(0, 0, letteringFont(), text);
    return path;
}

QPainterPath mapped(const QPainterPath& path, const QRectF& from, const QRectF& to) {
    QTransform transform;
    transform.translate(to.left(), to.top());
    // The steps apply to a point in reverse order: from's corner moves to the origin, is scaled,
    // then moves to to's corner. So mapping (10, -20, 50, 20) onto (0, 0, 100, 10) sends (10, -20)
    // to (0, 0) and (60, 0) to (100, 10).
    transform.scale(to.width() / from.width(), to.height() / from.height());
    transform.translate(-from.left(), -from.top());
    return transform.map(path);
}

}  // namespace

QPainterPath textInBox(const QString& text, const QRectF& box) {
    const QPainterPath path = outline(text);
    return mapped(path, path.boundingRect(), box);
}

QPainterPath spacedTextInBox(const QString& text, const QRectF& box) {
    // The common cap height sets the scale, so every letter stands on the same base line.
    const QRectF capBox = outline(text).boundingRect();
    const double scale = box.height() / capBox.height();
    QList<QPainterPath> letters;
    double inkWidth = 0;
    for (const QChar letter : text) {
        letters.append(outline(letter));
        inkWidth += letters.last().boundingRect().width() * scale;
    }
    // A single letter gets no gap and starts at the box's left. Ink wider than the box makes the
    // gap negative, so the letters overlap.
    const double gap = letters.size() > 1 ? (box.width() - inkWidth) / (letters.size() - 1) : 0;

    QPainterPath result;
    double left = box.left();
    for (const QPainterPath& letter : letters) {
        const QRectF ink = letter.boundingRect();
        // Each letter keeps its own ink width but takes the whole text's vertical extent, so its
        // height above the common base line is kept.
        const QRectF from(ink.left(), capBox.top(), ink.width(), capBox.height());
        const QRectF to(left, box.top(), ink.width() * scale, box.height());
        result.addPath(mapped(letter, from, to));
        left += to.width() + gap;
    }
    return result;
}

}  // namespace artwork
