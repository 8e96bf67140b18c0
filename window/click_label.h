#pragma once

#include <QLabel>

namespace talmun {

// A label that clicks when the left button is released inside it. The second press of a
// double click is taken as a double click, for which nothing happens: a double click is one
// click.
class TClickLabel : public QLabel {
    Q_OBJECT

  public:
    using QLabel::QLabel;

  signals:
    void OnClick();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool pressed_ = false;
};

}  // namespace talmun
