#include "solver.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <queue>
#include <set>
#include <tuple>
#include <unordered_map>

#include "face_text_fill.h"
#include "menu_positions.h"
#include "panel_settings.h"
#include "settings.h"
#include "state_fields.h"
#include "switch_rule.h"

namespace talmun {

namespace {

constexpr std::size_t kFields = kStateFields.size();
constexpr std::size_t kSliderSlot = kFields;
constexpr std::size_t kLed1Slot = kFields + 1;
constexpr std::size_t kLed2Slot = kFields + 2;
constexpr std::array<std::size_t, 2> kLedSlots = {kLed1Slot, kLed2Slot};
constexpr std::array<std::string_view, 2> kLedFields = {kLed1Field, kLed2Field};
static_assert(kLedFields.size() == kSwitchOutputs.size());

// A device as the search tells devices apart: every field of its state, then the slider and
// the two LEDs. The display follows from these: every event that leaves something else on it
// leaves it in a state that shows just that (Simulator::FormRestore shows it again).
using Key = std::array<std::int32_t, kFields + 3>;

struct KeyHash {
    std::size_t operator()(const Key& key) const {
        std::uint64_t hash = 0xcbf29ce484222325u;  // FNV-1a, a value at a time
        for (const std::int32_t value : key) {
            hash ^= static_cast<std::uint32_t>(value);
            hash *= 0x100000001b3u;
        }
        return static_cast<std::size_t>(hash ^ (hash >> 32));
    }
};

constexpr std::size_t numberIndex(std::int32_t DeviceState::*number) {
    for (std::size_t i = 0; i < kFields; ++i) {
        if (kStateFields[i].number == number) return i;
    }
    return kFields;
}

constexpr std::size_t flagIndex(bool DeviceState::*flag) {
    for (std::size_t i = 0; i < kFields; ++i) {
        if (kStateFields[i].flag == flag) return i;
    }
    return kFields;
}

constexpr std::size_t kPositionIndex = numberIndex(&DeviceState::menuposition);
constexpr std::size_t kModeIndex = flagIndex(&DeviceState::menumode);
constexpr std::size_t kPasswordIndex = flagIndex(&DeviceState::passwordoff);
constexpr std::size_t kDecimalPointIndex = numberIndex(&DeviceState::decimalpoint);
constexpr std::size_t kZeroPointIndex = numberIndex(&DeviceState::zeropoint);
constexpr std::size_t kEndPointIndex = numberIndex(&DeviceState::endpoint);
constexpr std::size_t kMinimumIndex = numberIndex(&DeviceState::minimum);
constexpr std::size_t kMaximumIndex = numberIndex(&DeviceState::maximum);
constexpr std::size_t kUnitIndex = numberIndex(&DeviceState::unitindex);
static_assert(std::max({kPositionIndex, kModeIndex, kPasswordIndex, kDecimalPointIndex,
                        kZeroPointIndex, kEndPointIndex, kMinimumIndex, kMaximumIndex,
                        kUnitIndex}) < kFields);

// A setting the keys change in setting mode: where in the menu, which field, and its range
// round which a step wraps (a flag: 0..1, where either key toggles it).
struct SettingSlot {
    std::int32_t position = 0;
    std::size_t field = kFields;
    std::int32_t lowest = 0;
    std::int32_t highest = 0;
};

std::vector<SettingSlot> settingSlots() {
    std::vector<SettingSlot> slots;
    for (std::size_t position = 0; position < kSettings.size(); ++position) {
        const Setting& setting = kSettings[position];
        const auto at = static_cast<std::int32_t>(position);
        if (setting.change == Change::step) {
            slots.push_back({at, numberIndex(setting.number), setting.lowest, setting.highest});
        } else if (setting.change == Change::toggle) {
            slots.push_back({at, flagIndex(setting.flag), 0, 1});
        }
    }
    return slots;
}

// The steps from `from` to `to` round the range of `slot` the shorter way, and whether that
// is forward (on a tie it is).
struct Steps {
    std::int32_t count = 0;
    bool forward = true;
};

Steps stepsBetween(const SettingSlot& slot, std::int32_t from, std::int32_t to) {
    const std::int32_t size = slot.highest - slot.lowest + 1;
    const std::int32_t ahead = ((to - from) % size + size) % size;
    return ahead <= size - ahead ? Steps{ahead, true} : Steps{size - ahead, false};
}

// The order in which the search weighs ways: first the fewest slider moves, then the fewest
// events.
struct Cost {
    std::int32_t sliders = 0;
    std::int32_t events = 0;
    auto operator<=>(const Cost&) const = default;
    Cost operator+(const Cost& other) const {
        return {sliders + other.sliders, events + other.events};
    }
};

// How the search went from one state to the next: one event, a setting stepped to a value,
// or the slider moved.
enum class MoveKind : std::uint8_t { event, setting, slider };

struct Move {
    MoveKind kind = MoveKind::event;
    Event event = Event::fwd;
    std::int32_t value = 0;  // setting: the value; slider: the position
    std::size_t slot = 0;    // setting: which
};

struct Record {
    const Key* key = nullptr;  // the key in the search's index, which keeps its place
    Cost cost;
    std::int64_t parent = -1;
    Move move;
    bool settled = false;
};

Key keyOf(const Device& device) {
    Key key{};
    for (std::size_t i = 0; i < kFields; ++i) {
        key[i] = valueOf(device.simulator.state(), kStateFields[i]);
    }
    key[kSliderSlot] = device.panel.slider;
    key[kLed1Slot] = device.panel.led1 ? 1 : 0;
    key[kLed2Slot] = device.panel.led2 ? 1 : 0;
    return key;
}

void load(const Key& key, Device& device) {
    DeviceState& state = device.simulator.mutableState();
    for (std::size_t i = 0; i < kFields; ++i) setValue(state, kStateFields[i], key[i]);
    device.panel.slider = key[kSliderSlot];
    device.panel.led1 = key[kLed1Slot] != 0;
    device.panel.led2 = key[kLed2Slot] != 0;
}

GoalValue fieldValue(std::size_t field, std::int32_t value) {
    return kStateFields[field].flag != nullptr ? GoalValue{value != 0} : GoalValue{value};
}

bool isDisplayField(std::string_view field) {
    return field == kValueField || field == kTextField;
}

bool isUnitField(std::string_view field) {
    return field == kUnitField || field == kStateFields[kUnitIndex].name;
}

// Whether a goal on `field` asks for what the slider measures, or for the slider.
bool isMeasuredField(std::string_view field) {
    return field == kLed1Field || field == kLed2Field || field == kSliderField ||
           isDisplayField(field) || field == kStateFields[kMinimumIndex].name ||
           field == kStateFields[kMaximumIndex].name;
}

std::vector<std::string> goalTexts(std::span<const Goal* const> goals, std::string_view field) {
    std::vector<std::string> texts;
    for (const Goal* goal : goals) {
        if (goal->field == field) texts.push_back(goalText(*goal));
    }
    return texts;
}

Solution unsolvable(Unsolvable why, std::string_view field = {},
                    std::vector<std::string> goals = {}) {
    return {{}, UnsolvableReason{why, field, std::move(goals), 0}, 0};
}

// One search for the fewest events: what the goals ask, the values each setting may take,
// where the slider may move, and the states searched.
class Search {
  public:
    Search(const Device& device, std::span<const Goal> goals, const SolverLimits& limits)
        : device_(device), limits_(limits) {
        for (const Goal& goal : goals) {
            all_.push_back(&goal);
            if (isUnitField(goal.field)) {
                unitGoals_.push_back(&goal);
                continue;
            }
            deviceGoals_.push_back(&goal);
            if (isDisplayField(goal.field)) displayGoals_.push_back(&goal);
            measured_ = measured_ || isMeasuredField(goal.field);
            for (std::size_t i = 0; i < kFields; ++i) {
                if (kStateFields[i].name == goal.field) named_[i] = true;
            }
            for (std::size_t o = 0; o < kLedFields.size(); ++o) {
                if (goal.field == kLedFields[o]) ledNamed_[o] = true;
            }
        }
        copyDevice(device, scratch_);
        root_ = keyOf(device);
    }

