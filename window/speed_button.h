#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <QTimer>

namespace talmun {

// A key of the device: a raised square face with a glyph centred on it, pressed in while the
// mouse button is held on it. It clicks when the left button is released over it after being
// pressed on it; moving off cancels; holding the mouse button does not repeat; each press of a
// double click is a click of its own. Held by a finger or a pen, it repeats its click on the
// device's schedule (key_repeat.h) while the finger is on it, the first repeat being the
// press's click, and the release then clicks no more. The glyph's bottom-left pixel colour is
// transparent.
class TSpeedButton : public QAbstractButton {
    Q_OBJECT

  public:
    explicit TSpeedButton(QWidget* parent = nullptr);

    void setGlyph(const QImage& glyph);

    static QColor faceColor();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void repeat();

    QPixmap glyph_;
    QTimer repeatTimer_;
    int repeats_ = 0;
    bool stepped_ = false;  // this press has clicked by repeating
};

}  // namespace talmun
