#pragma once

#include "enum_table.h"
#include "panel_settings.h"

namespace talmun {

// How the window's controls look beyond their places and pictures, the same for every face:
// the Qt window paints with these, the web page's style sheet gets them at build time.

// The window's ground, also behind the unit label and the description.
inline constexpr Rgb kWindowColour{255, 255, 255};

// A key's face and its two-pixel bevel: raised, the light rings on the top and left and the
// dark ones on the bottom and right; pressed, the other way round.
struct KeyBevel {
    Rgb outerLight;
    Rgb innerLight;
    Rgb innerDark;
    Rgb outerDark;
};

// The button face of the classic desktop, fixed so the key looks the same on every machine.
inline constexpr Rgb kKeyFace{240, 240, 240};
inline constexpr KeyBevel kKeyBevel{
    {255, 255, 255}, {227, 227, 227}, {160, 160, 160}, {105, 105, 105}};

// The ring round the control that has the keyboard focus (only the keyboard's focus shows one):
// a dark blue that stands out from the window's white and from the front plate's light grey
// by well over 3:1.
inline constexpr Rgb kFocusRing{0, 90, 180};
// The ring's width, and its distance from the control's edge, in pixels of the window.
inline constexpr int kFocusRingWidth = 2;
inline constexpr int kFocusRingOffset = 1;

// A pressed key's glyph moves this many pixels right and down.
inline constexpr int kKeyPressedShift = 1;

// A disabled desktop edit control keeps its white ground and shows its text in the desktop's
// grey-text colour, well readable.
inline constexpr Rgb kDescriptionText{109, 109, 109};

// A colour of the desktop's standard controls as they show it enabled and disabled.
struct ControlColour {
    Rgb enabled;
    Rgb disabled;
};

// The colours the window's standard controls (its texts, the slider, the description panel)
// are drawn in, each named by what it colours: the light desktop's, fixed, so that a dark or
// any other desktop theme leaves the window as it is. The description panel, the one disabled
// control, keeps the window's white ground and shows its text in the grey above.
struct ControlColours {
    ControlColour window;         // the window's ground
    ControlColour windowText;     // the texts on it
    ControlColour base;           // the ground of a text box
    ControlColour alternateBase;  // every other row of a list
    ControlColour text;           // the text in a text box
    ControlColour button;         // the face of a button and of the slider's thumb
    ControlColour buttonText;     // the text on a button
    ControlColour brightText;     // text that must stand out from a dark ground
    ControlColour light;          // bevels, lightest to darkest
    ControlColour midlight;
    ControlColour mid;
    ControlColour dark;
    ControlColour shadow;
    ControlColour highlight;        // a selection, the slider's channel left of its thumb
    ControlColour highlightedText;  // text on it
    ControlColour link;
    ControlColour linkVisited;
    ControlColour toolTipBase;
    ControlColour toolTipText;
};

inline constexpr Rgb kControlText{0, 0, 0};
inline constexpr Rgb kDisabledControlText{190, 190, 190};
inline constexpr Rgb kControlFace{239, 239, 239};
inline constexpr Rgb kControlLight{255, 255, 255};
inline constexpr Rgb kHighlight{48, 140, 198};

inline constexpr ControlColours kControlColours{
    .window = {kWindowColour, kWindowColour},
    .windowText = {kControlText, kDisabledControlText},
    .base = {kWindowColour, kWindowColour},
    .alternateBase = {{247, 247, 247}, {247, 247, 247}},
    .text = {kControlText, kDescriptionText},
    .button = {kControlFace, kControlFace},
    .buttonText = {kControlText, kDisabledControlText},
    .brightText = {kControlLight, kControlLight},
    .light = {kControlLight, kControlLight},
    .midlight = {{202, 202, 202}, {202, 202, 202}},
    .mid = {{184, 184, 184}, {184, 184, 184}},
    .dark = {{159, 159, 159}, {190, 190, 190}},
    .shadow = {{118, 118, 118}, {177, 177, 177}},
    .highlight = {kHighlight, {145, 145, 145}},
    .highlightedText = {kControlLight, kControlLight},
    .link = {{0, 0, 255}, {0, 0, 255}},
    .linkVisited = {{255, 0, 255}, {255, 0, 255}},
    .toolTipBase = {{255, 255, 220}, {255, 255, 220}},
    .toolTipText = {kControlText, kControlText},
};

// The switching diagrams of the two outputs, on a white ground of their own. Their texts stay
// near black (far above 4.5:1 on white); each output's LED colour fills its band and what is
// lit, and a dark shade of it draws the lines (above 3:1 on white).
inline constexpr Rgb kDiagramGround{255, 255, 255};
// The texts, and the marker, its line and the rings of the LED and the pending state.
inline constexpr Rgb kDiagramInk{26, 26, 26};
inline constexpr Rgb kDiagramGrid{225, 225, 225};  // the on and off levels
inline constexpr Rgb kDiagramAxis{60, 60, 60};
inline constexpr Rgb kDiagramGuide{110, 110, 110};  // the thresholds' dashed guides

// The colours of the diagram of an output whose LED lights in that colour: `line` for the
// characteristic, its arrows and the bar beside the diagram, `lit` for the LED and the marker
// when lit.
struct DiagramShade {
    Rgb line;
    Rgb lit;
};
inline constexpr EnumTable<LedColor, DiagramShade> kDiagramShades = {{
    {LedColor::red, {{170, 0, 0}, {235, 0, 0}}},
    {LedColor::green, {{0, 110, 0}, {0, 214, 0}}},
    {LedColor::yellow, {{122, 92, 0}, {255, 221, 0}}},
}};
static_assert(coversEachInOrder(kDiagramShades));

// The band between the thresholds is the line's colour at this opacity, light enough that
// the guides and the marker stay clear on it.
inline constexpr double kDiagramBandOpacity = 0.25;

// A desktop edit control leaves about a pixel between its border and its text, where Qt's
// text area leaves four; with Qt's, the longer titles would wrap and leave a lone digit
// behind.
inline constexpr int kDescriptionMargin = 1;

// The classic desktop draws Arial at the description's size with whole-pixel advances,
// narrower than the outlines' own: its edit control fits the longest titles (302.4 pixels by
// the outlines) on one line of about 299. The description runs one per cent narrower to break
// its lines where they break there.
inline constexpr int kDescriptionLetterSpacing = 99;  // per cent of the outlines' advances

// The pictures are drawn at their natural size and at twice it.
inline constexpr int kLargestPictureScale = 2;

// From this ratio on, the pictures drawn at twice the size are shown.
inline constexpr double kLargerPicturesFromRatio = 1.5;

// The scale of the pictures shown on a screen of that device pixel ratio: the scale they were
// drawn at that lies nearest to it. At a ratio in between, a picture drawn larger and shown a
// little smaller stays sharper than one drawn smaller and blown up (a phone at 1.75, or a form
// scaled down on a screen of ratio 3).
inline constexpr int pictureScale(double devicePixelRatio) {
    if (!(devicePixelRatio >= kLargerPicturesFromRatio)) return 1;
    return kLargestPictureScale;
}

}  // namespace talmun
