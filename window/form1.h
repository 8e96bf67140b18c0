#pragma once

#include <QWidget>
#include <memory>

#include "front_panel.h"
#include "panel.h"
#include "simulator.h"

class QLabel;
class QPlainTextEdit;

namespace talmun {

class TLED;
class TLCD99;
class TSpeedButton;
class TClickLabel;
class TTrackBar;
enum class Event;

// The simulator's one window: the front plate with its display, LEDs, unit label and keys,
// the slider, the introduction and the description panel. It holds no device logic: its
// handlers pass the events to the simulator core, and it shows what the core writes to it
// through the Panel.
class TForm1 : public QWidget, private Panel {
    Q_OBJECT

  public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    const Simulator& simulator() const { return *simulator_; }

    // The controls, by their names.
    TLED* LED1 = nullptr;
    TLED* LED2 = nullptr;
    TClickLabel* Label2 = nullptr;
    TSpeedButton* SpeedButton1 = nullptr;
    TSpeedButton* SpeedButton2 = nullptr;
    TLCD99* LCD991 = nullptr;
    TTrackBar* TrackBar1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;

  public slots:
    void FormCreate();
    void TrackBar1Change();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void LCD991Click();
    void Label2Click();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void placeOnScreen();
    bool placedWithFrame_ = false;  // placed again once its frame was known
    void createControls();
    QWidget* createControl(const struct ControlLayout& layout);
    void bindControls();
    void connectHandlers();
    using Handler = void (TForm1::*)();
    static Handler handlerOf(Event event);

    // Panel
    void setLCD991Value(const std::string& text) override;
    void setLED1Lit(bool lit) override;
    void setLED2Lit(bool lit) override;
    void setMemo1Text(const std::string& text) override;
    void setLabel2Caption(const std::string& text) override;
    int TrackBar1Position() const override;

    // The names, descriptions and values a screen reader gets, from the trainer's view of the
    // core and of what the controls were given.
    void showAccessibleTexts();
    FrontPanel shown_;

    std::unique_ptr<Simulator> simulator_;
};

}  // namespace talmun
