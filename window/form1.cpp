#include "form1.h"

#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>

#include "click_label.h"
#include "control_layout.h"
#include "lcd99.h"
#include "led.h"
#include "panel_settings.h"
#include "pictures.h"
#include "speed_button.h"
#include "texts.h"
#include "track_bar.h"

namespace talmun {

namespace {

QString qtext(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

Qt::CursorShape cursorShape(Cursor cursor) {
    switch (cursor) {
        case Cursor::pointingHand:
            return Qt::PointingHandCursor;
        case Cursor::forbidden:
            return Qt::ForbiddenCursor;
        case Cursor::arrow:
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

TLEDColor ledColor(LedColor color) {
    switch (color) {
        case LedColor::green:
            return lcGreen;
        case LedColor::yellow:
            return lcYellow;
        case LedColor::red:
            break;
    }
    return lcRed;
}

QLabel* createImage(QWidget* parent, std::string_view name) {
    auto* image = new QLabel(parent);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image->setPixmap(picture(name == "Image1" ? ":/images/frontplate.png" : ":/images/logo.png",
                             parent->devicePixelRatio()));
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
    display->setValue("X9.99");
    return display;
}

QPlainTextEdit* createMemo(QWidget* parent) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setWordWrapMode(QTextOption::WordWrap);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setPlainText(QString(11, QChar('\n')));
    memo->setEnabled(false);
    return memo;
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      simulator_(std::make_unique<Simulator>(static_cast<Panel&>(*this))) {
    setObjectName("Form1");
    setWindowTitle(qtext(kWindowCaption));
    setFixedSize(kClientWidth, kClientHeight);
    move(kWindowLeft, kWindowTop);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    createControls();
    connectHandlers();
    FormCreate();
    TrackBar1->setFocus();
}

TForm1::~TForm1() = default;

void TForm1::createControls() {
    for (const ControlLayout& layout : kControlLayout) {
        QWidget* control = createControl(layout);
        control->setObjectName(qtext(layout.name));
        control->move(layout.x, layout.y);
        // LEDs keep their fixed size and the unit label sizes itself to its text.
        if (layout.kind != ControlKind::led && layout.kind != ControlKind::unitLabel) {
            control->resize(layout.width, layout.height);
        }
        if (layout.fontPixels > 0) control->setFont(arial(layout.fontPixels, layout.bold));
        control->setCursor(cursorShape(layout.cursor));
        const ControlText& text = controlText(layout.name);
        if (!text.hint.empty()) control->setToolTip(qtext(text.hint));
    }
}

QWidget* TForm1::createControl(const ControlLayout& layout) {
    const ControlText& text = controlText(layout.name);
    switch (layout.kind) {
        case ControlKind::image:
            return createImage(this, layout.name);
        case ControlKind::led: {
            auto* led = new TLED(this);
            led->setColor(ledColor(layout.name == "LED1" ? kLED1Color : kLED2Color));
            (layout.name == "LED1" ? LED1 : LED2) = led;
            return led;
        }
        case ControlKind::unitLabel:
            Label2 = new TClickLabel(qtext(text.caption), this);
            Label2->setAutoFillBackground(true);  // paints the window's white behind the text
            Label2->setFont(arial(layout.fontPixels, layout.bold));
            Label2->adjustSize();
            return Label2;
        case ControlKind::key: {
            auto* key = new TSpeedButton(this);
            const bool backward = layout.name == "SpeedButton1";
            key->setGlyph(picture(backward ? ":/images/key_down.png" : ":/images/key_up.png",
                                  devicePixelRatio())
                              .toImage());
            (backward ? SpeedButton1 : SpeedButton2) = key;
            return key;
        }
        case ControlKind::staticText: {
            auto* label = new QLabel(qtext(text.caption), this);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            return label;
        }
        case ControlKind::display:
            LCD991 = createDisplay(this);
            return LCD991;
        case ControlKind::slider:
            TrackBar1 = new TTrackBar(this);
            TrackBar1->setValue(
                kTrackBar1Settings.start);  // before the handler is attached: no change event
            return TrackBar1;
        case ControlKind::memo:
            Memo1 = createMemo(this);
            return Memo1;
    }
    return nullptr;
}

void TForm1::connectHandlers() {
    connect(TrackBar1, &TTrackBar::OnChange, this, &TForm1::TrackBar1Change);
    connect(SpeedButton1, &TSpeedButton::clicked, this, &TForm1::SpeedButton1Click);
    connect(SpeedButton2, &TSpeedButton::clicked, this, &TForm1::SpeedButton2Click);
    connect(LCD991, &TLCD99::OnClick, this, &TForm1::LCD991Click);
    connect(Label2, &TClickLabel::OnClick, this, &TForm1::Label2Click);
}

void TForm1::FormCreate() {
    simulator_->FormCreate();
}
void TForm1::TrackBar1Change() {
    simulator_->TrackBar1Change();
}
void TForm1::SpeedButton1Click() {
    simulator_->SpeedButton1Click();
}
void TForm1::SpeedButton2Click() {
    simulator_->SpeedButton2Click();
}
void TForm1::LCD991Click() {
    simulator_->LCD991Click();
}
void TForm1::Label2Click() {
    simulator_->Label2Click();
}

void TForm1::setLCD991Value(const std::string& text) {
    LCD991->setValue(QString::fromStdString(text));
}

void TForm1::setLED1Lit(bool lit) {
    LED1->setLit(lit);
}

void TForm1::setLED2Lit(bool lit) {
    LED2->setLit(lit);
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
    Label2->setText(QString::fromStdString(text));
    Label2->adjustSize();  // the left edge stays
}

int TForm1::TrackBar1Position() const {
    return TrackBar1->value();
}

}  // namespace talmun
