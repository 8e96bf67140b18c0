// The session code's decoder under arbitrary text, and the device restored from every code it
// accepts. Random text almost never carries a matching checksum, so half of the inputs are
// taken instead as the fields of a snapshot, in or out of their ranges, and go through the
// encoder first: that reaches the decoder's checks of every field and of the state as a whole.
//
// Properties: decoding never crashes and answers a state or a short printable message that
// starts with "session code: "; a code that decodes is the very code of its state; the device
// restored from it holds that state and LEDs unchanged, so the restore measures nothing anew.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "check.h"
#include "recording_panel.h"
#include "session_code.h"
#include "simulator.h"
#include "state_fields.h"

namespace talmun::fuzz {
namespace {

constexpr std::size_t kLongestMessage = 200;
constexpr std::string_view kPrefix = "session code: ";

bool printable(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) {
            return false;
        }
    }
    return true;
}

std::string stateText(const Snapshot& s) {
    std::string text;
    for (const StateField& field : kStateFields) {
        text += std::string(field.name) + "=" + std::to_string(valueOf(s.state, field)) + " ";
    }
    return text + "slider=" + std::to_string(s.slider) + " led1=" + std::to_string(s.led1) +
           " led2=" + std::to_string(s.led2);
}

void check(const std::string& code) {
    const DecodedSession decoded = decodeSession(code);
    const std::string context =
        "code " + quoted(code.substr(0, 300)) + "\nerror " + quoted(decoded.error);
    if (!decoded.snapshot) {
        if (!decoded.error.starts_with(kPrefix)) fail("a message without its prefix", context);
        if (decoded.error.size() > kLongestMessage) fail("a message is too long", context);
        if (!printable(decoded.error)) fail("a message holds a raw byte", context);
        return;
    }
    if (!decoded.error.empty()) fail("a state and a message", context);
    const Snapshot& snapshot = *decoded.snapshot;
    if (encodeSession(snapshot) != code) fail("a code that is not its state's code", context);
    if (impossibleBecause(snapshot)) fail("a state the device cannot be in", context);

    RecordingPanel panel;
    panel.slider = snapshot.slider;
    panel.led1 = !snapshot.led1;  // the restore must set both LEDs itself
    panel.led2 = !snapshot.led2;
    Simulator simulator(panel);
    simulator.FormRestore(snapshot);
    const Snapshot after{simulator.state(), panel.slider, panel.led1, panel.led2};
    if (stateText(after) != stateText(snapshot)) {
        fail("the restore changed the state",
             context + "\nbefore " + stateText(snapshot) + "\nafter  " + stateText(after));
    }
    if (panel.lcd.empty() || panel.memo.empty() || panel.label.empty()) {
        fail("the restore left the panel without its texts", context);
    }
}

// A snapshot from raw bytes: each field two bytes, a little past either end of its range.
Snapshot snapshotOf(const std::uint8_t* data, std::size_t size) {
    std::size_t at = 1;
    const auto next = [&]() -> std::int32_t {
        std::int32_t value = 0;
        for (int i = 0; i < 2; ++i) value = value << 8 | (at < size ? data[at++] : 0);
        return value;
    };
    Snapshot snapshot;
    for (const StateField& field : kStateFields) {
        const FieldRange range = rangeOf(field);
        const std::int32_t span = range.highest - range.lowest + 3;
        setValue(snapshot.state, field, range.lowest - 1 + next() % span);
    }
    snapshot.slider = next() % 103 - 1;
    snapshot.led1 = (next() & 1) != 0;
    snapshot.led2 = (next() & 1) != 0;
    return snapshot;
}

}  // namespace
}  // namespace talmun::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 0 && (data[0] & 1) != 0) {
        talmun::fuzz::check(talmun::encodeSession(talmun::fuzz::snapshotOf(data, size)));
    } else {
        talmun::fuzz::check(std::string(reinterpret_cast<const char*>(data), size));
    }
    return 0;
}