    Solution run() {
        if (auto fault = fieldFault()) return std::move(*fault);
        const std::optional<std::int32_t> clicks = unitClicks();
        if (!clicks) {
            std::vector<std::string> goals;
            for (const Goal* goal : unitGoals_) goals.push_back(goalText(*goal));
            return unsolvable(Unsolvable::noValue, kUnitField, std::move(goals));
        }
        chooseValues();
        if (auto fault = unmeasurable()) return std::move(*fault);
        if (!displayShown()) {
            std::vector<std::string> goals;
            for (const Goal* goal : displayGoals_) goals.push_back(goalText(*goal));
            return unsolvable(Unsolvable::neverShown, kValueField, std::move(goals));
        }
        chooseSliderPositions();
        std::optional<std::vector<SolverEvent>> events = search();
        if (!events) {
            if (beyondLimits()) {
                Solution none = unsolvable(Unsolvable::tooLarge);
                none.unsolvable->states = records_.size();
                return none;
            }
            return unsolvable(Unsolvable::noWay);
        }
        events->insert(events->end(), static_cast<std::size_t>(*clicks), {Event::unit, 0});
        if (!meetsGoals(*events)) return unsolvable(Unsolvable::unverified);
        return {std::move(*events), std::nullopt, 0};
    }

    std::size_t states() const { return records_.size(); }

