// The embedded pictures: the pixel facts the window and the LED control rely on, and that the
// committed files are exactly what the artwork generator draws.
#include "artwork.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "led_cell_shape.h"

namespace {

// The colours pixels are compared against; load converts every picture to ARGB32, so pixel()
// returns opaque values that compare equal to these qRgb values, whose alpha is 255.
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kPlate = qRgb(223, 216, 223);
const QRgb kDisplay = qRgb(191, 184, 191);
const QRgb kDarkBlue = qRgb(47, 48, 144);

// These are also entries of the sixteen-colour palette below, used by the LED sheet and the small
// icon.
const QRgb kTeal = qRgb(0, 128, 128);
const QRgb kGrey = qRgb(128, 128, 128);
const QRgb kMaroon = qRgb(128, 0, 0);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kGreen = qRgb(0, 128, 0);
const QRgb kLime = qRgb(0, 255, 0);
const QRgb kOlive = qRgb(128, 128, 0);
const QRgb kYellow = qRgb(255, 255, 0);

// The sixteen colours in the order the LED sheet's colour table must list them; the lists are
// compared as wholes, so the order matters as much as the members.
const QList<QRgb> kVgaColours = {
    kBlack,
    kMaroon,
    kGreen,
    kOlive,
    qRgb(0, 0, 128),
    qRgb(128, 0, 128),
    kTeal,
    qRgb(192, 192, 192),
    kGrey,
    kRed,
    kLime,
    kYellow,
    qRgb(0, 0, 255),
    qRgb(255, 0, 255),
    qRgb(0, 255, 255),
    kWhite,
};

// Builds a rectangle from inclusive corners, unlike QRect's width and height constructor: box(0,
// 0, 289, 290) is 290 by 291 pixels.
QRect box(int left, int top, int right, int bottom) {
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Converting to ARGB32 makes pixel() return the same kind of value for the indexed BMP sheets as
// for the PNGs; a missing resource gives a null image.
QImage load(const QString& path) {
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

// The front plate, logo and key glyphs come at 1x and, as name@2x.png, at twice the size.
QString atScale(const char* path, int scale) {
    // The 1x path is returned unchanged; any other scale goes through the replace below.
    const QString path1x = QString::fromLatin1(path);
    if (scale == 1) return path1x;
    return QString(path1x).replace(QStringLiteral(".png"), QStringLiteral("@%1x.png").arg(scale));
}

// The pixels that a box of 1x pixels becomes at the scale.
QRect scaled(const QRect& box, int scale) {
    // Corner and size are both multiplied: box(1, 1, 289, 290) at scale 2 starts at (2, 2) and is
    // 578 by 580, so it ends at (579, 581), the last pixel of the 2 by 2 block that 1x pixel (289,
    // 290) becomes.
    return QRect(box.topLeft() * scale, box.size() * scale);
}

// Smallest box holding every pixel of the area that differs from the ground colour.
QRect inkBounds(const QImage& image, const QRect& area, QRgb ground) {
    // The union of an empty QRect with a 1 by 1 rect is that rect, so bounds grows from nothing;
    // if every pixel matches the ground, the result stays a null QRect.
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != ground) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Duplicates collapse in the set, so the result holds each distinct colour once; callers compare
// it with the exact set they expect.
QSet<QRgb> coloursIn(const QImage& image, const QRect& area) {
    QSet<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) colours.insert(image.pixel(x, y));
    return colours;
}

// Each path must exist and be non-empty; SCOPED_TRACE names the failing path, since the loop
// reports every failure from the same lines.
TEST(Resources, EveryPictureAndFontIsEmbedded) {
    for (const char* path :
         {":/images/frontplate.png", ":/images/frontplate@2x.png", ":/images/logo.png",
          ":/images/logo@2x.png", ":/images/key_down.png", ":/images/key_down@2x.png",
          ":/images/key_up.png", ":/images/key_up@2x.png", ":/LED_PICS", ":/LED_PICS@2x",
          ":/icons/icon-32.png", ":/icons/icon-48.png", ":/icons/icon-64.png",
          ":/icons/icon-128.png", ":/icons/icon-256.png", ":/fonts/LiberationSans-Regular.ttf",
          ":/fonts/LiberationSans-Bold.ttf"}) {
        SCOPED_TRACE(path);
        QFile file(QString::fromLatin1(path));
        EXPECT_TRUE(file.exists());
        EXPECT_GT(file.size(), 0);
    }
}

// The @2x sizes are exactly double the 1x ones, which the later tests rely on when they multiply
// 1x coordinates by the scale.
TEST(Resources, PicturesHaveTheirSizes) {
    const struct {
        const char* path;
        QSize size;
    } cases[] = {
        {":/images/frontplate.png", {290, 291}},
        {":/images/frontplate@2x.png", {580, 582}},
        {":/images/logo.png", {150, 63}},
        {":/images/logo@2x.png", {300, 126}},
        {":/images/key_down.png", {40, 40}},
        {":/images/key_down@2x.png", {80, 80}},
        {":/images/key_up.png", {39, 40}},
        {":/images/key_up@2x.png", {78, 80}},
        {":/LED_PICS", {24, 52}},
        {":/LED_PICS@2x", {48, 104}},
        {":/icons/icon-32.png", {32, 32}},
        {":/icons/icon-48.png", {48, 48}},
        {":/icons/icon-64.png", {64, 64}},
        {":/icons/icon-128.png", {128, 128}},
        {":/icons/icon-256.png", {256, 256}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(QImage(QString::fromLatin1(c.path)).size(), c.size);
    }
}

// At twice the size every shape covers exactly the pixels its 1x pixels become.
TEST(FrontPlate, ShapesLieOnTheirPixels) {
    // searched wraps one shape with a margin of ground colour around it, and expected is the 1x
    // box that inkBounds must find within it.
    const struct {
        const char* what;
        QRect searched;
        QRgb ground;
        QRect expected;
    } cases[] = {
        {"plate outline", box(0, 0, 289, 290), kWhite, box(1, 1, 289, 290)},
        {"unit window", box(70, 28, 220, 94), kPlate, box(77, 35, 213, 89)},
        {"LED 1 ring", box(36, 56, 75, 94), kPlate, box(38, 58, 69, 89)},
        {"LED 2 ring", box(215, 56, 254, 94), kPlate, box(222, 58, 253, 89)},
        {"label SP 1", box(30, 92, 75, 109), kPlate, box(38, 97, 65, 107)},
        {"label SP 2", box(215, 92, 260, 109), kPlate, box(222, 97, 249, 107)},
        {"display window", box(20, 109, 270, 181), kPlate, box(31, 111, 259, 180)},
        {"logo frame", box(95, 182, 195, 220), kPlate, box(103, 183, 186, 217)},
        {"down key ring", box(70, 220, 140, 264), kPlate, box(77, 223, 116, 262)},
        {"up key ring", box(150, 220, 220, 264), kPlate, box(175, 223, 213, 262)},
    };
    // The expectation at each scale is the 1x box multiplied, so a shape drawn a pixel off at the
    // larger scale fails even if it looks right.
    for (const int scale : artwork::kPictureScales) {
        const QImage plate = load(atScale(":/images/frontplate.png", scale));
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << " at scale " << scale);
            EXPECT_EQ(inkBounds(plate, scaled(c.searched, scale), c.ground),
                      scaled(c.expected, scale));
        }
    }
}

// Each case is a single 1x pixel whose colour is known.
TEST(FrontPlate, ColoursAtKnownPoints) {
    const struct {
        const char* what;
        QPoint at;
        QRgb colour;
    } cases[] = {
        {"ground outside the plate", {0, 0}, kWhite},
        {"ground outside the plate", {289, 290}, kWhite},
        {"plate outline left", {1, 145}, kBlack},
        {"plate outline right", {289, 145}, kBlack},
        {"plate outline top", {145, 1}, kBlack},
        {"plate outline bottom", {145, 290}, kBlack},
        {"plate", {145, 20}, kPlate},
        {"plate", {145, 240}, kPlate},
        {"unit window", {145, 62}, kWhite},
        {"LED 1 window", {54, 74}, kWhite},
        {"LED 2 window", {237, 74}, kWhite},
        {"display window", {145, 145}, kDisplay},
        {"logo frame", {103, 183}, kBlack},
        {"logo frame", {186, 217}, kBlack},
    };
    for (const int scale : artwork::kPictureScales) {
        const QImage plate = load(atScale(":/images/frontplate.png", scale));
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << " at scale " << scale);
            // One 1x pixel becomes a 2 by 2 block at scale 2; the set must hold only the one
            // colour, so an anti-aliased pixel anywhere in the block fails.
            EXPECT_EQ(coloursIn(plate, scaled(QRect(c.at, QSize(1, 1)), scale)),
                      QSet<QRgb>({c.colour}));
        }
    }
}

