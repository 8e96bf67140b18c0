#pragma once

#include <QMainWindow>
#include <QTimer>
#include <QTranslator>
#include <functional>
#include <optional>
#include <vector>

#include "announcements.h"
#include "trainer_settings.h"
#include "view_model.h"

class QAction;
class QActionGroup;
class QMenu;

namespace talmun {

class Session;
class TForm1;
class TSidePanel;
class TAnnouncer;

// The trainer's window: the device's form as it is, with a menu bar above it and the side
// panel beside it, both drawn from the trainer's view of the session. Every change of the
// device goes through the session, by the form's controls, a script or an exercise's start;
// the window shows what it changed and tells a screen reader as the trainer words it.
class TTrainerWindow : public QMainWindow {
    Q_OBJECT

  public:
    // `session` is started already and outlives the window; `offset` moves the window's
    // first place right and down, apart from another simulator's.
    TTrainerWindow(Session& session, TrainerSettings settings, int offset = 0,
                   QWidget* parent = nullptr);
    ~TTrainerWindow() override;

    TForm1& form() { return *form_; }
    TSidePanel& sidePanel() { return *side_; }
    const TrainerSettings& settings() const { return settings_; }
    // A menu's entry by its text's id ("window.reset"), for tests and the help.
    QAction* action(std::string_view id) const;

    void setLanguage(Language language);
    // A message in the status bar, also said to a screen reader.
    void tell(const QString& message);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

  private:
    struct Command;
    void createMenus();
    void retranslate();
    void translateQt(Language language);
    void placeOnScreen();
    void fitOnScreen();
    QSize firstSize() const;
    int frameAllowance() const;

    // After the device changed: the side panel, the exercise, and what is said.
    void deviceChanged();
    std::string focusedControl() const;
    void announce(const std::vector<Announcement>& items);
    void showExercise();

    // The menus' commands.
    void openScript();
    void saveScript();
    void openExerciseFile();
    void openBuiltin(const QString& id);
    void closeExercise();
    void copySessionCode();
    void enterSessionCode();
    void resetDevice();
    void chooseSize(int percent);
    void showPanel(bool shown);
    void showHelp();
    // The tutor: the next step said, or the way shown a step at a time.
    void nextStep();
    void showMeHow();
    void takeMeThere(int position);
    bool tutorStep(bool play);
    void showAbout();

    bool confirmExerciseStart();
    void remember();
    QString text(std::string_view id) const;

    Session& session_;
    TrainerSettings settings_;
    int offset_ = 0;
    bool placed_ = false;
    bool framed_ = false;  // fitted again once the frame was known
    TForm1* form_ = nullptr;
    TSidePanel* side_ = nullptr;
    TAnnouncer* announcer_ = nullptr;
    bool solvedSaid_ = false;

    std::vector<std::pair<std::string_view, QAction*>> actions_;
    std::vector<std::pair<std::string_view, QMenu*>> menus_;
    QMenu* exercises_ = nullptr;
    QActionGroup* languages_ = nullptr;
    QActionGroup* sizes_ = nullptr;

    // Items said once a run of changes settles: the last replaces the one before.
    QTranslator qtTexts_;
    QTimer showing_;  // the tutor's steps while it shows the way
    QTimer settle_;
    std::optional<Announcement> settling_;
};

}  // namespace talmun