  private:
    // The goals on state field `field` that no value in its range meets together, or that
    // ask to change what nothing changes; the slider's and the LEDs' too.
    std::optional<Solution> fieldFault() const {
        for (std::size_t i = 0; i < kFields; ++i) {
            if (!named_[i]) continue;
            const FieldRange range = rangeOf(kStateFields[i]);
            bool any = false;
            for (std::int32_t v = range.lowest; v <= range.highest && !any; ++v) {
                any = meets(kStateFields[i].name, fieldValue(i, v));
            }
            const std::string_view name = kStateFields[i].name;
            if (!any) return unsolvable(Unsolvable::noValue, name, goalTexts(all_, name));
            if (i == kPasswordIndex && !meets(name, fieldValue(i, root_[i]))) {
                return unsolvable(Unsolvable::unchangeable, name, goalTexts(all_, name));
            }
        }
        for (std::size_t o = 0; o < kLedFields.size(); ++o) {
            if (ledNamed_[o] && !meets(kLedFields[o], GoalValue{true}) &&
                !meets(kLedFields[o], GoalValue{false})) {
                return unsolvable(Unsolvable::noValue, kLedFields[o],
                                  goalTexts(all_, kLedFields[o]));
            }
        }
        bool slider = false;
        for (std::int32_t s = kTrackBar1Settings.minimum; s <= kTrackBar1Settings.maximum; ++s) {
            slider = slider || meets(kSliderField, GoalValue{s});
        }
        if (!slider) {
            return unsolvable(Unsolvable::noValue, kSliderField, goalTexts(all_, kSliderField));
        }
        return std::nullopt;
    }

    // Whether every goal on `field` holds for `value`.
    bool meets(std::string_view field, const GoalValue& value) const {
        return std::all_of(all_.begin(), all_.end(), [&](const Goal* goal) {
            return goal->field != field || holds(*goal, value);
        });
    }

    // The clicks on the unit label that bring the nearest unit every unit goal accepts; the
    // label goes one way round only. None when no unit is accepted.
    std::optional<std::int32_t> unitClicks() const {
        const std::int32_t from = root_[kUnitIndex];
        for (std::int32_t clicks = 0; clicks < kUnitCount; ++clicks) {
            const std::int32_t unit = (from + clicks) % kUnitCount;
            if (meets(kStateFields[kUnitIndex].name, GoalValue{unit}) &&
                meets(kUnitField,
                      GoalValue{std::string(kUnitTexts[static_cast<std::size_t>(unit)])})) {
                return clicks;
            }
        }
        return std::nullopt;
    }

    // The values each named setting may take (its value now first), in the order: the decimal
    // point and the flags, the zero and end point, then the rest, whose kinds may depend on
    // the values of those before.
    void chooseValues() {
        for (const SettingSlot& slot : settingSlots()) slots_[slot.position] = slot;
        const auto pick = [&](std::size_t field, const auto& kind) {
            for (const auto& [position, slot] : slots_) {
                if (slot.field == field) candidates_[position] = nearestOfEachKind(slot, kind);
            }
        };
        const auto every = [](std::int32_t value, bool) {
            return std::vector<std::int32_t>{value};
        };
        for (const auto& [position, slot] : slots_) {
            if (slot.field == kDecimalPointIndex || kStateFields[slot.field].flag != nullptr) {
                pick(slot.field, every);
            }
        }
        for (const std::size_t field : {kZeroPointIndex, kEndPointIndex}) {
            pick(field, [&](std::int32_t value, bool forward) {
                std::vector<std::int32_t> kind = displayKind(field, value);
                if (measured_) kind.push_back(forward ? 1 : 0);
                return kind;
            });
        }
        measurable_ = measuredValues();
        for (const auto& [position, slot] : slots_) {
            if (candidates_.contains(position)) continue;
            const std::size_t field = slot.field;  // a binding that a lambda may capture
            pick(field, [&](std::int32_t value, bool) {
                std::vector<std::int32_t> kind = displayKind(field, value);
                if (const auto threshold = thresholdKind(field, value)) kind.push_back(*threshold);
                return kind;
            });
        }
    }