// The run of one colour through a point, along a row or a column.
std::pair<int, int> runThrough(const QImage& image, QPoint at, bool alongRow) {
    // Walks outward from the point while the colour matches and the next point is inside the
    // image; for "unit window across" at 1x it returns the first and last x of the white fill,
    // (79, 211).
    const QRgb colour = image.pixel(at);
    const QPoint step = alongRow ? QPoint(1, 0) : QPoint(0, 1);
    QPoint first = at, last = at;
    while (image.valid(first - step) && image.pixel(first - step) == colour) first -= step;
    while (image.valid(last + step) && image.pixel(last + step) == colour) last += step;
    return alongRow ? std::pair(first.x(), last.x()) : std::pair(first.y(), last.y());
}

// Each case runs through the fill of a window, across or down, and expects the pixels where that
// fill ends against its outline.
TEST(FrontPlate, WindowInsidesSpanBetweenTheirOutlines) {
    const struct {
        const char* what;
        QPoint through;
        bool alongRow;
        std::pair<int, int> expected;
    } cases[] = {
        {"unit window across", {145, 62}, true, {79, 211}},
        {"unit window down", {145, 62}, false, {37, 87}},
        // The display control leaves 12 pixels of this fill left and right, 5 above and below.
        {"display window across", {145, 145}, true, {33, 257}},
        {"display window down", {145, 145}, false, {113, 178}},
    };
    for (const int scale : artwork::kPictureScales) {
        const QImage plate = load(atScale(":/images/frontplate.png", scale));
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << " at scale " << scale);
            // A 1x run from a to b covers a*scale up to (b+1)*scale-1 at the larger scale: at
            // scale 2, (79, 211) becomes (158, 423).
            const std::pair<int, int> expected(c.expected.first * scale,
                                               (c.expected.second + 1) * scale - 1);
            EXPECT_EQ(runThrough(plate, c.through * scale, c.alongRow), expected);
        }
    }
}

