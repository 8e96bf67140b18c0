/*
 * Builds the JSON for one event without a line end: the event's line, the panel's written text,
 * display value and cells, both LEDs, memo and label, then every state field.
 */
#include "json_state.h"

#include "json_writer.h"
#include "state_fields.h"

namespace talmun {

std::string jsonState(std::string_view event, const FrontPanel& panel, const DeviceState& state) {
    std::string out;
    JsonWriter json(out);
    json.beginObject();
    json.member("event", event).member("text", panel.written);
    json.member("value", panel.display.Value());
    json.key("cells").beginArray();
    for (const std::string& cell : readingOf(panel.display.cells())) json.value(cell);
    // Closes the cells array; the two later end calls close the state object and then the outer
    // object, in that order.
    json.end();
    json.member("led1", panel.led1).member("led2", panel.led2);
    json.member("description", panel.memo).member("unit", panel.label);
    json.key("state").beginObject();
    for (const StateField& field : kStateFields) {
        json.key(field.name);
        // A field with a number is written as an integer, any other as a flag that is true when
        // its value is nonzero.
        if (field.number != nullptr) {
            json.value(int{valueOf(state, field)});
        } else {
            json.value(valueOf(state, field) != 0);
        }
    }
    json.end();
    json.end();
    return out;
}

}  // namespace talmun
