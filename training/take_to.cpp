/*
 * Turns a menu position and a typed text into one goal and then into the fewest events that reach
 * it. takeToGoal finds the state field that the position's keys change, then tries each value of
 * its settable range on a copy of the device's state and takes the first one the display would
 * show as the typed text. takeToWay passes that one goal to solve on the session's device. The
 * prompt, title and done texts word each step of the exchange in the face's language. When no
 * field, no text or no way is found, the result holds a worded fault instead.
 */
#include "take_to.h"

#include <algorithm>
#include <cctype>

#include "display_model.h"
#include "face_text_fill.h"
#include "face_texts.h"
#include "menu_map.h"
#include "simulator.h"
#include "state_fields.h"

namespace talmun {

namespace {

// The goal field that the position's keys change, by the state's own name for it.
const StateField* fieldOf(const SettableAt& settable) {
    // A position's settable names either a number or a flag of the state; a field matches when it
    // points at the same member, and a null on the settable's side is never compared, so a field's
    // own null cannot match it.
    const auto found = std::find_if(kStateFields.begin(), kStateFields.end(), [&](const auto& f) {
        return (settable.number != nullptr && f.number == settable.number) ||
               (settable.flag != nullptr && f.flag == settable.flag);
    });
    // Null when no state field is that member; takeToGoal then says there is nothing to set at the
    // position.
    return found == kStateFields.end() ? nullptr : &*found;
}

// What the display shows at the position with its parameter at `value`: its text, and that
// text as a person reads it off the display (its own rules applied: X9.99 reads -19.99), each
// trimmed of the blanks that only place it in the display's cells.
struct Shown {
    std::string text;
    std::string reading;
};
Shown shownWith(const Device& device, const StateField& field, std::int32_t position,
                std::int32_t value) {
    // A copy, so that trying each value in turn leaves the device itself as it stands.
    DeviceState state = device.simulator.state();
    setValue(state, field, value);
    const std::string text = valueShownAt(state, device.panel.TrackBar1Position(), position);
    return {std::string(trimmed(text)), std::string(trimmed(readingOfText(text)))};
}

std::string shownNow(const Device& device, std::int32_t position) {
    return std::string(trimmed(readingOfText(
        valueShownAt(device.simulator.state(), device.panel.TrackBar1Position(), position))));
}

// Whether a typed text is what the display shows: letters in either case, since the display has one
// only.
bool sameReading(std::string_view typed, std::string_view reading) {
    return std::equal(typed.begin(), typed.end(), reading.begin(), reading.end(),
                      [](char a, char b) {
                          return std::tolower(static_cast<unsigned char>(a)) ==
                                 std::tolower(static_cast<unsigned char>(b));
                      });
}

}  // namespace

bool takesValue(std::int32_t position) {
    return settableAt(position).has_value();
}

TakeToGoal takeToGoal(const Device& device, std::int32_t position, std::string_view typed,
                      Language language) {
    const std::string number = std::to_string(position);
    const std::optional<SettableAt> settable = settableAt(position);
    const StateField* field = settable ? fieldOf(*settable) : nullptr;
    if (field == nullptr) {
        return {std::nullopt, faceTextIn("takeTo.nothingToSet", language, {{"position", number}})};
    }
    const std::string_view wanted = trimmed(typed);
    if (wanted.empty()) return {std::nullopt, faceTextIn("takeTo.empty", language)};
    // The whole range is tried from lowest to highest, both ends included, and the first match
    // wins, so where two values show the same text the lower one becomes the goal.
    for (std::int32_t value = settable->lowest; value <= settable->highest; ++value) {
        const Shown shown = shownWith(device, *field, position, value);
        // Either form matches, so the user may type what the cells hold or what a person reads off
        // them.
        if (!sameReading(wanted, shown.reading) && !sameReading(wanted, shown.text)) continue;
        Goal goal{field->name, GoalOp::equal, {}, 0, std::nullopt};
        // A flag's goal is a truth value: any nonzero value of the range counts as set.
        if (field->flag != nullptr) {
            goal.value = value != 0;
        } else {
            goal.value = value;
        }
        return {goal, {}};
    }
    // Only on failure does the fault show the lowest, highest and current value as the display
    // reads them, so the user sees what could have been typed.
    return {std::nullopt,
            faceTextIn("takeTo.notShown", language,
                       {{"typed", wanted},
                        {"position", number},
                        {"lowest", shownWith(device, *field, position, settable->lowest).reading},
                        {"highest", shownWith(device, *field, position, settable->highest).reading},
                        {"current", shownNow(device, position)}})};
}

TakeToWay takeToWay(const Session& session, std::int32_t position, std::string_view typed) {
    const TakeToGoal goal = takeToGoal(session.device(), position, typed, session.language());
    if (!goal.goal) return {{}, goal.fault};
    // The single goal is seen as a span of one, and solve runs with the default limits.
    const Solution way = solve(session.device(), std::span<const Goal>(&*goal.goal, 1));
    // The solution is false when it holds a reason, which is worded inside the tutor's no-way
    // text.
    if (!way) {
        return {{},
                faceTextIn("tutor.noWay", session.language(),
                           {{"reason", unsolvableText(*way.unsolvable, session.language())}})};
    }
    return {way.events, {}};
}

std::string takeToPrompt(const Device& device, std::int32_t position, Language language) {
    return faceTextIn("takeTo.prompt", language,
                      {{"position", std::to_string(position)},
                       {"label", trimmed(labelat(device.simulator.state(), position))},
                       {"current", shownNow(device, position)}});
}

std::string takeToTitle(Language language) {
    return faceTextIn("takeTo.title", language);
}

std::string takeToDoneText(const Device& device, std::int32_t position, std::size_t steps,
                           Language language) {
    // The entry is chosen by the number of steps; where none fits, the done text is empty.
    const FaceText* entry = faceText("takeTo.done", static_cast<long>(steps), language);
    if (entry == nullptr) return {};
    return faceTextIn(entry->id, language,
                      {{"position", std::to_string(position)},
                       {"value", shownNow(device, position)},
                       {"count", std::to_string(steps)}});
}

}  // namespace talmun