// ring is the box of all non-plate ink in the glyph, triangle the box of the arrow inside it.
TEST(KeyGlyphs, RingAroundTriangleOnThePlateColour) {
    const struct {
        const char* path;
        QRect ring;
        QRect triangle;
        QSet<QRgb> triangleColours;
    } cases[] = {
        {":/images/key_down.png", box(0, 0, 39, 39), box(12, 14, 28, 28), {kBlack}},
        {":/images/key_up.png", box(0, 0, 38, 39), box(12, 12, 27, 25), {kBlack, kDarkBlue}},
    };
    for (const int scale : artwork::kPictureScales)
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.path << " at scale " << scale);
            const QImage glyph = load(atScale(c.path, scale));
            const QRect triangle = scaled(c.triangle, scale);
            // The key takes the bottom-left pixel as its transparent colour.
            EXPECT_EQ(glyph.pixel(0, glyph.height() - 1), kPlate);
            // All ink in the glyph must lie exactly within the ring box, so the glyph has no stray
            // pixel beyond it.
            EXPECT_EQ(inkBounds(glyph, glyph.rect(), kPlate), scaled(c.ring, scale));
            // Grows the triangle by two 1x pixels on each side before scaling; within that margin
            // only the triangle may differ from the plate, which keeps the ring clear of it.
            const QRect insideRing = scaled(c.triangle.adjusted(-2, -2, 2, 2), scale);
            EXPECT_EQ(inkBounds(glyph, insideRing, kPlate), triangle);
            // The triangle's box also holds plate pixels beside its slanted edges, so the plate
            // colour is dropped before the set is compared.
            QSet<QRgb> colours = coloursIn(glyph, triangle);
            colours.remove(kPlate);
            EXPECT_EQ(colours, c.triangleColours);
            // The centre of the triangle's box must be its black fill, so a hollow or shifted
            // triangle fails.
            EXPECT_EQ(glyph.pixel(triangle.center()), kBlack);
        }
}

using talmun::test_data::kLedCellShape;

// The two colours that vary from cell to cell of the LED sheet: the body and the highlight.
struct LedLook {
    QRgb body;
    QRgb highlight;
};

// Rows red, green, yellow, disabled; columns unlit, lit.
const LedLook kLedLooks[4][2] = {
    {{kMaroon, kRed}, {kRed, kWhite}},
    {{kGreen, kLime}, {kLime, kWhite}},
    {{kOlive, kYellow}, {kYellow, kWhite}},
    {{kTeal, kWhite}, {kTeal, kWhite}},
};

