/*
 * Builds the trainer's main window: the embedded device form on the left, the side panel on the
 * right, menus built from a command table, and a status bar. Every device event reaches
 * deviceChanged, which refreshes the panel and the exercise state and passes the session's
 * announcements on; those marked to settle wait on a single-shot timer and are dropped when newer
 * ones come. The tutor's steps and the take-me-there values are played through the form, so each
 * is an event of the session. Settings live in settings_ and are written back by remember on close
 * or a size change. The window's place is fitted at its first show and once more when the frame's
 * size is known.
 */
#include "trainer_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <cmath>

#include "announcer.h"
#include "builtin_exercises.h"
#include "control_layout.h"
#include "exercise.h"
#include "face_text_fill.h"
#include "face_texts.h"
#include "form1.h"
#include "help_view.h"
#include "input_limits.h"
#include "qt_text.h"
#include "screen_place.h"
#include "session.h"
#include "side_panel.h"
#include "speed_button.h"
#include "take_to.h"
#include "text_file.h"
#include "tutor.h"

#ifndef TALMUN_VERSION
#error "TALMUN_VERSION (the project's version) must be defined by the build"
#endif

namespace talmun {

namespace {

// The folder the About box names as holding the licences.
constexpr const char* kLicenceFolder = "/usr/share/doc/talmun-simulator";
constexpr int kMessageMilliseconds = 8000;  // how long the status bar shows a message
// How long the tutor draws a key pressed before it is taken.
constexpr int kKeyShownPressedMilliseconds = 350;
constexpr int kFirstHeight = 760;  // logical pixels, before the screen's limit
// What a window manager's frame and title bar may take, in the screen's pixels, while it has
// not said: some never tell Qt, and a window placed without them would reach below the screen.
constexpr int kFrameAllowancePixels = 40;

// A built-in exercise's title in `language`, read from its text.
std::string builtinTitle(const BuiltinExercise& builtin, Language language) {
    // An exercise whose text does not read falls back to its id as the title, so the menu entry
    // still has a text.
    const ExerciseReading reading = readExercise(builtin.text);
    return reading.exercise ? inLanguage(reading.exercise->title, language)
                            : std::string(builtin.id);
}

// For the help page built as HTML: each text from the tables is escaped so that a < or & in it
// shows as written.
QString escaped(const std::string& text) {
    return qtext(text).toHtmlEscaped();
}

}  // namespace

// A command of the menus: the menu it stands in, its text's id, its key and what it does.
struct TTrainerWindow::Command {
    std::string_view menu;
    std::string_view id;
    QKeySequence key;
    // The slot to run; nullptr stands for quit, which createMenus connects to close instead.
    void (TTrainerWindow::*run)();
    // A separator is put in the menu above this command.
    bool separatorBefore = false;
};

TTrainerWindow::TTrainerWindow(Session& session, TrainerSettings settings, int offset,
                               QWidget* parent)
    : QMainWindow(parent), session_(session), settings_(std::move(settings)), offset_(offset) {
    setObjectName("TrainerWindow");
    setWindowTitle(qtext(kWindowCaption));
    // With no language saved, the session's current one is taken and kept in settings_, so it is
    // what the next start saves.
    if (!settings_.language) settings_.language = session_.language();
    session_.setLanguage(*settings_.language);

    auto* centre = new QWidget(this);
    auto* row = new QHBoxLayout(centre);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    form_ = new TForm1(session_, FormPlace::embedded, centre);
    form_->setLanguage(session_.language());
    // The form keeps its own size at the top left; the stretch of 1 gives all extra width to the
    // side panel.
    row->addWidget(form_, 0, Qt::AlignTop | Qt::AlignLeft);
    side_ = new TSidePanel(centre);
    row->addWidget(side_, 1);
    setCentralWidget(centre);
    announcer_ = new TAnnouncer(this);

    // Menus come before retranslate, which sets their texts, and read the panel's saved state for
    // their check mark.
    createMenus();
    side_->setVisible(settings_.panelShown);
    statusBar()->setSizeGripEnabled(false);

    connect(side_, &TSidePanel::OnNextStep, this, &TTrainerWindow::nextStep);
    connect(side_, &TSidePanel::OnShowMe, this, &TTrainerWindow::showMeHow);
    connect(side_, &TSidePanel::OnTakeMeThere, this, &TTrainerWindow::takeMeThere);
    // The show-me timer plays one tutor step per tick and stops itself when tutorStep reports
    // nothing more to play.
    showing_.setInterval(kTutorStepMilliseconds);
    connect(&showing_, &QTimer::timeout, this, [this] {
        if (!tutorStep(true)) showing_.stop();
    });
    // Every device event, whatever it changed, refreshes the whole window's view.
    connect(form_, &TForm1::OnDeviceEvent, this, [this](Event, Changes) { deviceChanged(); });
    // Single-shot: only the last announcement waiting to settle is spoken, kSettleMilliseconds
    // after it came, and it is reset afterwards so it is said once.
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMilliseconds);
    connect(&settle_, &QTimer::timeout, this, [this] {
        if (settling_)
            announcer_->announce(qtext(settling_->text),
                                 settling_->politeness == Politeness::assertive);
        settling_.reset();
    });

