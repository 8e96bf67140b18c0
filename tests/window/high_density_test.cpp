// On a screen of device pixel ratio 2 the window and its LEDs show the pictures drawn at twice
// the size, pixel for pixel, where the 1x pictures lie on a screen of ratio 1.
#include <gtest/gtest.h>

#include <QImage>
#include <QPalette>
#include <QTest>
#include <string_view>

#include "form1.h"
#include "led.h"
#include "panel_settings.h"
#include "speed_button.h"

namespace talmun {
namespace {

constexpr qreal kRatio = 2;
const QRgb kPlate = qRgb(223, 216, 223);

class HighDensityWindow : public testing::Test {
  protected:
    void SetUp() override {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        ASSERT_EQ(form.devicePixelRatio(), kRatio);
    }

    // The control as drawn on the screen, one image pixel per device pixel.
    QImage grab(std::string_view name) const {
        auto* control = form.findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        if (!control) return {};
        QImage image = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(image.devicePixelRatio(), kRatio) << name;
        return image;
    }

    TForm1 form;
};

QImage picture(const char* path) {
    return QImage(QString::fromLatin1(path)).convertToFormat(QImage::Format_RGB32);
}

// Outlines two pixels wide at 1x are four device pixels here, with the finer curves of the
// larger drawing rather than the 1x picture enlarged.
TEST_F(HighDensityWindow, ImagesShowTheTwiceSizePicturesPixelForPixel) {
    const struct {
        const char* name;
        const char* picture;
    } cases[] = {
        {"Image1", ":/images/frontplate@2x.png"},
        {"Image2", ":/images/logo@2x.png"},
    };
    for (const auto& c : cases) {
        const QImage expected = picture(c.picture);
        ASSERT_FALSE(expected.isNull()) << c.picture;
        EXPECT_EQ(grab(c.name).copy(expected.rect()), expected) << c.name;
    }
}

// The key's glyph is the larger one, centred on the face, its grey-violet ground transparent.
TEST_F(HighDensityWindow, KeysShowTheTwiceSizeGlyphsOnTheirFace) {
    const struct {
        const char* name;
        const char* glyph;
    } cases[] = {
        {"SpeedButton1", ":/images/key_down@2x.png"},
        {"SpeedButton2", ":/images/key_up@2x.png"},
    };
    const QRgb face = TSpeedButton::faceColor().rgb();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage glyph = picture(c.glyph);
        const QImage key = grab(c.name);
        ASSERT_FALSE(glyph.isNull());
        const QSize margin = (key.size() - glyph.size()) / 2;
        const QPoint offset(margin.width(), margin.height());
        int mismatches = 0;
        for (int y = 0; y < glyph.height(); ++y)
            for (int x = 0; x < glyph.width(); ++x) {
                const QRgb drawn = glyph.pixel(x, y);
                const QRgb expected = drawn == kPlate ? face : drawn;
                mismatches += key.pixel(offset + QPoint(x, y)) != expected;
            }
        EXPECT_EQ(mismatches, 0) << "glyph at " << offset.x() << "," << offset.y();
    }
}

// Each look of the LED is its cell of the sheet drawn at twice the size, pixel for pixel, with
// the key colour showing the parent's background, in the LED's same 12 x 13.
TEST(HighDensityLED, ShowsTheTwiceSizeSheetsCellOfEachLook) {
    const struct {
        bool enabled;
        bool lit;
        TLEDColor color;
    } cases[] = {
        {true, false, lcRed},  {true, true, lcRed},     {true, false, lcGreen},
        {true, true, lcGreen}, {true, false, lcYellow}, {true, true, lcYellow},
        {false, false, lcRed}, {false, true, lcGreen},  {false, true, lcYellow},
    };
    const QImage sheet = picture(":/LED_PICS@2x");
    ASSERT_FALSE(sheet.isNull());
    const QRgb key = sheet.pixel(0, sheet.height() - 1);
    const QSize cell = QSize(kLedSheet.cellWidth, kLedSheet.cellHeight) * kRatio;
    QWidget parent;
    QPalette palette = parent.palette();
    palette.setColor(parent.backgroundRole(), QColor(kPlate));
    parent.setPalette(palette);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "enabled " << c.enabled << ", lit " << c.lit << ", colour " << c.color);
        TLED led(&parent);
        led.setLit(c.lit);
        led.setColor(c.color);
        led.setEnabled(c.enabled);
        EXPECT_EQ(led.size(), QSize(kLedSheet.cellWidth, kLedSheet.cellHeight));
        const QImage shown = led.grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), cell);
        const int column = c.enabled && c.lit ? kLedSheet.litColumn : kLedSheet.unlitColumn;
        const int row = c.enabled ? static_cast<int>(c.color) : kLedSheet.disabledRow;
        const QPoint origin(column * cell.width(), row * cell.height());
        int mismatches = 0;
        for (int y = 0; y < cell.height(); ++y)
            for (int x = 0; x < cell.width(); ++x) {
                const QRgb drawn = sheet.pixel(origin + QPoint(x, y));
                mismatches += shown.pixel(x, y) != (drawn == key ? kPlate : drawn);
            }
        EXPECT_EQ(mismatches, 0);
    }
}

}  // namespace
}  // namespace talmun