// Maps a letter of kLedCellShape to a colour: 'K', 'G', 'B' and 'W' are fixed colours, 'b' is the
// body, and any other character is the highlight.
QRgb cellColour(char code, const LedLook& look) {
    switch (code) {
        case 'K':
            return kTeal;
        case 'G':
            return kGrey;
        case 'B':
            return kBlack;
        case 'W':
            return kWhite;
        case 'b':
            return look.body;
        default:
            return look.highlight;
    }
}

// The LED sheet's resource at each scale it is drawn at.
QString ledPics(int scale) {
    // At scale 2 this gives ":/LED_PICS@2x"; the name has no extension, so atScale's ".png"
    // replacement cannot be used.
    return scale == 1 ? QStringLiteral(":/LED_PICS") : QStringLiteral(":/LED_PICS@%1x").arg(scale);
}

TEST(LedPics, IsA4BitBitmapWithTheStandardPalette) {
    for (const int scale : artwork::kPictureScales) {
        SCOPED_TRACE(scale);
        QFile file(ledPics(scale));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // 54 bytes are the 14-byte file header plus the 40-byte info header, enough for every
        // offset read below.
        ASSERT_GE(bytes.size(), 54);
        EXPECT_EQ(bytes.left(2), QByteArray("BM"));
        EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 14), 40u);  // BITMAPINFOHEADER
        EXPECT_EQ(qFromLittleEndian<quint16>(bytes.constData() + 28), 4u);   // bits per pixel
        EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 30), 0u);   // uncompressed

        const QImage sheet(ledPics(scale));
        // The sheet is loaded unconverted, so its colour table is compared, in order, against the
        // sixteen colours.
        EXPECT_EQ(sheet.colorTable(), kVgaColours);
    }
}

TEST(LedPics, EveryCellFollowsTheLedShape) {
    const QImage sheet = load(QStringLiteral(":/LED_PICS"));
    ASSERT_EQ(sheet.size(), QSize(24, 52));
    // The 24 by 52 sheet holds four rows by two columns of 12 by 13 cells: cell (1, 2), the lit
    // yellow LED, starts at pixel (12, 26).
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 2; ++column)
            for (int y = 0; y < 13; ++y)
                for (int x = 0; x < 12; ++x) {
                    SCOPED_TRACE(testing::Message()
                                 << "cell " << column << "," << row << " pixel " << x << "," << y);
                    const QRgb expected = cellColour(kLedCellShape[y][x], kLedLooks[row][column]);
                    // ASSERT stops the test at the first wrong pixel instead of reporting every
                    // later one.
                    ASSERT_EQ(sheet.pixel(column * 12 + x, row * 13 + y), expected);
                }
    // The key colour is taken from the bottom-left pixel.
    EXPECT_EQ(sheet.pixel(0, sheet.height() - 1), kTeal);
}

// Each cell at twice the size is the same LED with a finer outline: the same colours, the key
// colour in its corners and bottom-left pixel, most of its pixels those of the 1x pixel they lie
// on, and no enlargement of the 1x cell.
TEST(LedPics, TwiceSizeCellsAreTheSameLedDrawnFiner) {
    constexpr int kCellWidth = 12, kCellHeight = 13;
    constexpr int kMostPerCent = 80;
    const QImage small = load(ledPics(1));
    const QImage large = load(ledPics(2));
    ASSERT_EQ(large.size(), small.size() * 2);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 2; ++column) {
            SCOPED_TRACE(testing::Message() << "cell " << column << "," << row);
            const QRect smallCell(column * kCellWidth, row * kCellHeight, kCellWidth, kCellHeight);
            const QRect largeCell = scaled(smallCell, 2);
            // The 2x cell may use no colour the 1x cell lacks and must use each one it has.
            EXPECT_EQ(coloursIn(large, largeCell), coloursIn(small, smallCell));
            for (const QPoint corner : {largeCell.topLeft(), largeCell.topRight(),
                                        largeCell.bottomLeft(), largeCell.bottomRight()})
                EXPECT_EQ(large.pixel(corner), kTeal);
            // Counts large pixels equal to the 1x pixel they lie on, (x/2, y/2); a cell has 24 by
            // 26, or 624, large pixels, so at least 500 must match to reach 80 per cent.
            int same = 0;
            for (int y = largeCell.top(); y <= largeCell.bottom(); ++y)
                for (int x = largeCell.left(); x <= largeCell.right(); ++x)
                    same += large.pixel(x, y) == small.pixel(x / 2, y / 2);
            EXPECT_GE(same * 100, largeCell.width() * largeCell.height() * kMostPerCent);
            // A plain resize of the 1x cell must differ from the 2x cell, so the 2x sheet holds a
            // finer drawing of its own.
            const QImage enlarged = small.copy(smallCell).scaled(largeCell.size());
            EXPECT_NE(large.copy(largeCell), enlarged);
        }
    // The window takes the key colour from the sheet's bottom-left pixel, so it must be teal at
    // this scale too.
    EXPECT_EQ(large.pixel(0, large.height() - 1), kTeal);
}