    // Texts first, then the device's view, so the panel's first content is already in the chosen
    // language.
    retranslate();
    deviceChanged();
    // The first size is set even when a geometry is saved; restoreGeometry then overrides it.
    resize(firstSize());
    if (!settings_.geometry.isEmpty()) restoreGeometry(settings_.geometry);
    // A nonzero offset places the window anew even over a saved geometry, keeping it apart from
    // another simulator's window.
    if (offset_ != 0 || settings_.geometry.isEmpty()) placeOnScreen();
}

TTrainerWindow::~TTrainerWindow() = default;

// As wide as the form and the side panel, and tall enough to show much of the panel, as far
// as the screen has room.
QSize TTrainerWindow::firstSize() const {
    // Example: a hint of 900×600 becomes 900×760; with 1366×728 available and a frame of 0×40 it
    // is bounded to 900×688, then raised to the minimum size hint wherever that is larger.
    QSize size = sizeHint();
    size.setHeight(std::max(size.height(), kFirstHeight));
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        const QSize frame = outerSize(*this, frameAllowance()) - this->size();
        size = size.boundedTo(area.size() - frame).expandedTo(minimumSizeHint());
    }
    return size;
}

// The frame's allowance in the window's own pixels, which a scale factor makes larger.
int TTrainerWindow::frameAllowance() const {
    // Example: 40 screen pixels at a ratio of 1.5 give ceil(26.67) = 27 logical pixels.
    return static_cast<int>(std::ceil(kFrameAllowancePixels / devicePixelRatioF()));
}

QString TTrainerWindow::text(std::string_view id) const {
    return qtext(faceTextOf(id, session_.language()));
}

QAction* TTrainerWindow::action(std::string_view id) const {
    // A linear search over the ids added in createMenus; an id never added gives nullptr, which
    // callers such as showExercise dereference, so only those ids may be asked for.
    for (const auto& [name, action] : actions_) {
        if (name == id) return action;
    }
    return nullptr;
}