    // The values of a named setting that its goals allow, the nearest of each kind that `kind`
    // tells apart (by the value, and whether it lies forward), after its value now; only that
    // for a setting that no goal names, which keeps its value.
    template <typename Kind>
    std::vector<std::int32_t> nearestOfEachKind(const SettingSlot& slot, const Kind& kind) const {
        const std::int32_t now = root_[slot.field];
        std::vector<std::int32_t> values = {now};
        if (!named_[slot.field]) return values;
        const std::int32_t size = slot.highest - slot.lowest + 1;
        std::set<std::vector<std::int32_t>> kinds;
        const auto look = [&](std::int32_t ahead, bool forward) {
            const std::int32_t value =
                slot.lowest +
                ((now - slot.lowest + (forward ? ahead : -ahead)) % size + size) % size;
            if (!meets(kStateFields[slot.field].name, fieldValue(slot.field, value))) return;
            if (kinds.insert(kind(value, forward)).second && value != now) values.push_back(value);
        };
        for (std::int32_t ahead = 0; 2 * ahead <= size; ++ahead) {
            look(ahead, true);
            if (ahead != 0 && 2 * ahead != size) look(ahead, false);
        }
        return values;
    }

    // What the display goals make of `value` of `field` shown in its setting, with each
    // decimal point the search may set: for each, whether each display goal holds.
    std::vector<std::int32_t> displayKind(std::size_t field, std::int32_t value) {
        std::vector<std::int32_t> kind;
        if (displayGoals_.empty()) return kind;
        for (const std::int32_t decimalpoint : valuesOf(kDecimalPointIndex)) {
            Key key = root_;
            for (const auto& [position, slot] : slots_) {
                if (slot.field == field) key[kPositionIndex] = position;
            }
            key[kModeIndex] = 0;
            key[kDecimalPointIndex] = decimalpoint;
            key[field] = value;
            const std::vector<std::int32_t> results = displayResults(key);
            kind.insert(kind.end(), results.begin(), results.end());
        }
        return kind;
    }

    // The values the search may give `field`: its candidates, or its value now.
    std::vector<std::int32_t> valuesOf(std::size_t field) const {
        for (const auto& [position, slot] : slots_) {
            if (slot.field != field) continue;
            const auto found = candidates_.find(position);
            if (found != candidates_.end()) return found->second;
        }
        return {root_[field]};
    }

    // Every measured value the slider can reach with the zero and end points the search may
    // set, in order.
    std::vector<std::int32_t> measuredValues() const {
        std::vector<std::int32_t> values;
        for (const std::int32_t zeropoint : valuesOf(kZeroPointIndex)) {
            for (const std::int32_t endpoint : valuesOf(kEndPointIndex)) {
                for (const std::int32_t slider : sliderRange()) {
                    values.push_back(measuredvalue(zeropoint, endpoint, slider));
                }
            }
        }
        std::sort(values.begin(), values.end());
        values.erase(std::unique(values.begin(), values.end()), values.end());
        return values;
    }

    std::vector<std::int32_t> sliderRange() const {
        if (!measured_) return {root_[kSliderSlot]};
        std::vector<std::int32_t> range;
        for (std::int32_t s = kTrackBar1Settings.minimum; s <= kTrackBar1Settings.maximum; ++s) {
            range.push_back(s);
        }
        return range;
    }

    // For a switch threshold of an output that a goal names: how many of the measured values
    // its test takes (at or above a switch-on threshold, at or below a switch-off one).
    std::optional<std::int32_t> thresholdKind(std::size_t field, std::int32_t value) const {
        for (std::size_t o = 0; o < kSwitchOutputs.size(); ++o) {
            if (!ledNamed_[o]) continue;
            if (field == numberIndex(kSwitchOutputs[o].setpoint)) {
                return static_cast<std::int32_t>(
                    measurable_.end() -
                    std::lower_bound(measurable_.begin(), measurable_.end(), value));
            }
            if (field == numberIndex(kSwitchOutputs[o].resetpoint)) {
                return static_cast<std::int32_t>(
                    std::upper_bound(measurable_.begin(), measurable_.end(), value) -
                    measurable_.begin());
            }
        }
        return std::nullopt;
    }