TEST(Logo, IsBlackAndWhiteOnly) {
    for (const int scale : artwork::kPictureScales) {
        const QImage logo = load(atScale(":/images/logo.png", scale));
        ASSERT_EQ(logo.size(), QSize(150, 63) * scale);
        // Exactly black and white: any grey edge pixel adds a colour to the set and fails.
        EXPECT_EQ(coloursIn(logo, logo.rect()), QSet<QRgb>({kBlack, kWhite})) << scale;
    }
}

// Fully transparent pixels may have any colour; every other pixel must be one of the sixteen.
TEST(Icon, SmallIconKeepsToTheSixteenColours) {
    const QImage icon = load(QStringLiteral(":/icons/icon-32.png"));
    for (const QRgb colour : coloursIn(icon, icon.rect())) {
        SCOPED_TRACE(QString::number(colour, 16).toStdString());
        EXPECT_TRUE(qAlpha(colour) == 0 || kVgaColours.contains(colour));
    }
}

// The picture drawn at twice the size brought back to 1x: each 2 x 2 block of pixels
// averaged into one.
QImage halved(const QImage& large) {
    // The result is opaque, since qRgb sets alpha to 255; the alpha of the large picture is not
    // averaged.
    QImage small(large.size() / 2, QImage::Format_ARGB32);
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x) {
            int sum[3] = {};
            for (const QPoint corner : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
                const QRgb pixel = large.pixel(QPoint(x, y) * 2 + corner);
                sum[0] += qRed(pixel), sum[1] += qGreen(pixel), sum[2] += qBlue(pixel);
            }
            // Adding 2 before dividing by 4 rounds to nearest: channel sums of 255, 255, 0 and 0
            // give 510, and (510 + 2) / 4 is 128.
            small.setPixel(x, y, qRgb((sum[0] + 2) / 4, (sum[1] + 2) / 4, (sum[2] + 2) / 4));
        }
    return small;
}

// The largest difference of any one channel, so red against black gives 255 even though green and
// blue match.
int colourDistance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// The larger pictures are the same drawings with finer edges: brought back to 1x, hardly a
// pixel is more than half a shade off the 1x picture, so every shape lies in the same place;
// and they are no enlargement of the 1x pictures.
TEST(TwiceSizePictures, AreTheSameDrawingsWithFinerEdges) {
    // A pixel is off when some channel differs by more than 128; at most 1 per cent may be off,
    // which for the 290 by 291 front plate allows 843 of its 84,390 pixels.
    constexpr int kHalfAShade = 128;
    constexpr int kOffPixelsPerCent = 1;
    for (const char* path : {":/images/frontplate.png", ":/images/logo.png",
                             ":/images/key_down.png", ":/images/key_up.png"}) {
        SCOPED_TRACE(path);
        const QImage small = load(QString::fromLatin1(path));
        const QImage large = load(atScale(path, 2));
        ASSERT_EQ(large.size(), small.size() * 2);
        const QImage reduced = halved(large);
        int off = 0;
        for (int y = 0; y < small.height(); ++y)
            for (int x = 0; x < small.width(); ++x)
                off += colourDistance(reduced.pixel(x, y), small.pixel(x, y)) > kHalfAShade;
        EXPECT_LE(off * 100, small.width() * small.height() * kOffPixelsPerCent);
        // A plain resize of the 1x picture must not equal the 2x picture, so the larger drawing is
        // its own.
        EXPECT_NE(large, small.scaled(large.size()));
    }
}

// The application is created on the first call only; the platform is set to offscreen before that,
// so the tests need no display.
QGuiApplication& guiApplication() {
    static int argc = 1;
    static char name[] = "talmun-test-artwork";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept until the process ends: Qt must not be torn down during static destruction.
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    return *app;
}