void TTrainerWindow::createMenus() {
    static const Command kCommands[] = {
        {"window.menu.file", "window.script.open", QKeySequence::Open, &TTrainerWindow::openScript},
        {"window.menu.file", "window.script.save", QKeySequence::Save, &TTrainerWindow::saveScript},
        {"window.menu.file", "window.exercise.open", {}, &TTrainerWindow::openExerciseFile, true},
        {"window.menu.file", "window.exercise.close", {}, &TTrainerWindow::closeExercise},
        {"window.menu.file", "window.session.copy", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
         &TTrainerWindow::copySessionCode, true},
        {"window.menu.file", "window.session.open", QKeySequence(Qt::CTRL | Qt::Key_L),
         &TTrainerWindow::enterSessionCode},
        {"window.menu.file", "window.reset", {}, &TTrainerWindow::resetDevice, true},
        {"window.menu.file", "window.quit", QKeySequence::Quit, nullptr, true},
        {"window.menu.help", "window.help", QKeySequence::HelpContents, &TTrainerWindow::showHelp},
        {"window.menu.help", "window.about", {}, &TTrainerWindow::showAbout},
    };
    // The three top menus are added first, in menu bar order; the view menu has no entries in the
    // table and is filled below.
    for (const std::string_view menu :
         {"window.menu.file", "window.menu.view", "window.menu.help"}) {
        menus_.push_back({menu, menuBar()->addMenu(QString())});
    }
    const auto menuOf = [this](std::string_view id) {
        for (const auto& [name, menu] : menus_) {
            if (name == id) return menu;
        }
        // nullptr for an unknown id; each menu id in kCommands is one of the three added above.
        return static_cast<QMenu*>(nullptr);
    };
    for (const Command& command : kCommands) {
        QMenu* menu = menuOf(command.menu);
        if (command.separatorBefore) menu->addSeparator();
        // The built-in exercises' submenu goes just before the open-exercise command, below that
        // command's separator.
        if (command.id == "window.exercise.open") {
            exercises_ = menu->addMenu(QString());
            // Kept in menus_ so that retranslate gives the submenu its title too.
            menus_.push_back({"window.exercises", exercises_});
        }
        // Texts stay empty here; retranslate fills them from each id.
        QAction* action = menu->addAction(QString());
        action->setShortcut(command.key);
        if (command.run != nullptr) {
            connect(action, &QAction::triggered, this, command.run);
        } else {
            connect(action, &QAction::triggered, this, &QWidget::close);
        }
        actions_.push_back({command.id, action});
    }
    // Each built-in's id rides in its action's data, which retranslate matches to set the title.
    for (const BuiltinExercise& builtin : builtinExercises()) {
        QAction* action = exercises_->addAction(QString());
        const QString id = qtext(builtin.id);
        action->setData(id);
        connect(action, &QAction::triggered, this, [this, id] { openBuiltin(id); });
    }

    QMenu* view = menuOf("window.menu.view");
    // The group makes the two language actions exclusive.
    languages_ = new QActionGroup(this);
    for (const auto& [language, id] : {std::pair{Language::german, "language.german"},
                                       std::pair{Language::english, "language.english"}}) {
        QAction* action = view->addAction(QString());
        action->setCheckable(true);
        action->setChecked(language == session_.language());
        languages_->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, language = language] { setLanguage(language); });
        actions_.push_back({id, action});
    }
    view->addSeparator();
    QMenu* sizes = view->addMenu(QString());
    menus_.push_back({"window.size", sizes});
    sizes_ = new QActionGroup(this);
    for (const int percent : kTrainerSizes) {
        QAction* action = sizes->addAction(QString());
        action->setCheckable(true);
        // The saved size is checked; the percent stored as data gives retranslate the number for
        // the label.
        action->setChecked(percent == settings_.sizePercent);
        action->setData(percent);
        sizes_->addAction(action);
        connect(action, &QAction::triggered, this, [this, percent] { chooseSize(percent); });
    }
    QAction* panel = view->addAction(QString());
    panel->setCheckable(true);
    panel->setChecked(settings_.panelShown);
    panel->setShortcut(QKeySequence(Qt::Key_F9));
    // The panel's visibility was already set in the constructor; this connection only follows
    // later toggles, from the menu or F9.
    connect(panel, &QAction::toggled, this, &TTrainerWindow::showPanel);
    actions_.push_back({"window.panel", panel});
}

// Every text of the menus and the side panel in the session's language.
void TTrainerWindow::retranslate() {
    const Language language = session_.language();
    for (const auto& [id, menu] : menus_) menu->setTitle(text(id));
    for (const auto& [id, action] : actions_) action->setText(text(id));
    // Each exercise action finds its built-in by the id in its data; a solved one gets the solved
    // title. The exercise text is read again for each match, at every retranslate.
    for (QAction* action : exercises_->actions()) {
        for (const BuiltinExercise& builtin : builtinExercises()) {
            if (qtext(builtin.id) != action->data().toString()) continue;
            const std::string title = builtinTitle(builtin, language);
            action->setText(
                settings_.solved.contains(qtext(builtin.id))
                    ? qtext(faceTextIn("exercise.solvedTitle", language, {{"title", title}}))
                    : qtext(title));
        }
    }
    for (QAction* action : sizes_->actions()) {
        action->setText(qtext(faceTextIn("window.size.percent", language,
                                         {{"percent", std::to_string(action->data().toInt())}})));
    }
    // The widget's locale follows the language, so that its child widgets format in it too.
    QWidget::setLocale(QLocale(language == Language::german ? QLocale::German : QLocale::English));
    translateQt(language);
}