    // The goals on a recorded extreme that no value it can come to hold meets: what it holds
    // now, nothing recorded, or a measured value the slider can reach.
    std::optional<Solution> unmeasurable() const {
        for (const std::size_t field : {kMinimumIndex, kMaximumIndex}) {
            if (!named_[field]) continue;
            const std::string_view name = kStateFields[field].name;
            const std::int32_t cleared =
                field == kMinimumIndex ? kNothingRecordedMinimum : kNothingRecordedMaximum;
            const bool any =
                meets(name, GoalValue{root_[field]}) || meets(name, GoalValue{cleared}) ||
                std::any_of(measurable_.begin(), measurable_.end(),
                            [&](std::int32_t value) { return meets(name, GoalValue{value}); });
            if (!any) return unsolvable(Unsolvable::unmeasurable, name, goalTexts(all_, name));
        }
        return std::nullopt;
    }

    // Whether each display goal holds for the device in `key`, shown as it shows.
    std::vector<std::int32_t> displayResults(const Key& key) {
        load(key, scratch_);
        scratch_.simulator.FormRestore(snapshotOf(scratch_.simulator, scratch_.panel));
        std::vector<std::int32_t> results;
        for (const Goal* goal : displayGoals_) {
            results.push_back(holds(*goal, currentValue(*goal, scratch_)) ? 1 : 0);
        }
        return results;
    }

    // Whether anything the search can bring to the display meets every display goal: each
    // position's page, and in setting mode its value, with each value the search may give the
    // decimal point and the setting there; at 0 each measured value, at 17 and 18 each value
    // the extreme can hold.
    bool displayShown() {
        if (displayGoals_.empty()) return true;
        const auto all = [](const std::vector<std::int32_t>& results) {
            return std::all_of(results.begin(), results.end(), [](std::int32_t r) { return r; });
        };
        for (std::int32_t position = 0; position < kMenuPositions; ++position) {
            for (const std::int32_t mode : {1, 0}) {
                for (const std::int32_t decimalpoint : valuesOf(kDecimalPointIndex)) {
                    Key key = root_;
                    key[kPositionIndex] = position;
                    key[kModeIndex] = mode;
                    key[kDecimalPointIndex] = decimalpoint;
                    for (const Key& shown : shownThere(key)) {
                        if (all(displayResults(shown))) return true;
                    }
                }
            }
        }
        return false;
    }

    // The devices that differ in what the position of `key` shows: its setting's values, the
    // measured values at 0, the extreme's at 17 and 18.
    std::vector<Key> shownThere(const Key& key) const {
        const std::int32_t position = key[kPositionIndex];
        std::vector<Key> keys;
        const auto vary = [&](std::size_t field, const std::vector<std::int32_t>& values) {
            for (const std::int32_t value : values) {
                Key each = key;
                each[field] = value;
                keys.push_back(each);
            }
        };
        const auto slot = slots_.find(position);
        if (position == kMeasuredValuePosition) {
            for (const std::int32_t value : measurable_) keys.push_back(measuring(key, value));
        } else if (slot != slots_.end()) {
            vary(slot->second.field, valuesOf(slot->second.field));
        } else if (position == kMinimumPosition || position == kMaximumPosition) {
            const bool minimum = position == kMinimumPosition;
            const std::size_t field = minimum ? kMinimumIndex : kMaximumIndex;
            std::vector<std::int32_t> values = measurable_;
            values.push_back(root_[field]);
            values.push_back(minimum ? kNothingRecordedMinimum : kNothingRecordedMaximum);
            vary(field, values);
        } else {
            keys.push_back(key);
        }
        return keys;
    }

    // `key` measuring `value` at any slider position: the zero and end point both at it, the
    // extremes round it.
    static Key measuring(Key key, std::int32_t value) {
        key[kZeroPointIndex] = value;
        key[kEndPointIndex] = value;
        key[kMinimumIndex] = std::min(key[kMinimumIndex], value);
        key[kMaximumIndex] = std::max(key[kMaximumIndex], value);
        return key;
    }

