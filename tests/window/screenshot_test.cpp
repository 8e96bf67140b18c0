#include <QDir>
#include <QImage>
#include <QTest>
#include <QWindow>

#include "window_fixture.h"

namespace talmun {
namespace {

// The window as a user sees it after start-up, for the project's README. The picture always
// goes to the build directory, and also to the file that TALMUN_SCREENSHOT names, if set.
using Screenshot = WindowTest;

TEST_F(Screenshot, WriteReadmeScreenshot) {
    form.activateWindow();
    (void)QTest::qWaitForWindowActive(&form);  // the slider shows its focus as in the program
    const QImage image = grabWindow();
    ASSERT_EQ(image.size(), QSize(640, 480));

    QStringList targets{QDir(TALMUN_SCREENSHOT_DIR).filePath("screenshot.png")};
    const QString requested = qEnvironmentVariable("TALMUN_SCREENSHOT");
    if (!requested.isEmpty()) targets << requested;
    for (const QString& target : targets) {
        ASSERT_TRUE(image.save(target, "PNG")) << target.toStdString();
        const QImage written(target);
        EXPECT_EQ(written.size(), QSize(640, 480)) << target.toStdString();
        EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32),
                  image.convertToFormat(QImage::Format_RGB32))
            << target.toStdString();
    }
}

}  // namespace
}  // namespace talmun
