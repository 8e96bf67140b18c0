#pragma once

#include <QLabel>

namespace talmun {

// A label that clicks when the left button is released inside it, after each press.
class TClickLabel : public QLabel {
    Q_OBJECT

  public:
    using QLabel::QLabel;

  signals:
    void OnClick();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // A label with the focus would lay its text out for selecting and draw it another way, a
    // pixel off; this one keeps drawing it as without the focus.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    bool pressed_ = false;
};

}  // namespace talmun