    // Whether each display goal holds for the measured value `value`, with each decimal
    // point the search may set: at 0, and as an extreme at 17 and 18, which the same
    // formatter shows.
    const std::vector<std::int32_t>& measuredDisplayKind(std::int32_t value) {
        const auto known = measuredKinds_.find(value);
        if (known != measuredKinds_.end()) return known->second;
        std::vector<std::int32_t> kind;
        for (const std::int32_t decimalpoint : valuesOf(kDecimalPointIndex)) {
            Key key = root_;
            key[kPositionIndex] = kMeasuredValuePosition;
            key[kModeIndex] = 1;
            key[kDecimalPointIndex] = decimalpoint;
            const std::vector<std::int32_t> results = displayResults(measuring(key, value));
            kind.insert(kind.end(), results.begin(), results.end());
        }
        return measuredKinds_.emplace(value, std::move(kind)).first->second;
    }

    // The slider positions told apart by what a goal sees of them: whether the slider goals
    // accept them, and for each zero and end point what the display goals make of the
    // measured value and where it lies beside the extremes' goals, the measured values that
    // the display goals take and the thresholds of the outputs that goals name; the first two
    // positions of each kind stand for it.
    void chooseSliderPositions() {
        if (!measured_) return;
        std::vector<std::int32_t> bounds;
        for (const Goal* goal : deviceGoals_) {
            const bool extreme = goal->field == kStateFields[kMinimumIndex].name ||
                                 goal->field == kStateFields[kMaximumIndex].name;
            if (const auto* number = std::get_if<std::int32_t>(&goal->value); extreme && number) {
                bounds.push_back(*number);
            }
        }
        // An extreme that the display may show lies apart from each measured value that a
        // display goal takes.
        for (const std::int32_t value :
             displayGoals_.empty() ? std::vector<std::int32_t>{} : measurable_) {
            const std::vector<std::int32_t>& shown = measuredDisplayKind(value);
            if (std::find(shown.begin(), shown.end(), 1) != shown.end()) bounds.push_back(value);
        }
        std::vector<std::int32_t> setpoints;
        std::vector<std::int32_t> resetpoints;
        for (std::size_t o = 0; o < kSwitchOutputs.size(); ++o) {
            if (!ledNamed_[o]) continue;
            for (const std::int32_t v : valuesOf(numberIndex(kSwitchOutputs[o].setpoint))) {
                setpoints.push_back(v);
            }
            for (const std::int32_t v : valuesOf(numberIndex(kSwitchOutputs[o].resetpoint))) {
                resetpoints.push_back(v);
            }
        }
        std::map<std::vector<std::int32_t>, std::size_t> kinds;
        for (const std::int32_t slider : sliderRange()) {
            std::vector<std::int32_t> kind = {meets(kSliderField, GoalValue{slider}) ? 1 : 0};
            for (const std::int32_t zeropoint : valuesOf(kZeroPointIndex)) {
                for (const std::int32_t endpoint : valuesOf(kEndPointIndex)) {
                    const std::int32_t value = measuredvalue(zeropoint, endpoint, slider);
                    if (!displayGoals_.empty()) {
                        const std::vector<std::int32_t>& shown = measuredDisplayKind(value);
                        kind.insert(kind.end(), shown.begin(), shown.end());
                    }
                    for (const std::int32_t bound : bounds)
                        kind.push_back((value > bound) - (value < bound));
                    for (const std::int32_t s : setpoints) kind.push_back(value >= s ? 1 : 0);
                    for (const std::int32_t r : resetpoints) kind.push_back(value <= r ? 1 : 0);
                }
            }
            const auto [at, added] = kinds.emplace(std::move(kind), sliderKinds_.size());
            if (added) sliderKinds_.emplace_back();
            std::vector<std::int32_t>& members = sliderKinds_[at->second];
            if (members.size() < 2) members.push_back(slider);
            sliderKindOf_[slider] = at->second;
        }
    }

    // Where the slider may move from `slider`: the first position of every other kind, and
    // another of its own kind where it has one.
    std::vector<std::int32_t> sliderMoves(std::int32_t slider) const {
        std::vector<std::int32_t> moves;
        for (const std::vector<std::int32_t>& members : sliderKinds_) {
            const auto other =
                std::find_if(members.begin(), members.end(),
                             [slider](std::int32_t member) { return member != slider; });
            if (other != members.end()) moves.push_back(*other);
        }
        return moves;
    }

    // Whether the device in `key` meets every goal but the unit's.
    bool goalsHold(const Key& key) {
        load(key, scratch_);
        for (const Goal* goal : deviceGoals_) {
            if (!isDisplayField(goal->field) && !holds(*goal, currentValue(*goal, scratch_))) {
                return false;
            }
        }
        if (displayGoals_.empty()) return true;
        scratch_.simulator.FormRestore(snapshotOf(scratch_.simulator, scratch_.panel));
        return std::all_of(displayGoals_.begin(), displayGoals_.end(), [&](const Goal* goal) {
            return holds(*goal, currentValue(*goal, scratch_));
        });
    }

