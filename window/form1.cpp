#include "form1.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStringList>
#include <algorithm>

#include "accessibility.h"
#include "click_label.h"
#include "control_layout.h"
#include "factory_state.h"
#include "keyboard_controls.h"
#include "lcd99.h"
#include "led.h"
#include "look.h"
#include "panel_settings.h"
#include "pictures.h"
#include "qt_text.h"
#include "screen_place.h"
#include "speed_button.h"
#include "texts.h"
#include "track_bar.h"
#include "view_model.h"

namespace talmun {

namespace {

// The window speaks German, as its form does.
constexpr Language kWindowLanguage = Language::german;

Qt::CursorShape cursorShape(Cursor cursor) {
    switch (cursor) {
        case Cursor::pointingHand:
            return Qt::PointingHandCursor;
        case Cursor::forbidden:
            return Qt::ForbiddenCursor;
        case Cursor::arrow:
        case Cursor::count:
            break;
    }
    return Qt::ArrowCursor;
}

QFont arial(int pixels, bool bold) {
    QFont font(kArial);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QColor qcolor(Rgb rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// Every colour role that Qt's standard controls draw with, and the control colour it takes. No
// control shows a placeholder text.
struct RoleColour {
    QPalette::ColorRole role;
    ControlColour colour;
};

constexpr RoleColour kRoleColours[] = {
    {QPalette::Window, kControlColours.window},
    {QPalette::WindowText, kControlColours.windowText},
    {QPalette::Base, kControlColours.base},
    {QPalette::AlternateBase, kControlColours.alternateBase},
    {QPalette::Text, kControlColours.text},
    {QPalette::Button, kControlColours.button},
    {QPalette::ButtonText, kControlColours.buttonText},
    {QPalette::BrightText, kControlColours.brightText},
    {QPalette::Light, kControlColours.light},
    {QPalette::Midlight, kControlColours.midlight},
    {QPalette::Mid, kControlColours.mid},
    {QPalette::Dark, kControlColours.dark},
    {QPalette::Shadow, kControlColours.shadow},
    {QPalette::Highlight, kControlColours.highlight},
    {QPalette::HighlightedText, kControlColours.highlightedText},
    {QPalette::Link, kControlColours.link},
    {QPalette::LinkVisited, kControlColours.linkVisited},
    {QPalette::ToolTipBase, kControlColours.toolTipBase},
    {QPalette::ToolTipText, kControlColours.toolTipText},
};

// The window's colours in every role and state, so that the desktop's theme changes none.
QPalette controlPalette() {
    QPalette palette;
    for (const RoleColour& entry : kRoleColours) {
        palette.setColor(QPalette::Active, entry.role, qcolor(entry.colour.enabled));
        palette.setColor(QPalette::Inactive, entry.role, qcolor(entry.colour.enabled));
        palette.setColor(QPalette::Disabled, entry.role, qcolor(entry.colour.disabled));
    }
    return palette;
}

TLEDColor ledColor(LedColor color) {
    switch (color) {
        case LedColor::green:
            return lcGreen;
        case LedColor::yellow:
            return lcYellow;
        case LedColor::red:
        case LedColor::count:
            break;
    }
    return lcRed;
}

// The picture of the artwork file of that name, in the size drawn for the screen.
QPixmap artwork(std::string_view name, qreal devicePixelRatio) {
    return picture(":/images/" + qtext(name) + ".png", devicePixelRatio);
}

QLabel* createImage(QWidget* parent, const ControlLayout& layout) {
    auto* image = new QLabel(parent);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image->setPixmap(artwork(layout.picture, parent->devicePixelRatio()));
    return image;
}

TLCD99* createDisplay(QWidget* parent) {
    auto* display = new TLCD99(parent);
    const LcdSettings& settings = kLCD991Settings;
    display->setDigitNum(settings.digitNum);
    display->setDigitSpacing(settings.digitSpacing);
    display->setSegmentSize(settings.segmentSize);
    display->setDotSpacing(settings.dotSpacing);
    display->setGapX(settings.gapX);
    display->setGapY(settings.gapY);
    display->setOnColor(qcolor(settings.onColor));
    display->setOffColor(qcolor(settings.offColor));
    display->setColor(qcolor(settings.color));
    display->setValue(qtext(kFactoryDisplayText));
    return display;
}

QFont controlFont(const ControlLayout& layout) {
    QFont font = arial(layout.fontPixels, layout.bold);
    if (layout.kind == ControlKind::memo) {
        font.setLetterSpacing(QFont::PercentageSpacing, kDescriptionLetterSpacing);
    }
    return font;
}

QPlainTextEdit* createMemo(QWidget* parent) {
    auto* memo = new QPlainTextEdit(parent);
    memo->document()->setDocumentMargin(kDescriptionMargin);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setWordWrapMode(QTextOption::WordWrap);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setPlainText(QString(11, QChar('\n')));
    memo->setEnabled(false);
    return memo;
}

// The window's control of that name and class, made from the control table; a window without
// it could not run.
template <typename Control>
Control* child(const QWidget& form, std::string_view name) {
    auto* control = form.findChild<Control*>(qtext(name), Qt::FindDirectChildrenOnly);
    if (control == nullptr) {
        qFatal("the window has no control %s of its class", qPrintable(qtext(name)));
    }
    return control;
}

}  // namespace

// A form of its own is a window: a title bar with a close button, its size fixed.
Qt::WindowFlags formFlags(FormPlace place) {
    if (place == FormPlace::embedded) return {};
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
           Qt::MSWindowsFixedSizeDialogHint;
}

TForm1::TForm1(QWidget* parent)
    : TForm1(std::make_unique<Session>(), nullptr, FormPlace::window, parent) {}

TForm1::TForm1(Session& session, FormPlace place, QWidget* parent)
    : TForm1(nullptr, &session, place, parent) {}

TForm1::TForm1(std::unique_ptr<Session> own, Session* shared, FormPlace place, QWidget* parent)
    : QWidget(parent, formFlags(place)),
      ownSession_(std::move(own)),
      session_(shared != nullptr ? *shared : *ownSession_),
      place_(place),
      language_(session_.language()) {
    setObjectName("Form1");
    setFixedSize(kClientWidth, kClientHeight);
    if (place_ == FormPlace::window) {
        setWindowTitle(qtext(kWindowCaption));
        placeOnScreen();
    }
    setPalette(controlPalette());
    setAutoFillBackground(true);

    // Before any control exists: a control's first change makes its accessible interface.
    installAccessibleControls();
    createControls();
    bindControls();
    connectHandlers();
    // A child of the window: the keyboard presses a control through the handler its click uses.
    new TKeyboardControls(*this, [this](Event event) { (this->*handlerOf(event))(); });
    if (language_ != Language::german) showTexts();
    FormCreate();
    TrackBar1->setFocus();
}

TForm1::~TForm1() = default;

// Placed again when first shown: only now does the window exist on the window system, with the
// frame it draws round it, and only the frame's real size tells whether it fits. Before, the
// outer size is the inner one, and a window that fits exactly would reach below the screen by
// its title bar's height.
void TForm1::showEvent(QShowEvent* event) {
    if (!event->spontaneous() && !placedWithFrame_ && place_ == FormPlace::window) {
        placedWithFrame_ = true;
        placeOnScreen();
    }
    QWidget::showEvent(event);
}

void TForm1::placeApart(int offset) {
    offset_ = offset;
    if (place_ == FormPlace::window) placeOnScreen();
}

// At its designed place, or as near to it as the screen allows.
void TForm1::placeOnScreen() {
    talmun::placeOnScreen(*this, {kWindowLeft + offset_, kWindowTop + offset_});
}

void TForm1::createControls() {
    for (const ControlLayout& layout : kControlLayout) {
        QWidget* control = createControl(layout);
        control->setObjectName(qtext(layout.name));
        control->move(layout.x, layout.y);
        // LEDs keep their fixed size and the unit label sizes itself to its text.
        if (layout.kind != ControlKind::led && layout.kind != ControlKind::unitLabel) {
            control->resize(layout.width, layout.height);
        }
        if (layout.fontPixels > 0) control->setFont(controlFont(layout));
        control->setCursor(cursorShape(layout.cursor));
        // A text box's text area sets a cursor of its own; over it, the control's shows too.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(control)) {
            area->viewport()->setCursor(control->cursor());
        }
        const ControlText& text = controlText(layout.name);
        if (!text.hint.german().empty()) control->setToolTip(qtext(text.hint.german()));
        if (doubleClickCountsOnce(layout.kind)) control->installEventFilter(this);
    }
}

// Qt turns the second press of a quick pair into a double click; on the controls where a
// double click counts once it is dropped, so that only the first press clicks.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) return true;
    return QWidget::eventFilter(watched, event);
}

QWidget* TForm1::createControl(const ControlLayout& layout) {
    const ControlText& text = controlText(layout.name);
    switch (layout.kind) {
        case ControlKind::image:
            return createImage(this, layout);
        case ControlKind::led: {
            auto* led = new TLED(this);
            led->setColor(ledColor(layout.ledColor.value()));
            return led;
        }
        case ControlKind::unitLabel: {
            auto* label = new TClickLabel(qtext(text.caption.german()), this);
            label->setAutoFillBackground(true);  // paints the window's ground behind the text
            label->setFont(arial(layout.fontPixels, layout.bold));
            label->adjustSize();
            return label;
        }
        case ControlKind::key: {
            auto* key = new TSpeedButton(this);
            key->setGlyph(artwork(layout.picture, devicePixelRatio()).toImage());
            return key;
        }
        case ControlKind::staticText: {
            auto* label = new QLabel(qtext(text.caption.german()), this);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            return label;
        }
        case ControlKind::display:
            return createDisplay(this);
        case ControlKind::slider: {
            auto* slider = new TTrackBar(this);
            // Before the handler is attached: no change event.
            slider->setValue(kTrackBar1Settings.start);
            return slider;
        }
        case ControlKind::memo:
            return createMemo(this);
        case ControlKind::count:
            break;
    }
    return nullptr;
}

// The controls that the window's handlers and panel reach by name.
void TForm1::bindControls() {
    LED1 = child<TLED>(*this, "LED1");
    LED2 = child<TLED>(*this, "LED2");
    Label2 = child<TClickLabel>(*this, "Label2");
    SpeedButton1 = child<TSpeedButton>(*this, "SpeedButton1");
    SpeedButton2 = child<TSpeedButton>(*this, "SpeedButton2");
    LCD991 = child<TLCD99>(*this, "LCD991");
    TrackBar1 = child<TTrackBar>(*this, "TrackBar1");
    Memo1 = child<QPlainTextEdit>(*this, "Memo1");
}

// Each control's event, as the control table gives it, from the signal its kind raises.
void TForm1::connectHandlers() {
    for (const ControlLayout& layout : kControlLayout) {
        if (!layout.event) continue;
        const Handler handler = handlerOf(*layout.event);
        if (handler == nullptr) continue;
        switch (layout.kind) {
            case ControlKind::key:
                connect(child<TSpeedButton>(*this, layout.name), &TSpeedButton::clicked, this,
                        handler);
                break;
            case ControlKind::display:
                connect(child<TLCD99>(*this, layout.name), &TLCD99::OnClick, this, handler);
                break;
            case ControlKind::unitLabel:
                connect(child<TClickLabel>(*this, layout.name), &TClickLabel::OnClick, this,
                        handler);
                break;
            case ControlKind::slider:
                connect(child<TTrackBar>(*this, layout.name), &TTrackBar::OnChange, this, handler);
                break;
            case ControlKind::image:
            case ControlKind::led:
            case ControlKind::staticText:
            case ControlKind::memo:
            case ControlKind::count:
                qFatal("%s cannot send an event", qPrintable(qtext(layout.name)));
        }
    }
}

// The window's creation is no control's event: the window runs it once, when it is made.
TForm1::Handler TForm1::handlerOf(Event event) {
    switch (event) {
        case Event::back:
            return &TForm1::SpeedButton1Click;
        case Event::fwd:
            return &TForm1::SpeedButton2Click;
        case Event::both:
            return &TForm1::LCD991Click;
        case Event::unit:
            return &TForm1::Label2Click;
        case Event::slider:
            return &TForm1::TrackBar1Change;
        case Event::create:
        case Event::count:
            break;
    }
    return nullptr;
}

// Starts the session's device unless it was started before the form was made.
void TForm1::FormCreate() {
    if (!session_.started()) session_.create(TrackBar1->value());
    showSession();
}
void TForm1::TrackBar1Change() {
    apply(Event::slider);
}
void TForm1::SpeedButton1Click() {
    apply(Event::back);
}
void TForm1::SpeedButton2Click() {
    apply(Event::fwd);
}
void TForm1::LCD991Click() {
    apply(Event::both);
}
void TForm1::Label2Click() {
    apply(Event::unit);
}

void TForm1::apply(Event event) {
    applyEvent(event, event == Event::slider ? std::optional(TrackBar1->value()) : std::nullopt);
}

void TForm1::applyEvent(Event event, std::optional<int> slider) {
    const Outcome outcome = session_.apply(event, slider);
    showSession();
    if (outcome) emit OnDeviceEvent(event, outcome.changes);
}

void TForm1::showSession() {
    if (!session_.started()) return;
    const PanelView panel = panelViewOf(session_.device(), language_, session_.switchesUnheard());
    // The text as the core wrote it: the display applies its own rules to it.
    LCD991->setValue(QString::fromStdString(session_.panel().written));
    LED1->setLit(panel.leds[0]);
    LED2->setLit(panel.leds[1]);
    setMemo1Text(panel.description);
    setLabel2Caption(panel.unitCaption);
    if (TrackBar1->value() != panel.sliderPosition) {
        // Moved by the trainer, a script or a restore: no event of the user's.
        const QSignalBlocker quiet(TrackBar1);
        TrackBar1->setValue(panel.sliderPosition);
    }
    showAccessibleTexts(panel);
}

void TForm1::setLanguage(Language language) {
    if (language == language_) return;
    language_ = language;
    showTexts();
    showSession();
}

// The controls' hints and the window's own captions in the form's language, as the page shows
// them; the unit label shows the device's marking, which the session gives it. A caption
// longer than the German one its place was made for takes the room it needs.
void TForm1::showTexts() {
    for (const ControlLayout& layout : kControlLayout) {
        const ControlText& text = controlText(layout.name);
        QWidget* control = child<QWidget>(*this, layout.name);
        if (!text.hint.german().empty()) control->setToolTip(qtext(text.hint.in(language_)));
        if (layout.kind != ControlKind::staticText) continue;
        auto* label = qobject_cast<QLabel*>(control);
        label->setText(qtext(text.caption.in(language_)));
        label->resize(language_ == Language::german
                          ? layout.width
                          : std::max(layout.width, label->sizeHint().width()),
                      layout.height);
    }
}

// Clearing and refilling the panel with the text it already shows would look the same, since
// no frame is drawn in between; skipping it spares a text layout and a repaint on every move
// of the slider.
void TForm1::setMemo1Text(const std::string& text) {
    const QString lines = QString::fromStdString(text).replace("\r\n", "\n");
    if (lines == Memo1->toPlainText()) return;
    Memo1->clear();
    Memo1->setPlainText(lines);
}

void TForm1::setLabel2Caption(const std::string& text) {
    const QString caption = QString::fromStdString(text);
    if (caption == Label2->text()) return;
    Label2->setText(caption);
    Label2->adjustSize();  // the left edge stays
}

void TForm1::showAccessibleTexts(const PanelView& panel) {
    for (const ControlView& view : controlViewsOf(panel.unitCaption, language_)) {
        QWidget* control = child<QWidget>(*this, view.control);
        QStringList lines;
        // The display's description starts with what it shows, as the page's does.
        if (control == LCD991) lines << qtext(panel.displayReading);
        for (const std::string& line : view.description) lines << qtext(line);
        setAccessibleTexts(control, qtext(view.name), lines.join('\n'));
    }
    setAccessibleValueText(LCD991, qtext(panel.reading));
    setAccessibleValueText(TrackBar1, qtext(panel.sliderValueText));
    setAccessibleTexts(LED1, qtext(panel.ledStates[0]), {});
    setAccessibleTexts(LED2, qtext(panel.ledStates[1]), {});
    setAccessibleTexts(Memo1, qtext(panel.descriptionName), {});
}

}  // namespace talmun
