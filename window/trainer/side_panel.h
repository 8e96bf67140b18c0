#pragma once

#include <QScrollArea>
#include <vector>

#include "exercise_run.h"
#include "texts.h"
#include "view_model.h"

class QLabel;
class QPushButton;
class QTableWidget;
class QVBoxLayout;

namespace talmun {

class TSwitchDiagram;

// What the exercise part of the side panel shows: the open exercise's texts and goals, or
// nothing open.
struct ExerciseShown {
    const Exercise* exercise = nullptr;
    std::vector<GoalState> goals;
    bool solved = false;
};

// The trainer beside the device: the device's state, the open exercise with its task, hint
// and goals, the switching diagrams and the menu map, each drawn from the trainer's view.
class TSidePanel : public QScrollArea {
    Q_OBJECT

  public:
    explicit TSidePanel(QWidget* parent = nullptr);

    void showView(const View& view);
    void showExercise(const ExerciseShown& shown, Language language);
    // What the tutor says: the next step, what is left, how it was solved.
    void showTutor(const QString& text);

  signals:
    void OnShowMe();
    void OnNextStep();
    // A row of the menu map activated (a double click, or Enter on it): its parameter is to
    // be set to a typed value.
    void OnTakeMeThere(int position);

  public:
    // As wide as the whole panel, which it may be narrower than on a small screen.
    QSize sizeHint() const override;

  private:
    QLabel* heading(QVBoxLayout* layout);
    void showMenuMap(const MenuMapView& map);

    int fullWidth_ = 0;
    QLabel* statusHeading_ = nullptr;
    QLabel* status_ = nullptr;

    QLabel* exerciseHeading_ = nullptr;
    QLabel* exerciseTitle_ = nullptr;
    QLabel* task_ = nullptr;
    QPushButton* hintButton_ = nullptr;
    QLabel* hint_ = nullptr;
    QLabel* goals_ = nullptr;
    QLabel* verdict_ = nullptr;
    QPushButton* showMe_ = nullptr;
    QPushButton* nextStep_ = nullptr;
    QLabel* tutor_ = nullptr;

    QLabel* diagramsHeading_ = nullptr;
    std::vector<TSwitchDiagram*> diagrams_;

    QLabel* mapHeading_ = nullptr;
    QLabel* mapCaption_ = nullptr;
    QTableWidget* map_ = nullptr;
};

}  // namespace talmun