// Qt's standard dialogs and buttons (a file to open, Close, Cancel) in the trainer's language,
// from Qt's own translations where they are installed; English where they are not.
void TTrainerWindow::translateQt(Language language) {
    // The old translator is removed first, so that a failed load leaves Qt's English rather than
    // the previous language.
    QCoreApplication::removeTranslator(&qtTexts_);
    const QLocale locale(language == Language::german ? QLocale::German : QLocale::English);
    if (qtTexts_.load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qtTexts_);
    }
}

void TTrainerWindow::setLanguage(Language language) {
    // Choosing the language already shown does nothing.
    if (language == session_.language()) return;
    session_.setLanguage(language);
    settings_.language = language;
    form_->setLanguage(language);
    // Each language action is checked exactly when it is the one for the new language.
    for (QAction* action : languages_->actions()) {
        action->setChecked(
            action ==
            this->action(language == Language::german ? "language.german" : "language.english"));
    }
    // retranslate first, then deviceChanged, so the panel and the announcements come in the new
    // language.
    retranslate();
    deviceChanged();
}

void TTrainerWindow::deviceChanged() {
    side_->showView(session_.view());
    showExercise();
    // Qt's bridge gives a screen reader the slider's number, not its value text.
    announce(session_.announcements(focusedControl(), SliderVoice::number));
}

// The device's control that has the keyboard focus, by its name; "" for none of them.
std::string TTrainerWindow::focusedControl() const {
    const QWidget* focus = QApplication::focusWidget();
    // Only direct children of the form count; a focus elsewhere, or inside a nested widget, gives
    // the empty name.
    if (focus == nullptr || focus->parentWidget() != form_) return "";
    return focus->objectName().toStdString();
}

void TTrainerWindow::announce(const std::vector<Announcement>& items) {
    // What waited to settle is older than what is said now.
    if (!items.empty()) {
        settle_.stop();
        settling_.reset();
    }
    for (const Announcement& item : items) {
        // atOnce items are spoken now; any other waits, and of several waiting items only the last
        // stays, the timer restarted for it.
        if (item.timing == Timing::atOnce) {
            announcer_->announce(qtext(item.text), item.politeness == Politeness::assertive);
        } else {
            settling_ = item;
            settle_.start();
        }
    }
}

void TTrainerWindow::showExercise() {
    const ExerciseRun* run = session_.exercise();
    ExerciseShown shown;
    if (run != nullptr) {
        shown.exercise = &run->exercise();
        shown.goals = session_.goals();
        // solved is set only when a run is open, so with no exercise the panel shows an unsolved,
        // empty state.
        shown.solved = run->verdict() == Verdict::solved;
    }
    side_->showExercise(shown, session_.language());
    action("window.exercise.close")->setEnabled(run != nullptr);
    // solvedSaid_ is cleared whenever the exercise is not solved, so a later solution is greeted
    // again.
    if (!shown.solved) {
        solvedSaid_ = false;
        return;
    }
    // The greeting comes once per solution, not at each device change while it stays solved.
    if (solvedSaid_) return;
    solvedSaid_ = true;
    if (const std::optional<std::string> solved = tutorSolvedText(session_)) {
        side_->showTutor(qtext(*solved));
    }
    announcer_->announce(text("exercise.met"), true);
    // Only exercises with an id, the built-in ones, are recorded as solved; retranslate then marks
    // their menu entry.
    if (run->id() && !settings_.solved.contains(qtext(*run->id()))) {
        settings_.solved << qtext(*run->id());
        retranslate();
    }
}

