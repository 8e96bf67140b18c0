#include "json_state.h"

#include <array>

#include "json_writer.h"

namespace talmun {

namespace {

// Every variable of the device state the driver reports, in the order it writes them.
struct Field {
    std::string_view name;
    std::int32_t DeviceState::*number;
    bool DeviceState::*flag;
};

constexpr std::array<Field, 21> kStateFields = {{
    {"menuposition", &DeviceState::menuposition, nullptr},
    {"menumode", nullptr, &DeviceState::menumode},
    {"passwordoff", nullptr, &DeviceState::passwordoff},
    {"decimalpoint", &DeviceState::decimalpoint, nullptr},
    {"zeropoint", &DeviceState::zeropoint, nullptr},
    {"endpoint", &DeviceState::endpoint, nullptr},
    {"filtervalue", &DeviceState::filtervalue, nullptr},
    {"hilo", nullptr, &DeviceState::hilo},
    {"setpoint1", &DeviceState::setpoint1, nullptr},
    {"resetpoint1", &DeviceState::resetpoint1, nullptr},
    {"setpoint2", &DeviceState::setpoint2, nullptr},
    {"resetpoint2", &DeviceState::resetpoint2, nullptr},
    {"hymode1", nullptr, &DeviceState::hymode1},
    {"hymode2", nullptr, &DeviceState::hymode2},
    {"delay1on", &DeviceState::delay1on, nullptr},
    {"delay1off", &DeviceState::delay1off, nullptr},
    {"delay2on", &DeviceState::delay2on, nullptr},
    {"delay2off", &DeviceState::delay2off, nullptr},
    {"minimum", &DeviceState::minimum, nullptr},
    {"maximum", &DeviceState::maximum, nullptr},
    {"unitindex", &DeviceState::unitindex, nullptr},
}};

}  // namespace

std::string jsonState(std::string_view event, const HeadlessPanel& panel,
                      const DeviceState& state) {
    std::string out;
    JsonWriter json(out);
    json.beginObject();
    json.member("event", event).member("text", panel.written);
    json.member("value", panel.display.Value());
    json.key("cells").beginArray();
    for (const std::string& cell : readingOf(panel.display.cells())) json.value(cell);
    json.end();
    json.member("led1", panel.led1).member("led2", panel.led2);
    json.member("description", panel.memo).member("unit", panel.label);
    json.key("state").beginObject();
    for (const Field& field : kStateFields) {
        json.key(field.name);
        if (field.number != nullptr) {
            json.value(int{state.*field.number});
        } else {
            json.value(state.*field.flag);
        }
    }
    json.end();
    json.end();
    return out;
}

}  // namespace talmun
