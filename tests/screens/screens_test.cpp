#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>

#include "application_setup.h"
#include "form1.h"

namespace talmun {
namespace {

struct ScreenCase {
    const char* what;
    int width, height;    // in the screen's own pixels
    int dpi;              // 96 is 100 %
    qreal ratio;          // the scale factor the window gets
    QPoint position;      // where the window starts, in the desktop's scaled pixels
    bool framed = false;  // whether the platform draws a frame round the window
};

const ScreenCase kScreens[] = {
    {"1024 x 768 at 100 %", 1024, 768, 96, 1.0, {232, 95}},
    {"1280 x 1024 at 125 %, rounded down", 1280, 1024, 120, 1.0, {232, 95}},
    {"1920 x 1200 at 150 %, rounded up", 1920, 1200, 144, 2.0, {232, 95}},
    {"1920 x 1080 at 150 %, lifted", 1920, 1080, 144, 2.0, {232, 60}},
    {"1280 x 1024 at 200 %, moved left and up", 1280, 1024, 192, 2.0, {0, 32}},
    {"800 x 600 at 100 %, moved left", 800, 600, 96, 1.0, {160, 95}},
    // The frame (a pixel each side on this platform) is known once the window is shown.
    {"1024 x 768 at 100 %, framed", 1024, 768, 96, 1.0, {232, 95}, true},
    {"1300 x 1024 at 200 %, framed, moved left and up", 1300, 1024, 192, 2.0, {8, 30}, true},
    {"1920 x 1080 at 150 %, framed, lifted", 1920, 1080, 144, 2.0, {232, 58}, true},
};

void PrintTo(const ScreenCase& c, std::ostream* out) {
    *out << c.what;
}

// The off-screen platform with one screen as the case describes it, with window frames or
// without, written into `folder`.
std::string screenConfiguration(const ScreenCase& c, const QTemporaryDir& folder) {
    const std::string path = folder.filePath("screen.json").toStdString();
    std::ofstream(path) << R"({"windowFrameMargins": )" << (c.framed ? "true" : "false")
                        << R"(, "screens": [{"name": "screen", )"
                        << R"("x": 0, "y": 0, "width": )" << c.width << R"(, "height": )"
                        << c.height << R"(, "logicalDpi": )" << c.dpi
                        << R"(, "logicalBaseDpi": 96}]})";
    return path;
}

// Each case opens an application of its own on its own screen, set up as the program does.
// Its screen's file lies in a folder of its own: the tests of a case run side by side.
class WindowOnScreen : public testing::TestWithParam<ScreenCase> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid()) << folder_.errorString().toStdString();
        configuration_ = screenConfiguration(GetParam(), folder_);
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + configuration_.c_str());
        prepareApplication();
        application_ = std::make_unique<QApplication>(argc_, argv_);
        setUpApplication();
        form_ = std::make_unique<TForm1>();
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    }
    void TearDown() override {
        form_.reset();
        application_.reset();
    }

    std::unique_ptr<TForm1> form_;

  private:
    int argc_ = 1;
    char name_[20] = "talmun-test-screens";
    char* argv_[2] = {name_, nullptr};
    QTemporaryDir folder_;
    std::string configuration_;
    std::unique_ptr<QApplication> application_;
};

// Whole-number scale factors only: the pictures scale by whole pixels and stay crisp.
TEST_P(WindowOnScreen, ScalesByAWholeNumber) {
    EXPECT_EQ(form_->devicePixelRatio(), GetParam().ratio);
    EXPECT_EQ(form_->size(), QSize(640, 480));
    const QImage image = form_->grab().toImage();
    EXPECT_EQ(image.size(), QSize(640, 480) * GetParam().ratio);
}

// At its designed place where that fits; else moved just far enough to lie on the screen.
TEST_P(WindowOnScreen, StartsWithinTheScreensAvailableArea) {
    const QRect area = form_->screen()->availableGeometry();
    EXPECT_TRUE(area.contains(form_->frameGeometry()))
        << "window at " << form_->frameGeometry().x() << "," << form_->frameGeometry().y();
    EXPECT_EQ(form_->frameGeometry().topLeft(), GetParam().position);
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowOnScreen, testing::ValuesIn(kScreens));

}  // namespace
}  // namespace talmun
