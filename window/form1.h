#pragma once

#include <QWidget>
#include <memory>

#include "session.h"
#include "simulator.h"
#include "texts.h"

class QLabel;
class QPlainTextEdit;

namespace talmun {

class TLED;
class TLCD99;
class TSpeedButton;
class TClickLabel;
class TTrackBar;
enum class Event;

// Where the form stands: as a window of its own, the device alone, or inside the trainer's
// window with the trainer round it.
enum class FormPlace { window, embedded };

// The simulator's form: the front plate with its display, LEDs, unit label and keys, the
// slider, the introduction and the description panel. It holds no device logic: its handlers
// pass the events to the training session, and it shows the device as the session holds it.
class TForm1 : public QWidget {
    Q_OBJECT

  public:
    // A window of its own, with a session of its own, started at once.
    explicit TForm1(QWidget* parent = nullptr);
    // The form of `session`, which outlives it; a session not started yet is started as the
    // form is made, one that was is shown as it stands.
    TForm1(Session& session, FormPlace place, QWidget* parent = nullptr);
    ~TForm1() override;

    const Simulator& simulator() const { return session_.device().simulator; }
    Session& session() { return session_; }

    // The form's texts, hints and description in `language`.
    void setLanguage(Language language);
    Language language() const { return language_; }
    // An event as the user's, played by the trainer round the form (the tutor's way): the
    // slider's at `slider`.
    void applyEvent(Event event, std::optional<int> slider = std::nullopt);
    // A window of its own opens this far right and down from its designed place, apart from
    // another simulator's.
    void placeApart(int offset);
    // Shows the device as the session holds it now: after a start, a restore or a script's
    // steps played by the trainer round the form.
    void showSession();

    // The controls, by their names.
    TLED* LED1 = nullptr;
    TLED* LED2 = nullptr;
    TClickLabel* Label2 = nullptr;
    TSpeedButton* SpeedButton1 = nullptr;
    TSpeedButton* SpeedButton2 = nullptr;
    TLCD99* LCD991 = nullptr;
    TTrackBar* TrackBar1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;

  signals:
    // An event of the user's was applied to the session, with what it changed.
    void OnDeviceEvent(talmun::Event event, talmun::Changes changes);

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
    TForm1(std::unique_ptr<Session> own, Session* shared, FormPlace place, QWidget* parent);
    void apply(Event event);
    void showTexts();
    void placeOnScreen();
    bool placedWithFrame_ = false;  // placed again once its frame was known
    int offset_ = 0;
    void createControls();
    QWidget* createControl(const struct ControlLayout& layout);
    void bindControls();
    void connectHandlers();
    using Handler = void (TForm1::*)();
    static Handler handlerOf(Event event);

    void setMemo1Text(const std::string& text);
    void setLabel2Caption(const std::string& text);
    // The names, descriptions and values a screen reader gets, from the trainer's view.
    void showAccessibleTexts(const struct PanelView& panel);

    std::unique_ptr<Session> ownSession_;  // a window of its own only
    Session& session_;
    FormPlace place_;
    Language language_ = Language::german;
};

}  // namespace talmun
