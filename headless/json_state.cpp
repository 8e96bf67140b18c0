#include "json_state.h"

#include <array>
#include <cstdio>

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

std::string_view boolText(bool value) {
    return value ? "true" : "false";
}

}  // namespace

std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (const char ch : text) {
        switch (ch) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(ch) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", ch);
                    out += escaped;
                } else {
                    out += ch;
                }
        }
    }
    return out + '"';
}

std::string jsonState(std::string_view event, const HeadlessPanel& panel,
                      const DeviceState& state) {
    std::string out = "{\"event\":" + jsonString(event);
    out += ",\"text\":" + jsonString(panel.written);
    out += ",\"value\":" + jsonString(panel.display.Value());
    out += ",\"cells\":[";
    const auto reading = readingOf(panel.display.cells());
    for (std::size_t i = 0; i < reading.size(); ++i) {
        if (i > 0) out += ',';
        out += jsonString(reading[i]);
    }
    out += "],\"led1\":";
    out += boolText(panel.led1);
    out += ",\"led2\":";
    out += boolText(panel.led2);
    out += ",\"description\":" + jsonString(panel.memo);
    out += ",\"unit\":" + jsonString(panel.label);
    out += ",\"state\":{";
    bool first = true;
    for (const Field& field : kStateFields) {
        if (!first) out += ',';
        first = false;
        out += jsonString(field.name);
        out += ':';
        if (field.number != nullptr) {
            out += std::to_string(state.*field.number);
        } else {
            out += boolText(state.*field.flag);
        }
    }
    return out + "}}";
}

}  // namespace talmun