// Says the next step of the way to the goals (and draws its key pressed a moment); with
// `play`, takes it too. Returns whether there was one.
bool TTrainerWindow::tutorStep(bool play) {
    const Language language = session_.language();
    const TutorWay way = tutorWay(session_);
    // No events left: either the goals are met, or the tutor found a problem, which is said
    // instead of the done text.
    if (way.events.empty()) {
        const QString said = qtext(way.problem.empty() ? tutorDoneText(language) : way.problem);
        side_->showTutor(said);
        tell(said);
        return false;
    }
    const SolverEvent& next = way.events.front();
    // The step's text followed by how many steps remain, counting this one: with three events left
    // it ends in the count of three.
    const QString said = qtext(tutorStepText(next, language) + " " +
                               tutorStepsLeftText(way.events.size(), language));
    side_->showTutor(said);
    tell(said);
    // The control that sends the step, from the control table: a key is drawn pressed.
    const ControlLayout* sender = controlLayoutSending(next.event);
    // Looked up among the form's direct children by the control's object name; a sender that is
    // not found there gets no drawn press.
    auto* key = sender == nullptr ? nullptr
                                  : form_->findChild<TSpeedButton*>(qtext(sender->name),
                                                                    Qt::FindDirectChildrenOnly);
    if (key != nullptr) {
        key->setDown(true);
        // The timer's context is the key, so the release is dropped if the key is destroyed first.
        QTimer::singleShot(kKeyShownPressedMilliseconds, key, [key] { key->setDown(false); });
    }
    if (play) {
        // Played through the form, not the session directly, so the form shows the change as well
        // as the session recording it.
        form_->applyEvent(next.event,
                          next.event == Event::slider ? std::optional(next.slider) : std::nullopt);
        // The step that met the goals ends the show: what the panel says of the solution stays.
        if (way.events.size() == 1) return false;
    }
    return true;
}

void TTrainerWindow::nextStep() {
    // A single step stops any running show first, so the two never interleave.
    showing_.stop();
    tutorStep(false);
}

void TTrainerWindow::showMeHow() {
    // The same command toggles: pressing it during a show stops the show.
    if (showing_.isActive()) {
        showing_.stop();
        return;
    }
    // The first step is played at once; the timer starts only if tutorStep says more are to come.
    if (tutorStep(true)) showing_.start();
}

// Asks for the value the position's parameter is to have, as the display shows it, and plays
// the fewest events there through the form, each an event of the session and its recording.
void TTrainerWindow::takeMeThere(int position) {
    const Language language = session_.language();
    const QString title = qtext(takeToTitle(language));
    // For a position that takes no value, the fault text is taken from takeToGoal asked with an
    // empty value.
    if (!takesValue(position)) {
        QMessageBox::warning(this, title,
                             qtext(takeToGoal(session_.device(), position, "", language).fault));
        return;
    }
    bool ok = false;
    const QString typed = QInputDialog::getText(
        this, title, qtext(takeToPrompt(session_.device(), position, language)), QLineEdit::Normal,
        QString(), &ok);
    if (!ok) return;
    // The show is stopped before playing, so its ticks do not mix with these events.
    showing_.stop();
    const TakeToWay way = takeToWay(session_, position, typed.toStdString());
    if (!way.fault.empty()) {
        QMessageBox::warning(this, title, qtext(way.fault));
        return;
    }
    for (const SolverEvent& event : way.events) {
        form_->applyEvent(
            event.event, event.event == Event::slider ? std::optional(event.slider) : std::nullopt);
    }
    tell(qtext(takeToDoneText(session_.device(), position, way.events.size(), language)));
}

void TTrainerWindow::tell(const QString& message) {
    // Shown in the status bar for kMessageMilliseconds and spoken politely, not assertively.
    statusBar()->showMessage(message, kMessageMilliseconds);
    announcer_->announce(message, false);
}

