#include <gtest/gtest.h>

#include <string>

#include "device_fixture.h"
#include "display_model.h"
#include "switch_diagram.h"
#include "view_model.h"

namespace talmun {
namespace {

constexpr std::int32_t kLowestCount = -1999;
constexpr std::int32_t kHighestCount = 9999;
constexpr std::int32_t kDecimalPoints = 4;

// How a count reads: the value scaled by the point's place, as many digits after the point as
// the display shows, a zero before a point that has no digit in front and no dark cells.
std::string written(std::int32_t value, std::int32_t decimalpoint) {
    const std::size_t fraction = static_cast<std::size_t>(kDecimalPoints - decimalpoint);
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (digits.size() <= fraction) digits.insert(0, fraction + 1 - digits.size(), '0');
    std::string text = value < 0 ? "-" : "";
    text += digits.substr(0, digits.size() - fraction);
    if (fraction > 0) {
        text += '.';
        text += digits.substr(digits.size() - fraction);
    }
    return text;
}

// Every (value, decimal point) pair reads the same wherever a face shows it: the display at
// position 0, the slider's value text, the switching diagram's marker and thresholds.
TEST(Reading, EveryPathAgreesOnEveryCount) {
    Device device;
    device.panel.slider = 50;
    device.simulator.FormCreate();
    DeviceState& state = device.simulator.mutableState();
    for (std::int32_t decimalpoint = 1; decimalpoint <= kDecimalPoints; ++decimalpoint) {
        for (std::int32_t value = kLowestCount; value <= kHighestCount; ++value) {
            state.decimalpoint = decimalpoint;
            state.zeropoint = value;
            state.endpoint = value;
            device.simulator.aktdisplay();
            const std::string want = written(value, decimalpoint);
            const PanelView panel = panelViewOf(device, Language::german);
            ASSERT_EQ(panel.reading, want) << device.panel.display.Value();
            ASSERT_EQ(panel.measuredReading, want);
            ASSERT_EQ(panel.sliderValueText, "50 % – " + want);
            ASSERT_EQ(readingOfText(counttext(value, decimalpoint).text), want);
        }
    }
}

// The menu map's rows and the status line's value being set, for the counts where the
// display's text holds a point with no digit before it or dark cells after the minus, and a
// spread of the rest.
TEST(Reading, TheMenuMapAndTheStatusLineAgree) {
    const auto device = test::startedDevice();
    DeviceState& state = device->simulator.mutableState();
    state.menumode = false;
    state.menuposition = 3;  // setting the zero point
    for (std::int32_t decimalpoint = 1; decimalpoint <= kDecimalPoints; ++decimalpoint) {
        for (std::int32_t value = kLowestCount; value <= kHighestCount; ++value) {
            if (!(value < 0 && value > -1000) && value % 97 != 0) continue;
            state.decimalpoint = decimalpoint;
            state.zeropoint = value;
            const std::string want = written(value, decimalpoint);
            const MenuMap map = menuMap(state, 0, Language::english);
            ASSERT_EQ(menuMapViewOf(map, Language::english).rows[3].reading, want);
            const std::string status = statusTextOf(map, Language::english);
            ASSERT_EQ(status.substr(status.rfind(' ') + 1), want) << status;
        }
    }
}

}  // namespace
}  // namespace talmun
