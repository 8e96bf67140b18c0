/*
 * Builds the trainer's scrollable side panel as one column of headings, wrapped labels, buttons,
 * two switching diagrams and a menu-map table, then refreshes them from the trainer's view and
 * exercise state. The constructor creates every widget once, in the order they appear, since each
 * helper appends to the same layout. After that, showView, showExercise and showTutor only change
 * texts, visibility, fonts and table cells, with label texts going through setText. The tutor
 * buttons and the map's activated rows reach the owner only through the panel's own signals.
 */
#include "side_panel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "face_text_fill.h"
#include "qt_text.h"
#include "switch_diagram_widget.h"

namespace talmun {

namespace {

// The panel's width without its scroll bar: the diagrams are drawn for it.
constexpr int kPanelContentWidth = 360;
// Extra room between sections, on top of the layout's spacing of 4 between widgets.
constexpr int kSectionSpacing = 14;
// The panel may be squeezed to this width; narrower than its content, it scrolls sideways.
constexpr int kNarrowestWidth = 160;
// Some styles draw the scroll bar a pixel or two wider than they say.
constexpr int kScrollBarSlack = 4;
// Headings this much larger than the panel's text.
constexpr int kHeadingPixelGrowth = 4;
constexpr qreal kHeadingPointScale = 1.25;

// Every text label is made here. It wraps, shows its text literally rather than as rich text, can
// be selected for copying, and goes at the end of the layout, so the order of calls is the order
// on screen.
QLabel* wrapping(QVBoxLayout* layout) {
    auto* label = new QLabel;
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(label);
    return label;
}

// A label shows its text only when it changed: a repaint and a screen reader's notice less.
void setText(QLabel* label, const QString& text) {
    if (label->text() != text) label->setText(text);
}

// The goals one under the other, each marked as met or not.
QString goalLines(const std::vector<GoalState>& goals, Language language) {
    QStringList lines;
    for (const GoalState& goal : goals) {
        const QString mark = goal.met ? QStringLiteral("✔ ") : QStringLiteral("○ ");
        // A met goal reads "✔ " + wording + " – " + now, an unmet one the same with "○ ".
        lines << mark + qtext(inLanguage(goal.wording, language)) + QStringLiteral(" – ") +
                     qtext(inLanguage(goal.now, language));
    }
    return lines.join('\n');
}

}  // namespace

TSidePanel::TSidePanel(QWidget* parent) : QScrollArea(parent) {
    setObjectName("SidePanel");
    setWidgetResizable(true);
    // On a screen too narrow for the device and the whole panel, the panel scrolls sideways too.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setSpacing(4);

    statusHeading_ = heading(layout);
    status_ = wrapping(layout);
    status_->setObjectName("Status");
    layout->addSpacing(kSectionSpacing);

    exerciseHeading_ = heading(layout);
    exerciseTitle_ = wrapping(layout);
    QFont bold = exerciseTitle_->font();
    bold.setBold(true);
    exerciseTitle_->setFont(bold);
    task_ = wrapping(layout);
    task_->setObjectName("Task");
    hintButton_ = new QPushButton;
    hintButton_->setObjectName("HintButton");
    // Checked, the button shows the hint; the hint starts hidden to match the unchecked button.
    hintButton_->setCheckable(true);
    layout->addWidget(hintButton_, 0, Qt::AlignLeft);
    hint_ = wrapping(layout);
    hint_->setObjectName("Hint");
    hint_->hide();
    connect(hintButton_, &QPushButton::toggled, hint_, &QWidget::setVisible);
    goals_ = wrapping(layout);
    goals_->setObjectName("Goals");
    verdict_ = wrapping(layout);
    verdict_->setObjectName("Verdict");
    verdict_->setFont(bold);
    auto* tutorButtons = new QHBoxLayout;
    showMe_ = new QPushButton;
    showMe_->setObjectName("ShowMe");
    nextStep_ = new QPushButton;
    nextStep_->setObjectName("NextStep");
    tutorButtons->addWidget(showMe_);
    tutorButtons->addWidget(nextStep_);
    tutorButtons->addStretch(1);
    layout->addLayout(tutorButtons);
    connect(showMe_, &QPushButton::clicked, this, &TSidePanel::OnShowMe);
    connect(nextStep_, &QPushButton::clicked, this, &TSidePanel::OnNextStep);
    tutor_ = wrapping(layout);
    tutor_->setObjectName("Tutor");
    layout->addSpacing(kSectionSpacing);

    diagramsHeading_ = heading(layout);
    // One diagram for each output; showView reads view.diagrams.outputs at these same indices.
    for (int output = 0; output < 2; ++output) {
        auto* diagram = new TSwitchDiagram;
        diagram->setObjectName(QStringLiteral("Diagram%1").arg(output + 1));
        layout->addWidget(diagram);
        diagrams_.push_back(diagram);
    }
    layout->addSpacing(kSectionSpacing);

    mapHeading_ = heading(layout);
    mapCaption_ = wrapping(layout);
    // Rows are menu positions. The columns are number, label, title and reading, as showMenuMap
    // fills them, and only the title stretches.
    map_ = new QTableWidget(kMenuPositions, 4);
    map_->setObjectName("MenuMap");
    map_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    map_->setSelectionMode(QAbstractItemView::NoSelection);
    // Reached by Tab, so Enter can activate a row from the keyboard, while a click does not take
    // the focus.
    map_->setFocusPolicy(Qt::TabFocus);
    map_->verticalHeader()->hide();
    map_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    map_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    // No scroll bars of its own: showMenuMap fixes the table's height to all its rows, so the
    // panel scrolls instead.
    map_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    map_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    map_->setWordWrap(false);
    connect(map_, &QTableWidget::cellActivated, this,
            [this](int row, int) { emit OnTakeMeThere(row); });
    layout->addWidget(map_);
    layout->addStretch(1);

    const int contentWidth =
        kPanelContentWidth + layout->contentsMargins().left() + layout->contentsMargins().right();
    content->setMinimumWidth(contentWidth);
    setWidget(content);
    // The scroll bar beside the content, however wide the style draws it.
    const int scrollBar = std::max(style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                                   verticalScrollBar()->sizeHint().width());
    // For example, with margins of 9 on each side and a 16-pixel scroll bar, the width is 360 + 18
    // + 16 + 0 (no frame) + 4 = 398.
    fullWidth_ = contentWidth + scrollBar + 2 * frameWidth() + kScrollBarSlack;
    // The minimum lets a small screen squeeze the panel, while sizeHint still asks for fullWidth_.
    setMinimumWidth(kNarrowestWidth);
}

QSize TSidePanel::sizeHint() const {
    return {fullWidth_, QScrollArea::sizeHint().height()};
}

void TSidePanel::showTutor(const QString& text) {
    setText(tutor_, text);
}

// Headings are bold and larger, by pixels or by points depending on how the font is sized. A font
// given in points reports a pixel size of -1, so 16 px becomes 20 px, while 10 pt becomes 12.5 pt.
QLabel* TSidePanel::heading(QVBoxLayout* layout) {
    auto* label = new QLabel;
    QFont font = label->font();
    font.setBold(true);
    if (font.pixelSize() > 0) {
        font.setPixelSize(font.pixelSize() + kHeadingPixelGrowth);
    } else {
        font.setPointSizeF(font.pointSizeF() * kHeadingPointScale);
    }
    label->setFont(font);
    layout->addWidget(label);
    return label;
}

// Updates the status texts, both diagrams and the menu map; each diagram itself skips a view equal
// to its last.
void TSidePanel::showView(const View& view) {
    setText(statusHeading_, qtext(view.statusHeading));
    setText(status_, qtext(view.status));
    setText(diagramsHeading_, qtext(view.diagrams.heading));
    for (std::size_t output = 0; output < diagrams_.size(); ++output) {
        diagrams_[output]->setView(view.diagrams.outputs[output], view.diagrams.diagram);
    }
    showMenuMap(view.menuMap);
}

void TSidePanel::showMenuMap(const MenuMapView& map) {
    setText(mapHeading_, qtext(map.heading));
    setText(mapCaption_, qtext(map.caption));
    for (int column = 0; column < 4; ++column) {
        const QString heading = qtext(map.headings[static_cast<std::size_t>(column)]);
        QTableWidgetItem* item = map_->horizontalHeaderItem(column);
        // Header items and cells are created on the first call and reused afterwards, their texts
        // set only where they differ.
        if (item == nullptr) map_->setHorizontalHeaderItem(column, item = new QTableWidgetItem);
        if (item->text() != heading) item->setText(heading);
    }
    for (int row = 0; row < kMenuPositions; ++row) {
        const MenuRowView& shown = map.rows[static_cast<std::size_t>(row)];
        const QString cells[4] = {qtext(shown.number), qtext(shown.label), qtext(shown.title),
                                  qtext(shown.reading)};
        for (int column = 0; column < 4; ++column) {
            QTableWidgetItem* item = map_->item(row, column);
            if (item == nullptr) map_->setItem(row, column, item = new QTableWidgetItem);
            if (item->text() != cells[column]) item->setText(cells[column]);
            QFont font = item->font();
            if (font.bold() != shown.current) {
                font.setBold(shown.current);
                item->setFont(font);
            }
            // The current position stands out as a selection would, without taking one.
            item->setBackground(shown.current ? map_->palette().highlight() : QBrush());
            item->setForeground(shown.current ? map_->palette().highlightedText() : QBrush());
        }
    }
    map_->resizeRowsToContents();
    // The table is exactly as tall as its header, frame and rows: 20 rows of 24 pixels under a
    // 26-pixel header with a 1-pixel frame make 26 + 2 + 480 = 508.
    int height = map_->horizontalHeader()->height() + 2 * map_->frameWidth();
    for (int row = 0; row < kMenuPositions; ++row) height += map_->rowHeight(row);
    map_->setFixedHeight(height);
}

// Shows the exercise's heading, title, task, hint, goals and verdict, or only a title saying none
// is open.
void TSidePanel::showExercise(const ExerciseShown& shown, Language language) {
    setText(exerciseHeading_, qtext(faceTextOf("exercise.heading", language)));
    const bool open = shown.exercise != nullptr;
    for (QWidget* part : {static_cast<QWidget*>(task_), static_cast<QWidget*>(goals_),
                          static_cast<QWidget*>(verdict_), static_cast<QWidget*>(showMe_),
                          static_cast<QWidget*>(nextStep_), static_cast<QWidget*>(tutor_)}) {
        // These six show only while an exercise is open; the title always stays.
        part->setVisible(open);
    }
    // The tutor buttons get their texts before the early return, so the texts are in the current
    // language whenever the buttons next appear.
    showMe_->setText(qtext(faceTextOf("tutor.showMe", language)));
    nextStep_->setText(qtext(faceTextOf("tutor.nextStep", language)));
    if (!open) {
        setText(exerciseTitle_, qtext(faceTextOf("window.exercise.none", language)));
        hintButton_->hide();
        hint_->hide();
        return;
    }
    const Exercise& exercise = *shown.exercise;
    const std::string& title = inLanguage(exercise.title, language);
    // A solved exercise's title is put into the solved text at its title placeholder.
    setText(exerciseTitle_,
            shown.solved ? qtext(faceTextIn("exercise.solvedTitle", language, {{"title", title}}))
                         : qtext(title));
    setText(task_, qtext(inLanguage(exercise.task, language)));
    hintButton_->setVisible(exercise.hint.has_value());
    hintButton_->setText(qtext(faceTextOf("exercise.hint", language)));
    if (exercise.hint) {
        setText(hint_, qtext(inLanguage(*exercise.hint, language)));
        // The hint button's checked state is kept from one exercise to the next, so an opened hint
        // stays open for the next exercise that has one.
        hint_->setVisible(hintButton_->isChecked());
    } else {
        hint_->hide();
    }
    setText(goals_, goalLines(shown.goals, language));
    setText(verdict_,
            qtext(faceTextOf(shown.solved ? "exercise.met" : "exercise.notMet", language)));
}

}  // namespace talmun
