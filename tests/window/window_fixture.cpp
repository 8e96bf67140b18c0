/*
 * Implements the WindowTest helpers. SetUp shows the form and waits until it is exposed. The mouse
 * helpers send events to the form's native window at points mapped into form coordinates, so Qt
 * itself finds the control under the pointer. control looks up controls by object name, and
 * display and grabWindow read the display's text and the drawn window.
 */
#include "window_fixture.h"

#include <QTest>
#include <QWindow>

#include "lcd99.h"

namespace talmun {

void WindowTest::SetUp() {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Every mouse helper passes windowHandle() to QTest, so the test stops here rather than
    // sending events to a null window.
    ASSERT_NE(form.windowHandle(), nullptr);
}

QWidget* WindowTest::control(std::string_view name) const {
    // Only controls placed directly on the form are found; a widget nested inside another control
    // gives null and a failure.
    auto* found = form.findChild<QWidget*>(
        QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())),
        Qt::FindDirectChildrenOnly);
    EXPECT_NE(found, nullptr) << "no control " << name;
    return found;
}

QPoint WindowTest::inWindow(const QWidget* control) const {
    return inWindow(control, control->rect().center());
}

QPoint WindowTest::inWindow(const QWidget* control, QPoint local) const {
    return control->mapTo(&form, local);
}

void WindowTest::click(const QWidget* control) {
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow(control));
}

void WindowTest::doubleClick(const QWidget* control) {
    QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow(control));
}

void WindowTest::press(QPoint inWindow) {
    QTest::mousePress(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow);
}

void WindowTest::moveTo(QPoint inWindow) {
    QTest::mouseMove(form.windowHandle(), inWindow);
}

void WindowTest::release(QPoint inWindow) {
    QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow);
}

QString WindowTest::display() const {
    return form.LCD991->Value();
}

QImage WindowTest::grabWindow() {
    QImage image = form.grab().toImage();
    // A scaled screen would give more image pixels than window pixels, which breaks
    // pixel-for-pixel comparisons.
    EXPECT_EQ(image.devicePixelRatio(), 1.0);
    return image;
}

}  // namespace talmun
