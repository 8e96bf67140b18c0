#pragma once

#include <QColor>
#include <QPixmap>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <array>

#include "display_model.h"
#include "lcd_geometry.h"

namespace talmun {

// A seven-segment display control: a row of digit cells showing `Value`, lit segments in
// `OnColor`, unlit ones in `OffColor`, on a background of `Color`. Which texts it accepts and
// how it splits them into cells and decimal points is the display model's business; this
// control only paints what the model says and reports clicks.
//
// The display model lays out four cells. With another `DigitNum` the cells are still filled
// right-aligned from those four: extra cells on the left stay dark, and with fewer cells the
// leftmost of the four are cut off. The simulator always uses four.
class TLCD99 : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int DigitNum READ DigitNum WRITE setDigitNum)
    Q_PROPERTY(int DigitSpacing READ DigitSpacing WRITE setDigitSpacing)
    Q_PROPERTY(int SegmentSize READ SegmentSize WRITE setSegmentSize)
    Q_PROPERTY(int GapX READ GapX WRITE setGapX)
    Q_PROPERTY(int GapY READ GapY WRITE setGapY)
    Q_PROPERTY(int DotSpacing READ DotSpacing WRITE setDotSpacing)
    Q_PROPERTY(bool DotDisplay READ DotDisplay WRITE setDotDisplay)
    Q_PROPERTY(QColor OnColor READ OnColor WRITE setOnColor)
    Q_PROPERTY(QColor OffColor READ OffColor WRITE setOffColor)
    Q_PROPERTY(QColor Color READ Color WRITE setColor)
    Q_PROPERTY(QString Value READ Value WRITE setValue)

  public:
    explicit TLCD99(QWidget* parent = nullptr);

    int DigitNum() const { return digitNum_; }
    void setDigitNum(int digitNum);
    int DigitSpacing() const { return digitSpacing_; }
    void setDigitSpacing(int spacing);
    int SegmentSize() const { return segmentSize_; }
    void setSegmentSize(int size);
    int GapX() const { return gapX_; }
    void setGapX(int gap);
    int GapY() const { return gapY_; }
    void setGapY(int gap);

    // The dot-matrix style is only remembered: the control always draws segments.
    int DotSpacing() const { return dotSpacing_; }
    void setDotSpacing(int spacing);
    bool DotDisplay() const { return dotDisplay_; }
    void setDotDisplay(bool dotDisplay);

    QColor OnColor() const { return onColor_; }
    void setOnColor(const QColor& color);
    QColor OffColor() const { return offColor_; }
    void setOffColor(const QColor& color);
    QColor Color() const { return color_; }
    void setColor(const QColor& color);

    // The accepted form of the last assigned text (upper-cased, final "." dropped, empty when
    // it held a character the display does not show). Assigning a text repaints later, at the
    // next paint request, and only when the shown value changes.
    QString Value() const;
    void setValue(const QString& value);

    // Where the parts of the display lie at the control's current size and settings, in
    // logical pixels; `segment` is one of kSegA..kSegG.
    QRectF cellRect(int cell) const;
    QPolygonF segmentShape(int cell, Segment segment) const;
    QRectF pointRect(int cell) const;
    std::array<QRectF, 2> colonRects(int cell) const;

    QSize sizeHint() const override;

  Q_SIGNALS:
    // The left button was pressed on the control and released inside it. The second press of
    // a double click does not click again.
    void OnClick();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    LcdGeometry lcdGeometry() const;
    LcdCell shownCell(int cell) const;
    void drawDisplay(QPainter& painter) const;
    void drawCell(QPainter& painter, const LcdGeometry& geometry, int cell) const;
    void changed();

    template <typename T>
    void assign(T& member, const T& value) {
        if (member == value) return;
        member = value;
        changed();
    }

    int digitNum_ = kLcdDigits;
    int digitSpacing_ = 10;
    int segmentSize_ = 4;
    int gapX_ = 2;
    int gapY_ = 2;
    int dotSpacing_ = 10;
    bool dotDisplay_ = false;
    QColor onColor_{255, 0, 0};
    QColor offColor_{64, 0, 0};
    QColor color_{Qt::black};
    LcdModel model_;
    bool pressed_ = false;
    QPixmap cache_;
};

}  // namespace talmun
