#include "menu_map.h"

#include "menu_positions.h"
#include "settings.h"
#include "simulator.h"

namespace talmun {

namespace {

// A front panel that keeps only the display's text: the rest of what a page display or a
// display operation writes is of no use to the map.
class DisplayOnly : public Panel {
  public:
    explicit DisplayOnly(int slider) : slider_(slider) {}

    void setLCD991Value(const std::string& text) override { text_ = text; }
    void setLED1Lit(bool) override {}
    void setLED2Lit(bool) override {}
    void setMemo1Text(const std::string&) override {}
    void setLabel2Caption(const std::string&) override {}
    int TrackBar1Position() const override { return slider_; }

    const std::string& text() const { return text_; }

  private:
    int slider_;
    std::string text_;
};

}  // namespace

// Runs on a copy, so that recording the extremes at 0 or the formatter's working values touch
// nothing of the device's.
std::string valueShownAt(const DeviceState& state, int slider, std::int32_t position) {
    DisplayOnly panel(slider);
    Simulator copy(panel);
    copy.mutableState() = state;
    copy.mutableState().menuposition = position;
    if (position == kMeasuredValuePosition) {
        copy.aktdisplay();
    } else if (const auto show = kSettings[static_cast<std::size_t>(position)].show) {
        (copy.*show)();
    }
    return panel.text();
}

std::optional<SettableAt> settableAt(std::int32_t position) {
    if (position < 0 || position >= kMenuPositions) return std::nullopt;
    const Setting& setting = kSettings[static_cast<std::size_t>(position)];
    switch (setting.change) {
        case Change::step:
            return SettableAt{setting.number, nullptr, setting.lowest, setting.highest};
        case Change::toggle:
            return SettableAt{nullptr, setting.flag, 0, 1};
        case Change::none:
            break;
    }
    return std::nullopt;
}

MenuMap menuMap(const DeviceState& state, int sliderPosition, Language language) {
    MenuMap map;
    map.menumode = state.menumode;
    map.position = state.menuposition;
    for (std::int32_t position = 0; position < kMenuPositions; ++position) {
        MenuEntry& entry = map.entries[static_cast<std::size_t>(position)];
        entry.position = position;
        entry.label = labelat(state, position);
        entry.title = pageat(state, position).title.in(language);
        entry.value = valueShownAt(state, sliderPosition, position);
    }
    const bool shown = kSettings[static_cast<std::size_t>(state.menuposition)].show != nullptr;
    if (!state.menumode && shown) {
        map.setting = map.entries[static_cast<std::size_t>(state.menuposition)].value;
    }
    return map;
}

}  // namespace talmun