    // `key` with what no goal sees of it, and nothing that follows sees either, as it was at
    // the start: the extremes and the LEDs that no goal names.
    Key normalized(Key key) const {
        const bool display = !displayGoals_.empty();
        if (!named_[kMinimumIndex] && !display) key[kMinimumIndex] = root_[kMinimumIndex];
        if (!named_[kMaximumIndex] && !display) key[kMaximumIndex] = root_[kMaximumIndex];
        for (std::size_t o = 0; o < kLedSlots.size(); ++o) {
            if (!ledNamed_[o]) key[kLedSlots[o]] = root_[kLedSlots[o]];
        }
        return key;
    }

    bool beyondLimits() const { return records_.size() > limits_.states || tried_ > limits_.moves; }

    void reach(const Key& key, std::int64_t parent, const Cost& cost, const Move& move) {
        ++tried_;
        const Key child = normalized(key);
        const auto [at, added] = index_.emplace(child, static_cast<std::int64_t>(records_.size()));
        if (!added) {
            Record& record = records_[static_cast<std::size_t>(at->second)];
            if (record.settled || !(cost < record.cost)) return;
            record.cost = cost;
            record.parent = parent;
            record.move = move;
        } else {
            records_.push_back({&at->first, cost, parent, move, false});
        }
        queue_.push({cost, order_++, at->second});
    }

    void expand(std::int64_t index) {
        const Key key = *records_[static_cast<std::size_t>(index)].key;
        const Cost cost = records_[static_cast<std::size_t>(index)].cost;
        const bool menu = key[kModeIndex] != 0;
        for (const Event event : {Event::fwd, Event::back, Event::both}) {
            if (!menu && event != Event::both) continue;
            load(key, scratch_);
            apply(scratch_.simulator, event);
            reach(keyOf(scratch_), index, cost + Cost{0, 1}, {MoveKind::event, event, 0, 0});
        }
        const auto slot = slots_.find(key[kPositionIndex]);
        const auto values = candidates_.find(key[kPositionIndex]);
        if (!menu && slot != slots_.end() && values != candidates_.end()) {
            const std::size_t field = slot->second.field;
            for (const std::int32_t value : values->second) {
                if (value == key[field]) continue;
                Key set = key;
                set[field] = value;
                const Steps steps = stepsBetween(slot->second, key[field], value);
                reach(set, index, cost + Cost{0, steps.count},
                      {MoveKind::setting, Event::fwd, value, field});
            }
        }
        if (!measured_) return;
        for (const std::int32_t slider : sliderMoves(key[kSliderSlot])) {
            load(key, scratch_);
            scratch_.panel.slider = slider;
            apply(scratch_.simulator, Event::slider);
            reach(keyOf(scratch_), index, cost + Cost{1, 1},
                  {MoveKind::slider, Event::slider, slider, 0});
        }
    }

    // The fewest events to a state that meets the goals, or none when no state does.
    std::optional<std::vector<SolverEvent>> search() {
        reach(root_, -1, {}, {});
        while (!queue_.empty()) {
            const auto [cost, order, index] = queue_.top();
            queue_.pop();
            Record& record = records_[static_cast<std::size_t>(index)];
            if (record.settled || record.cost != cost) continue;
            record.settled = true;
            const bool met = index == 0 ? meetsNow() : goalsHold(*record.key);
            if (met) return eventsTo(index);
            if (beyondLimits()) return std::nullopt;
            expand(index);
        }
        return std::nullopt;
    }

    // Whether the device as it stands meets the goals but the unit's.
    bool meetsNow() const {
        return std::all_of(deviceGoals_.begin(), deviceGoals_.end(), [&](const Goal* goal) {
            return holds(*goal, currentValue(*goal, device_));
        });
    }

