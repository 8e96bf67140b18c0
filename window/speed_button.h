#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace talmun {

// A key of the device: a raised square face with a glyph centred on it, pressed in while the
// mouse button is held on it. It clicks when the left button is released over it after being
// pressed on it; moving off cancels; holding does not repeat; each press of a double click
// is a click of its own. The glyph's bottom-left pixel colour is transparent.
class TSpeedButton : public QAbstractButton {
    Q_OBJECT

  public:
    explicit TSpeedButton(QWidget* parent = nullptr);

    void setGlyph(const QImage& glyph);

    static QColor faceColor();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap glyph_;
};

}  // namespace talmun