void TTrainerWindow::openScript() {
    const QString file = QFileDialog::getOpenFileName(this, text("script.open"), QString(),
                                                      text("window.file.scripts"));
    if (file.isEmpty()) return;
    const Language language = session_.language();
    // Read up to kScriptBytesLimit bytes; a failed reading shows its fault and the session is not
    // touched.
    const TextFileReading reading = readTextFile(utf8(file), kScriptBytesLimit);
    if (!reading) {
        QMessageBox::warning(this, text("script.open"),
                             qtext(faceTextIn("window.file.unreadable", language,
                                              {{"file", utf8(file)}, {"reason", reading.fault}})));
        return;
    }
    const Outcome opened = session_.openScript(reading.text);
    if (!opened) {
        QMessageBox::warning(
            this, text("script.open"),
            qtext(faceTextIn("script.rejected", language, {{"reason", opened.fault}})));
        return;
    }
    // The whole script is played at once; showSession brings the form to the session's state
    // before deviceChanged refreshes the panel.
    const PlayedSlice played = session_.playAll();
    form_->showSession();
    deviceChanged();
    // The entry is chosen by the played count, so each count can have its own wording; with no
    // entry for it nothing is said.
    const FaceText* entry = faceText("script.played", static_cast<long>(played.played), language);
    if (entry != nullptr) {
        tell(qtext(faceTextIn(entry->id, language, {{"count", std::to_string(played.played)}})));
    }
}

void TTrainerWindow::saveScript() {
    const QString file = QFileDialog::getSaveFileName(this, text("script.save"),
                                                      QStringLiteral("talmun-session.txt"),
                                                      text("window.file.scripts"));
    if (file.isEmpty()) return;
    // writeTextFile gives a fault only when writing failed; success is silent.
    if (const auto fault = writeTextFile(utf8(file), session_.recording())) {
        QMessageBox::warning(this, text("script.save"),
                             qtext(faceTextIn("window.file.unwritable", session_.language(),
                                              {{"file", utf8(file)}, {"reason", *fault}})));
    }
}

// Asked before an exercise's own start replaces a device the user changed.
bool TTrainerWindow::confirmExerciseStart() {
    // A device still as from the factory is replaced without asking.
    if (!session_.differsFromFactory()) return true;
    QMessageBox ask(QMessageBox::Question, text("exercise.start"), text("exercise.keep"),
                    QMessageBox::NoButton, this);
    QPushButton* start = ask.addButton(text("exercise.start"), QMessageBox::AcceptRole);
    ask.addButton(text("reset.cancel"), QMessageBox::RejectRole);
    ask.exec();
    // Cancel and closing the box both count as a refusal.
    return ask.clickedButton() == start;
}

void TTrainerWindow::openExerciseFile() {
    const QString file = QFileDialog::getOpenFileName(this, text("exercise.open"), QString(),
                                                      text("window.file.exercises"));
    if (file.isEmpty()) return;
    const Language language = session_.language();
    const TextFileReading reading = readTextFile(utf8(file), kExerciseBytesLimit);
    if (!reading) {
        QMessageBox::warning(this, text("exercise.open"),
                             qtext(faceTextIn("window.file.unreadable", language,
                                              {{"file", utf8(file)}, {"reason", reading.fault}})));
        return;
    }
    // The text is read once here so a bad exercise is told before the confirmation; openExercise
    // is then called only for its fault text.
    if (!readExercise(reading.text).exercise) {
        // Refused before anything is asked: the device stays.
        const Outcome refused = session_.openExercise(reading.text);
        QMessageBox::warning(
            this, text("exercise.open"),
            qtext(faceTextIn("exercise.bad", language, {{"reason", refused.fault}})));
        return;
    }
    if (!confirmExerciseStart()) return;
    if (const Outcome opened = session_.openExercise(reading.text); !opened) {
        QMessageBox::warning(
            this, text("exercise.open"),
            qtext(faceTextIn("exercise.bad", language, {{"reason", opened.fault}})));
        return;
    }
    // Id and text are kept exclusive: an exercise from a file is remembered by its whole text.
    settings_.exerciseId.clear();
    settings_.exerciseText = QString::fromStdString(reading.text);
    // An empty text clears what the tutor said for the previous exercise.
    side_->showTutor({});
    form_->showSession();
    deviceChanged();
    // The session's announcement says its task.
    statusBar()->showMessage(qtext(inLanguage(session_.exercise()->exercise().task, language)),
                             kMessageMilliseconds);
}