    std::vector<SolverEvent> eventsTo(std::int64_t index) const {
        std::vector<SolverEvent> events;
        for (; records_[static_cast<std::size_t>(index)].parent >= 0;
             index = records_[static_cast<std::size_t>(index)].parent) {
            const Record& record = records_[static_cast<std::size_t>(index)];
            const Move& move = record.move;
            switch (move.kind) {
                case MoveKind::event:
                    events.push_back({move.event, 0});
                    break;
                case MoveKind::slider:
                    events.push_back({Event::slider, move.value});
                    break;
                case MoveKind::setting: {
                    const Key& before = *records_[static_cast<std::size_t>(record.parent)].key;
                    const SettingSlot& slot = slots_.at(before[kPositionIndex]);
                    const Steps steps = stepsBetween(slot, before[move.slot], move.value);
                    events.insert(events.end(), static_cast<std::size_t>(steps.count),
                                  {steps.forward ? Event::fwd : Event::back, 0});
                    break;
                }
            }
        }
        std::reverse(events.begin(), events.end());
        return events;
    }

    // Whether `events`, played as a script on a copy of the device, meet every goal.
    bool meetsGoals(const std::vector<SolverEvent>& events) const {
        Device copy;
        copyDevice(device_, copy);
        const std::string script = scriptOf(events);
        LineReader lines(script);
        ScriptReader reader(ScriptReader::Start::before);
        const EventsRead read =
            readEvents(lines, reader, [&](ScriptEvent& event, std::string_view) {
                play(event, copy);
                return true;
            });
        return read.end == EventsRead::End::input &&
               std::all_of(all_.begin(), all_.end(), [&](const Goal* goal) {
                   return holds(*goal, currentValue(*goal, copy));
               });
    }

    struct Queued {
        Cost cost;
        std::uint64_t order;
        std::int64_t index;
        bool operator>(const Queued& other) const {
            return std::tie(cost, order) > std::tie(other.cost, other.order);
        }
    };

    const Device& device_;
    SolverLimits limits_;
    std::size_t tried_ = 0;  // the moves tried
    Device scratch_;
    Key root_{};
    std::vector<const Goal*> all_;
    std::vector<const Goal*> deviceGoals_;
    std::vector<const Goal*> displayGoals_;
    std::vector<const Goal*> unitGoals_;
    std::array<bool, kFields> named_{};
    std::array<bool, kLedFields.size()> ledNamed_{};
    bool measured_ = false;
    std::map<std::int32_t, SettingSlot> slots_;
    std::map<std::int32_t, std::vector<std::int32_t>> candidates_;
    std::vector<std::int32_t> measurable_;
    std::map<std::int32_t, std::vector<std::int32_t>> measuredKinds_;
    std::vector<std::vector<std::int32_t>> sliderKinds_;
    std::map<std::int32_t, std::size_t> sliderKindOf_;
    std::vector<Record> records_;
    std::unordered_map<Key, std::int64_t, KeyHash> index_;
    std::priority_queue<Queued, std::vector<Queued>, std::greater<>> queue_;
    std::uint64_t order_ = 0;
};

// The face text of each reason.
constexpr EnumTable<Unsolvable, std::string_view> kUnsolvableTexts = {{
    {Unsolvable::unchangeable, "solver.unchangeable"},
    {Unsolvable::noValue, "solver.noValue"},
    {Unsolvable::unmeasurable, "solver.unmeasurable"},
    {Unsolvable::neverShown, "solver.neverShown"},
    {Unsolvable::noWay, "solver.noWay"},
    {Unsolvable::tooLarge, "solver.tooLarge"},
    {Unsolvable::unverified, "solver.unverified"},
}};
static_assert(coversEachInOrder(kUnsolvableTexts));

}  // namespace

void copyDevice(const Device& from, Device& to) {
    to.panel = from.panel;
    to.simulator.mutableState() = from.simulator.state();
}

Solution solve(const Device& device, std::span<const Goal> goals, const SolverLimits& limits) {
    Search search(device, goals, limits);
    Solution solution = search.run();
    solution.states = search.states();
    return solution;
}

Solution solveExercise(const Exercise& exercise) {
    Device device;
    playStart(exercise, device);
    return solve(device, exercise.goals);
}

std::string scriptOf(std::span<const SolverEvent> events) {
    std::string script;
    for (const SolverEvent& event : events) writeEvent(script, event.event, event.slider);
    return script;
}

std::string unsolvableText(const UnsolvableReason& reason, Language language) {
    std::string goals;
    for (const std::string& goal : reason.goals) {
        if (!goals.empty()) goals += ", ";
        goals += goal;
    }
    const std::string field = reason.field.empty()
                                  ? std::string()
                                  : faceTextIn("goal.field." + std::string(reason.field), language);
    return faceTextIn(
        entryOf(kUnsolvableTexts, reason.why), language,
        {{"field", field}, {"goals", goals}, {"states", std::to_string(reason.states)}});
}

}  // namespace talmun
