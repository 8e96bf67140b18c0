#pragma once

#include <QImage>
#include <QList>
#include <QWidget>

#include "panel_settings.h"

class QPainter;

namespace talmun {

// The colours of an indicator LED; the ordinal is the row of its cells in the sprite sheet.
enum TLEDColor { lcRed = 0, lcGreen = 1, lcYellow = 2 };

class TLED;

// The one sprite sheet that every LED draws from, shared for as long as any LED exists.
class TLEDBitmap {
  public:
    TLEDBitmap();

    // The sheet drawn at the scale (1 or 2), its cells that many times 12 x 13 pixels.
    const QImage& sheet(int scale) const;

    QImage Bitmap;            // 2 columns (unlit, lit) x 4 rows (red, green, yellow, disabled)
    QImage Bitmap2x;          // the same sheet drawn at twice the size, for denser screens
    QList<TLED*> LEDList;     // every LED that exists, not owned
    QRgb TransparentColor{};  // the key colour, replaced by the parent's background when drawn
};

// Exists exactly while at least one LED does: made with the first, freed with the last.
extern TLEDBitmap* LEDBitmap;

// A round indicator LED of fixed size 12 x 13: lit or unlit, red, green or yellow, and only
// its empty bezel while disabled. On a screen that shows the pictures drawn at twice the size,
// it shows the sheet drawn at that size, in the same 12 x 13. It paints as if on its parent's
// surface: around the round LED the parent's background colour shows, not whatever lies
// beneath the LED.
class TLED : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool Lit READ Lit WRITE setLit)
    Q_PROPERTY(talmun::TLEDColor Color READ Color WRITE setColor)

  public:
    static constexpr int kWidth = kLedSheet.cellWidth;
    static constexpr int kHeight = kLedSheet.cellHeight;

    explicit TLED(QWidget* parent);
    ~TLED() override;

    bool Lit() const { return lit_; }
    void setLit(bool lit);

    TLEDColor Color() const { return color_; }
    void setColor(TLEDColor color);

  signals:
    // Raised after Lit or Color has changed and whenever the enabled state changes.
    void OnChangeState(talmun::TLED* Sender);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

    // Draws the current look: the sheet's cell for (enabled, Lit, Color) on the parent's colour.
    virtual void DrawLED(QPainter& painter);

  private:
    void showChangedLook();
    QImage currentCell() const;
    QColor parentBackground() const;

    bool lit_ = false;
    TLEDColor color_ = lcRed;
};

}  // namespace talmun