void TTrainerWindow::openBuiltin(const QString& id) {
    if (!confirmExerciseStart()) return;
    if (const Outcome opened = session_.openBuiltinExercise(utf8(id)); !opened) {
        QMessageBox::warning(
            this, text("exercise.open"),
            qtext(faceTextIn("exercise.bad", session_.language(), {{"reason", opened.fault}})));
        return;
    }
    // A built-in is remembered by its id alone.
    settings_.exerciseId = id;
    settings_.exerciseText.clear();
    side_->showTutor({});
    form_->showSession();
    deviceChanged();
    statusBar()->showMessage(
        qtext(inLanguage(session_.exercise()->exercise().task, session_.language())),
        kMessageMilliseconds);
}

void TTrainerWindow::closeExercise() {
    // Both saved forms are cleared, so the next start opens no exercise.
    session_.closeExercise();
    settings_.exerciseId.clear();
    settings_.exerciseText.clear();
    deviceChanged();
}

void TTrainerWindow::copySessionCode() {
    const std::string code = session_.sessionCode();
    // Copied and also said, with the code in the message.
    QGuiApplication::clipboard()->setText(qtext(code));
    tell(qtext(faceTextIn("window.session.copied", session_.language(), {{"code", code}})));
}

void TTrainerWindow::enterSessionCode() {
    bool given = false;
    // remove('&') drops the menu's accelerator mark from the dialog's title.
    const QString code =
        QInputDialog::getText(this, text("window.session.open").remove('&'),
                              text("window.session.label"), QLineEdit::Normal, QString(), &given);
    // Cancel or a blank code does nothing; the code is trimmed before it is restored.
    if (!given || code.trimmed().isEmpty()) return;
    if (const Outcome restored = session_.restore(utf8(code.trimmed())); !restored) {
        QMessageBox::warning(this, text("window.session.open").remove('&'),
                             qtext(faceTextIn("window.session.bad", session_.language(),
                                              {{"reason", restored.fault}})));
        return;
    }
    form_->showSession();
    deviceChanged();
}

void TTrainerWindow::resetDevice() {
    QMessageBox ask(QMessageBox::Question, text("reset.title"), text("reset.question"),
                    QMessageBox::NoButton, this);
    QPushButton* reset = ask.addButton(text("reset.confirm"), QMessageBox::DestructiveRole);
    QPushButton* cancel = ask.addButton(text("reset.cancel"), QMessageBox::RejectRole);
    // Cancel is the default, so pressing Enter does not reset.
    ask.setDefaultButton(cancel);
    ask.exec();
    if (ask.clickedButton() != reset) return;
    session_.reset();
    form_->showSession();
    // The session's announcement says it.
    statusBar()->showMessage(text("say.reset"), kMessageMilliseconds);
    deviceChanged();
}

// Qt takes the scale of its windows once, at the start: a new size shows after a new start,
// which the trainer offers at once, the session kept.
void TTrainerWindow::chooseSize(int percent) {
    if (percent == settings_.sizePercent) return;
    settings_.sizePercent = percent;
    // Saved before asking, so choosing later still applies the size at the next start.
    remember();
    QMessageBox ask(QMessageBox::Question, text("window.size").remove('&'),
                    text("window.size.restart"), QMessageBox::NoButton, this);
    QPushButton* restart = ask.addButton(text("window.size.restartNow"), QMessageBox::AcceptRole);
    ask.addButton(text("window.size.later"), QMessageBox::RejectRole);
    ask.exec();
    if (ask.clickedButton() != restart) return;
    // The new program finds the session in the settings, as at any start without options.
    QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
    // The settings were saved above, so the new program already finds the current session.
    close();
}

void TTrainerWindow::showPanel(bool shown) {
    settings_.panelShown = shown;
    side_->setVisible(shown);
    // A maximised window keeps its size; otherwise it grows or shrinks to the panel.
    if (!isMaximized()) adjustSize();
}