// The pictures drawn at both scales: their resource, their file, and whether the window keys
// them (they are drawn on a key colour).
struct ScaledPicture {
    const char* resource;
    const char* file;
    bool keyed;
};
// Used by both generator tests: the first needs only resource and file, the page test also the
// keyed flag.
const ScaledPicture kScaledPictures[] = {
    {":/images/frontplate.png", "frontplate.png", false},
    {":/images/frontplate@2x.png", "frontplate@2x.png", false},
    {":/images/logo.png", "logo.png", false},
    {":/images/logo@2x.png", "logo@2x.png", false},
    {":/images/key_down.png", "key_down.png", true},
    {":/images/key_down@2x.png", "key_down@2x.png", true},
    {":/images/key_up.png", "key_up.png", true},
    {":/images/key_up@2x.png", "key_up@2x.png", true},
};

// Writes the generator's output to a temporary directory and compares each file with its embedded
// resource after both are decoded to ARGB32, so pixels are compared, not file bytes.
TEST(Artwork, CommittedPicturesMatchTheGenerator) {
    // Makes sure a QGuiApplication exists before the generator runs.
    guiApplication();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(artwork::writeArtwork(dir.path()));
    struct Case {
        const char* resource;
        const char* file;
    };
    // The LED sheet's resource name differs from the name of the file the generator writes.
    std::vector<Case> cases = {
        {":/LED_PICS", "led_pics.bmp"},           {":/LED_PICS@2x", "led_pics@2x.bmp"},
        {":/icons/icon-32.png", "icon-32.png"},   {":/icons/icon-48.png", "icon-48.png"},
        {":/icons/icon-64.png", "icon-64.png"},   {":/icons/icon-128.png", "icon-128.png"},
        {":/icons/icon-256.png", "icon-256.png"},
    };
    for (const ScaledPicture& picture : kScaledPictures)
        cases.push_back({picture.resource, picture.file});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QImage fresh = load(dir.filePath(QString::fromLatin1(c.file)));
        ASSERT_FALSE(fresh.isNull());
        EXPECT_EQ(load(QString::fromLatin1(c.resource)), fresh);
    }
}

// The web page's pictures are the window's, with the pixels that the window keys (those of the
// bottom-left pixel's colour in a key glyph or the LED sheet) transparent and all others opaque.
TEST(Artwork, PagePicturesAreTheWindowsKeyedAsTheWindowKeysThem) {
    guiApplication();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(artwork::writePageArtwork(dir.path()));
    std::vector<ScaledPicture> cases(std::begin(kScaledPictures), std::end(kScaledPictures));
    // The page also gets the 1x LED sheet as a PNG, keyed like the glyphs.
    cases.push_back({":/LED_PICS", "led_pics.png", true});
    for (const ScaledPicture& c : cases) {
        SCOPED_TRACE(c.file);
        const QImage window = load(QString::fromLatin1(c.resource));
        const QImage page = load(dir.filePath(QString::fromLatin1(c.file)));
        ASSERT_EQ(page.size(), window.size());
        // The key colour is the window picture's bottom-left pixel, as the window takes it.
        const QRgb key = window.pixel(0, window.height() - 1);
        int keyed = 0;
        int differing = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QRgb shown = window.pixel(x, y);
                const bool transparent = c.keyed && shown == key;
                keyed += transparent;
                // A keyed pixel is expected with its colour kept and alpha zero: RGB_MASK clears
                // the alpha byte of a QRgb.
                const QRgb expected = transparent ? (shown & RGB_MASK) : shown;
                differing += page.pixel(x, y) != expected;
            }
        EXPECT_EQ(differing, 0);
        // A keyed picture must actually contain its key colour somewhere.
        EXPECT_EQ(keyed > 0, c.keyed);
    }
}

// Unlike the pixel comparisons, this compares raw bytes, so the BMP header and palette that
// writeBmp4 emits must match the embedded sheet exactly.
TEST(Artwork, LedPicsFileIsWrittenByteForByte) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const int scale : artwork::kPictureScales) {
        SCOPED_TRACE(scale);
        const QString path = dir.filePath(QStringLiteral("led_pics-%1.bmp").arg(scale));
        ASSERT_TRUE(artwork::writeBmp4(artwork::makeLedPics(scale), path));
        QFile fresh(path), embedded(ledPics(scale));
        ASSERT_TRUE(fresh.open(QIODevice::ReadOnly));
        ASSERT_TRUE(embedded.open(QIODevice::ReadOnly));
        EXPECT_EQ(fresh.readAll(), embedded.readAll());
    }
}

}  // namespace