void TTrainerWindow::showHelp() {
    const Language language = session_.language();
    const HelpView help = helpViewOf(language);
    QString html = QStringLiteral("<h2>%1</h2><ul>").arg(escaped(help.heading));
    for (const std::string& line : help.controls) html += "<li>" + escaped(line) + "</li>";
    html += "</ul><h3>" + escaped(help.keyboardHeading) + "</h3>";
    const auto table = [](const std::vector<HelpRow>& rows) {
        QString shown = "<table cellpadding='3'>";
        for (const HelpRow& row : rows) {
            shown += "<tr><td><b>" + escaped(row.key) + "</b></td><td>" + escaped(row.meaning) +
                     "</td></tr>";
        }
        return shown + "</table>";
    };
    html += "<p>" + escaped(help.shortcutsIntro) + "</p>" + table(help.shortcuts);
    html += "<p>" + escaped(help.sliderKeysIntro) + "</p>" + table(help.sliderKeys);
    html += "<p>" + escaped(help.wheel) + "</p>";
    // The commands' table is built from the actions that have a key, so it follows the menus as
    // they are.
    std::vector<HelpRow> commands;
    for (const auto& [id, action] : actions_) {
        if (action->shortcut().isEmpty()) continue;
        // NativeText gives the key as the platform writes it; the menu text loses its & mark.
        commands.push_back({utf8(action->shortcut().toString(QKeySequence::NativeText)),
                            utf8(action->text().remove('&'))});
    }
    html += "<p>" + text("window.help.commands").toHtmlEscaped() + "</p>" + table(commands);

    QDialog dialog(this);
    dialog.setWindowTitle(text("window.help").remove('&'));
    auto* layout = new QVBoxLayout(&dialog);
    auto* browser = new QTextBrowser(&dialog);
    browser->setHtml(html);
    browser->setMinimumSize(520, 480);
    layout->addWidget(browser);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.exec();
}

void TTrainerWindow::showAbout() {
    const std::string about =
        faceTextIn("window.about.text", session_.language(),
                   {{"version", TALMUN_VERSION}, {"qt", qVersion()}, {"licences", kLicenceFolder}});
    QMessageBox::about(this, text("window.about").remove('&'), qtext(about));
}

// At the designed place of the device's window, apart from another simulator's, and moved
// just far enough to lie on the screen once the frame's size is known.
void TTrainerWindow::placeOnScreen() {
    talmun::placeOnScreen(*this, {kWindowLeft + offset_, kWindowTop + offset_}, frameAllowance());
}

void TTrainerWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Only the first show fits the window; later shows leave it where the user put it.
    if (placed_) return;
    placed_ = true;
    fitOnScreen();
}

// The first size and place leave room for the frame, which the window manager puts round the
// window only after it is shown: fitted again once it is known.
void TTrainerWindow::fitOnScreen() {
    // A saved geometry keeps its size; only the first size is fitted again.
    if (settings_.geometry.isEmpty()) resize(firstSize());
    if (offset_ != 0 || settings_.geometry.isEmpty()) placeOnScreen();
}

void TTrainerWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    // The first move after showing where the frame is larger than the window means the frame is in
    // place: fitted once more, then never again.
    if (!placed_ || framed_ || frameGeometry().size() == size()) return;
    framed_ = true;
    fitOnScreen();
}

void TTrainerWindow::remember() {
    settings_.geometry = saveGeometry();
    settings_.sessionCode = qtext(session_.sessionCode());
    const ExerciseRun* run = session_.exercise();
    if (run == nullptr) {
        settings_.exerciseId.clear();
        settings_.exerciseText.clear();
    } else if (run->id()) {
        settings_.exerciseId = qtext(*run->id());
        settings_.exerciseText.clear();
    }
    saveTrainerSettings(settings_);
}

void TTrainerWindow::closeEvent(QCloseEvent* event) {
    // Saved before the window closes, so the next start restores it.
    remember();
    QMainWindow::closeEvent(event);
}

}  // namespace talmun
