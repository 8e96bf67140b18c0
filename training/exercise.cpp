/*
 * Reads an exercise, a text of "key: value" lines, and later judges a device against its goals. A
 * Reader takes each line: bilingual title, task and hint texts, start events read by a
 * ScriptReader, and goals parsed into a field, a comparison and a fixed or randomly drawn value.
 * When all lines are in, finish checks that the required keys are there. If any goal is drawn, it
 * draws the numbers from the seed and writes them into the texts, replaying the start on a scratch
 * device to learn the decimal point. When checking, currentValue reads each goal's field off a
 * live Device, holds compares it, and unmetGoals words every goal that fails.
 */
#include "exercise.h"

#include <algorithm>
#include <array>

#include "display_model.h"
#include "enum_table.h"
#include "excerpt.h"
#include "face_text_fill.h"
#include "state_fields.h"
#include "switch_diagram.h"
#include "whole_number.h"

namespace talmun {

namespace {

// The keys a line may start with; title, task and hint also need a ".de" or ".en" suffix, which
// takeText splits off.
constexpr std::string_view kTitleKey = "title";
constexpr std::string_view kTaskKey = "task";
constexpr std::string_view kHintKey = "hint";
constexpr std::string_view kStartKey = "start";
constexpr std::string_view kGoalKey = "goal";
constexpr char kKeyEnd = ':';
constexpr char kQuote = '"';
constexpr char kEscape = '\\';
constexpr std::string_view kTrue = "true";
constexpr std::string_view kFalse = "false";
constexpr std::string_view kRandomWord = "random";
constexpr std::string_view kStepWord = "step";
constexpr std::string_view kRangeMark = "..";
constexpr std::string_view kWordBlanks = " \t";

// Which values a field accepts, and so which GoalValue alternative both the goal and the reading
// hold.
enum class Kind { number, flag, text };

// A field a goal can name, and how to read it off the device.
struct GoalField {
    std::string_view name;
    Kind kind;
    bool extreme;  // takes cleared and recorded
    // Null for the device state's fields, which readField finds through kStateFields by name; set
    // for the front panel's fields.
    GoalValue (*read)(const Device&);
};

// The device state's fields, then what the front panel holds, by the replay driver's names.
const std::vector<GoalField>& goalFields() {
    // Built once on first use, so the returned pointers from findField stay valid for the whole
    // run.
    static const std::vector<GoalField> fields = [] {
        std::vector<GoalField> list;
        for (std::size_t i = 0; i < kStateFields.size(); ++i) {
            const StateField& field = kStateFields[i];
            // Only the minimum and maximum fields accept "cleared" and "recorded", since only they
            // hold the nothing-recorded sentinels.
            const bool extreme =
                field.number == &DeviceState::minimum || field.number == &DeviceState::maximum;
            // A state field with a number member is a number; one without is read as a flag.
            list.push_back({field.name, field.number != nullptr ? Kind::number : Kind::flag,
                            extreme, nullptr});
        }
        list.push_back({kLed1Field, Kind::flag, false,
                        [](const Device& d) { return GoalValue{d.panel.led1}; }});
        list.push_back({kLed2Field, Kind::flag, false,
                        [](const Device& d) { return GoalValue{d.panel.led2}; }});
        // Converted to std::int32_t so the GoalValue holds the number alternative that parseGoal
        // stores for a number field.
        list.push_back({kSliderField, Kind::number, false,
                        [](const Device& d) { return GoalValue{std::int32_t{d.panel.slider}}; }});
        list.push_back({kUnitField, Kind::text, false,
                        [](const Device& d) { return GoalValue{d.panel.label}; }});
        list.push_back({kValueField, Kind::text, false,
                        [](const Device& d) { return GoalValue{d.panel.display.Value()}; }});
        list.push_back({kTextField, Kind::text, false,
                        [](const Device& d) { return GoalValue{d.panel.written}; }});
        return list;
    }();
    return fields;
}

// Linear search by exact name; nullptr for an unknown name, which parseGoal turns into a fault.
const GoalField* findField(std::string_view name) {
    for (const GoalField& field : goalFields()) {
        if (field.name == name) return &field;
    }
    return nullptr;
}

GoalValue readField(const GoalField& field, const Device& device) {
    if (field.read != nullptr) return field.read(device);
    for (const StateField& state : kStateFields) {
        if (state.name != field.name) continue;
        // For a flag field any nonzero value reads as true, 0 as false.
        const std::int32_t value = valueOf(device.simulator.state(), state);
        return field.kind == Kind::flag ? GoalValue{value != 0} : GoalValue{value};
    }
    return {};
}

// kGoalOps pairs each comparison with its spelling; nothing when the spelling is none of them.
std::optional<GoalOp> findOp(std::string_view text) {
    for (const auto& [op, name] : kGoalOps) {
        if (name == text) return op;
    }
    return std::nullopt;
}

bool comparesOrder(GoalOp op) {
    return op == GoalOp::less || op == GoalOp::lessOrEqual || op == GoalOp::greater ||
           op == GoalOp::greaterOrEqual;
}

bool standsAlone(GoalOp op) {
    return op == GoalOp::cleared || op == GoalOp::recorded;
}

// The text of a quoted value, or nothing when it is not one quoted text.
std::optional<std::string> unquoted(std::string_view text) {
    // Accepts only one quoted text whose closing quote is the last character, with backslash
    // escaping only a quote or a backslash. For example `"a\"b"` gives a"b, while `"ab"x`, `"ab`
    // and `"a\n"` give nothing. A lone quote fails the size check.
    if (text.size() < 2 || text.front() != kQuote) return std::nullopt;
    std::string result;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == kQuote) {
            if (i + 1 != text.size()) return std::nullopt;
            return result;
        }
        if (c == kEscape) {
            if (++i == text.size()) return std::nullopt;
            if (text[i] != kQuote && text[i] != kEscape) return std::nullopt;
        }
        result += text[i];
    }
    return std::nullopt;
}

std::string_view kindName(Kind kind) {
    switch (kind) {
        case Kind::number:
            return "a whole number";
        case Kind::flag:
            return "true or false";
        case Kind::text:
            return "a text in double quotes";
    }
    return "";
}

// The first part of `text`, a run of the characters that `belongs` takes (or up to the next
// blank when it takes none), and the rest, trimmed.
std::pair<std::string_view, std::string_view> firstPart(std::string_view text,
                                                        bool (*belongs)(char)) {
    // For example, with isNameCharacter, "setpoint1 >= 5" splits into "setpoint1" and ">= 5". A
    // text starting with another character, such as "_x y", gives "_x" up to the blank, so the
    // fault can quote the whole wrong word.
    std::size_t end = 0;
    while (end < text.size() && belongs(text[end])) ++end;
    if (end == 0) end = std::min(text.find_first_of(" \t"), text.size());
    return {text.substr(0, end), trimmed(text.substr(end))};
}

bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool isOpCharacter(char c) {
    return c == '=' || c == '!' || c == '<' || c == '>';
}

// The words of `text`, split at blanks and tabs.
std::vector<std::string_view> blankSeparated(std::string_view text) {
    std::vector<std::string_view> result;
    // Runs of blanks and tabs produce no empty words, and leading or trailing blanks are skipped.
    for (auto start = text.find_first_not_of(kWordBlanks); start != std::string_view::npos;) {
        const auto end = std::min(text.find_first_of(kWordBlanks, start), text.size());
        result.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(kWordBlanks, end);
    }
    return result;
}

// Whether a goal's value is drawn: it starts with the word "random".
bool isDrawn(std::string_view value) {
    // "random" must stand as a word: "random 1..5" and a bare "random" count, "randomly" does not.
    // A bare "random" then faults in parseDraw.
    return value.starts_with(kRandomWord) &&
           (value.size() == kRandomWord.size() ||
            kWordBlanks.find(value[kRandomWord.size()]) != std::string_view::npos);
}

// The draw of "random LOW..HIGH" or "random LOW..HIGH step STEP"; a fault otherwise.
std::optional<GoalDraw> parseDraw(std::string_view value, std::string& fault) {
    // The words after "random": either one range, or three with "step" in the middle. For example,
    // "random 2..10 step 4" gives the words 2..10, step and 4.
    const std::vector<std::string_view> parts = blankSeparated(value.substr(kRandomWord.size()));
    const bool stepped = parts.size() == 3 && parts[1] == kStepWord;
    const std::string_view range = parts.empty() ? std::string_view() : parts[0];
    // Splits at the first "..", so negative bounds such as "-5..-1" read as -5 and -1.
    const auto mark = range.find(kRangeMark);
    const auto low = mark == std::string_view::npos
                         ? std::nullopt
                         : wholeNumberOf<std::int32_t>(range.substr(0, mark));
    const auto high = mark == std::string_view::npos
                          ? std::nullopt
                          : wholeNumberOf<std::int32_t>(range.substr(mark + kRangeMark.size()));
    if ((parts.size() != 1 && !stepped) || !low || !high) {
        fault = "\"random\" needs LOW..HIGH or LOW..HIGH step STEP in whole numbers, not " +
                quotedExcerpt(value);
        return std::nullopt;
    }
    // Equal bounds are allowed and always draw that one number.
    if (*low > *high) {
        fault = "\"random " + std::string(range) + "\" draws from nothing: LOW comes first";
        return std::nullopt;
    }
    GoalDraw draw{*low, *high, 1};
    if (stepped) {
        const auto step = wholeNumberOf<std::int32_t>(parts[2]);
        if (!step || *step < 1) {
            fault = "\"step\" needs a whole number of 1 or more, not " + quotedExcerpt(parts[2]);
            return std::nullopt;
        }
        draw.step = *step;
    }
    return draw;
}

// The next number of splitmix64 from `state`, as its authors published it.
std::uint64_t splitmix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

// The number that `x`, a number of the generator, draws from `draw`.
std::int32_t drawn(const GoalDraw& draw, std::uint64_t x) {
    // The number of values on the grid, computed in 64 bits so that high minus low cannot
    // overflow. For example, 2..10 step 4 gives 8/4+1 = 3 values: 2, 6 and 10. For 2..9 step 4 it
    // gives 7/4+1 = 2 values, 2 and 6, so a high bound off the grid is never drawn.
    const auto count =
        static_cast<std::uint64_t>((std::int64_t{draw.high} - draw.low) / draw.step + 1);
    // x modulo the count picks a grid index, and the result lies between low and high, so it fits
    // in std::int32_t.
    return static_cast<std::int32_t>(draw.low + static_cast<std::int64_t>(x % count) * draw.step);
}

// A goal from the text after "goal:"; a fault otherwise.
std::optional<Goal> parseGoal(std::string_view text, long line, std::string& fault) {
    const auto [name, rest] = firstPart(text, isNameCharacter);
    const GoalField* field = findField(name);
    if (field == nullptr) {
        fault = "unknown field " + quotedExcerpt(name);
        return std::nullopt;
    }
    // After the name, a run of comparison characters if the rest starts with one, else a run of
    // name characters for "cleared" and "recorded". For example, "minimum cleared" gives "cleared"
    // with no value, and ">=5" gives ">=" and "5".
    const auto [opWord, valueWord] = firstPart(
        rest, isOpCharacter(rest.empty() ? ' ' : rest.front()) ? isOpCharacter : isNameCharacter);
    const std::optional<GoalOp> op = findOp(opWord);
    if (!op) {
        fault = "unknown comparison " + quotedExcerpt(opWord) +
                " (==, !=, <, <=, >, >=, or for minimum and maximum cleared, recorded)";
        return std::nullopt;
    }
    // The field name views the table's static name, not the input text, so the goal outlives the
    // line.
    Goal goal{field->name, *op, {}, line, std::nullopt};
    // The fault must enter empty, since its emptiness is what decides success here.
    if (standsAlone(*op)) {
        if (!field->extreme) {
            fault = quotedExcerpt(opWord) + " is only for minimum and maximum";
        } else if (!valueWord.empty()) {
            fault = quotedExcerpt(opWord) + " takes no value";
        }
        return fault.empty() ? std::optional<Goal>(goal) : std::nullopt;
    }
    // Order comparisons are refused on flags and texts, although GoalValue would compare them.
    if (comparesOrder(*op) && field->kind != Kind::number) {
        fault = quotedExcerpt(opWord) + " compares numbers only, and " + std::string(name) +
                " is " + std::string(kindName(field->kind));
        return std::nullopt;
    }
    // A drawn value is recognised before the field's kind is parsed, so "random" is never taken as
    // a text or flag.
    if (isDrawn(valueWord)) {
        if (field->kind != Kind::number) {
            fault = "\"random\" draws whole numbers, and " + std::string(name) + " is " +
                    std::string(kindName(field->kind));
            return std::nullopt;
        }
        goal.draw = parseDraw(valueWord, fault);
        if (!goal.draw) return std::nullopt;
        // The low bound serves as the value, so an exercise without a seed still has a defined
        // goal.
        goal.value = goal.draw->low;  // until the exercise's seed draws it
        return goal;
    }
    // Worded once before the switch, then used by every case that breaks out.
    const std::string expected =
        std::string(name) + " needs " + std::string(kindName(field->kind)) + ", not " +
        (valueWord.empty() ? std::string("nothing") : quotedExcerpt(valueWord));
    switch (field->kind) {
        case Kind::number: {
            const auto number = wholeNumberOf<std::int32_t>(valueWord);
            if (!number) break;
            goal.value = *number;
            return goal;
        }
        case Kind::flag:
            // Only the exact words "true" and "false" are accepted.
            if (valueWord != kTrue && valueWord != kFalse) break;
            goal.value = valueWord == kTrue;
            return goal;
        case Kind::text:
            if (const auto text = unquoted(valueWord)) {
                goal.value = *text;
                return goal;
            }
            break;
    }
    fault = expected;
    return std::nullopt;
}

// The fields that hold display counts: the display shows them with the decimal point.
constexpr std::array<std::string_view, 8> kCountFields = {
    "zeropoint", "endpoint",    "setpoint1", "resetpoint1",
    "setpoint2", "resetpoint2", "minimum",   "maximum",
};

// Counts are worded through the display's formatting with its decimal point, not as plain
// integers.
bool isCount(std::string_view field) {
    return std::find(kCountFields.begin(), kCountFields.end(), field) != kCountFields.end();
}

Bilingual faceBilingual(std::string_view id) {
    return {std::string(faceTextOf(id, Language::german)),
            std::string(faceTextOf(id, Language::english))};
}

Bilingual same(std::string text) {
    return {text, text};
}

}  // namespace

// Any language other than English gets the German text.
const std::string& inLanguage(const Bilingual& texts, Language language) {
    return language == Language::english ? texts.en : texts.de;
}

// Plain numbers are worded in decimal and texts stay the same in both languages. For a count
// field, the nothing-recorded sentinels are worded as "nothing recorded", and other counts as the
// display would show them with `decimalpoint`. Flags get the face's yes or no.
Bilingual shownValue(std::string_view field, const GoalValue& value, std::int32_t decimalpoint) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        if (!isCount(field)) return same(std::to_string(*number));
        if (*number == kNothingRecordedMinimum || *number == kNothingRecordedMaximum) {
            return faceBilingual("goal.nothingRecorded");
        }
        return same(readingOfText(counttext(*number, decimalpoint).text));
    }
    if (const auto* flag = std::get_if<bool>(&value)) {
        return faceBilingual(*flag ? "goal.yes" : "goal.no");
    }
    if (const auto* text = std::get_if<std::string>(&value)) return same(*text);
    return {};
}

// parseGoal stores only a value of the field's kind, and readField reads that same kind, so these
// variant comparisons compare like with like.
bool holds(const Goal& goal, const GoalValue& is) {
    switch (goal.op) {
        case GoalOp::equal:
            return is == goal.value;
        case GoalOp::notEqual:
            return is != goal.value;
        case GoalOp::less:
            return is < goal.value;
        case GoalOp::lessOrEqual:
            return is <= goal.value;
        case GoalOp::greater:
            return is > goal.value;
        case GoalOp::greaterOrEqual:
            return is >= goal.value;
        case GoalOp::cleared:
        case GoalOp::recorded: {
            const auto* number = std::get_if<std::int32_t>(&is);
            // A reading counts as cleared when it holds either sentinel; "recorded" holds exactly
            // when "cleared" does not.
            const bool cleared = number != nullptr && (*number == kNothingRecordedMinimum ||
                                                       *number == kNothingRecordedMaximum);
            return cleared == (goal.op == GoalOp::cleared);
        }
        // The table's size marker, never parsed as a goal, so it holds for nothing.
        case GoalOp::count:
            break;
    }
    return false;
}

// The field must be a known one, since the lookup is dereferenced unchecked; goals from parseGoal
// always name one.
GoalValue currentValue(const Goal& goal, const Device& device) {
    return readField(*findField(goal.field), device);
}

namespace {

// Collects one Exercise across all of its lines; take is called once per line, then finish once at
// the end.
class Reader {
  public:
    // Takes one trimmed line that is neither blank nor a comment; a fault otherwise.
    std::optional<std::string> take(std::string_view line, long number) {
        // Splits at the first colon, so a value such as a task text may hold colons itself.
        const auto colon = line.find(kKeyEnd);
        if (colon == std::string_view::npos) {
            return "a line is \"key: value\", a comment starting with \"#\" or blank, not " +
                   quotedExcerpt(line);
        }
        const std::string_view key = trimmed(line.substr(0, colon));
        const std::string_view value = trimmed(line.substr(colon + 1));
        // "start" and "goal" may repeat, and each line appends one event or goal in file order.
        if (key == kStartKey) return takeStart(value, number);
        if (key == kGoalKey) {
            std::string fault;
            std::optional<Goal> goal = parseGoal(value, number, fault);
            if (!goal) return fault;
            exercise_.goals.push_back(std::move(*goal));
            return std::nullopt;
        }
        return takeText(key, value);
    }

    explicit Reader(std::uint64_t seed) { exercise_.seed = seed; }

    ExerciseReading finish() {
        // Title and task are required in both languages. The hint is optional, but when either
        // language of it is given, both must be.
        for (const auto& [key, texts] :
             {std::pair{kTitleKey, &exercise_.title}, std::pair{kTaskKey, &exercise_.task},
              std::pair{kHintKey, &hint_}}) {
            const bool optional = key == kHintKey;
            const bool none = texts->de.empty() && texts->en.empty();
            if (optional && none) continue;
            for (const auto& [language, text] :
                 {std::pair{"de", &texts->de}, std::pair{"en", &texts->en}}) {
                if (text->empty()) return missing(std::string(key) + "." + language);
            }
        }
        // By the check above, a German hint here implies an English one.
        if (!hint_.de.empty()) exercise_.hint = hint_;
        if (exercise_.goals.empty()) return missing(std::string(kGoalKey));
        // Drawing waits until all goals are read, so the same seed and file give the same numbers.
        if (isVaried(exercise_)) drawGoals();
        return {std::move(exercise_), ""};
    }

  private:
    // Draws the numbers of the drawn goals and names them in the texts.
    void drawGoals() {
        // One generator state is shared by all drawn goals, each taking the next number in goal
        // order. For example, the first drawn goal gets splitmix64's first output reduced by
        // drawn, the second goal the next.
        std::uint64_t state = exercise_.seed;
        for (Goal& goal : exercise_.goals) {
            if (goal.draw) goal.value = drawn(*goal.draw, splitmix64(state));
        }
        // The start is replayed on a fresh device only to learn the decimal point with which count
        // values are worded.
        Device device;
        playStart(exercise_, device);
        const std::int32_t decimalpoint = device.simulator.state().decimalpoint;
        std::vector<Bilingual*> texts = {&exercise_.title, &exercise_.task};
        if (exercise_.hint) texts.push_back(&*exercise_.hint);
        for (Bilingual* text : texts) {
            text->de = namingDrawn(text->de, Language::german, decimalpoint);
            text->en = namingDrawn(text->en, Language::english, decimalpoint);
        }
    }

    // `text` with each {FIELD} of a drawn goal's field replaced by its drawn number.
    std::string namingDrawn(std::string_view text, Language language,
                            std::int32_t decimalpoint) const {
        // A placeholder named after a field takes the number of the first drawn goal on that
        // field; later drawn goals on the same field are not named.
        return filledPlaceholders(text, [&](std::string_view name) -> std::optional<std::string> {
            const Goal* goal = firstDrawn(name);
            if (goal == nullptr) return std::nullopt;
            return inLanguage(shownValue(goal->field, goal->value, decimalpoint), language);
        });
    }

    const Goal* firstDrawn(std::string_view field) const {
        for (const Goal& goal : exercise_.goals) {
            if (goal.draw && goal.field == field) return &goal;
        }
        return nullptr;
    }

    static ExerciseReading missing(const std::string& key) {
        return {std::nullopt, "exercise: \"" + key + "\" is missing"};
    }

    std::optional<std::string> takeStart(std::string_view value, long number) {
        // A value that would pass as a blank or comment line is refused as a start event.
        if (skipped(value)) return "\"start\" needs an event";
        ScriptReader::Read read = start_.read(value, number);
        if (!read.event) return read.fault;
        // playStart replays these events in the order they were read.
        exercise_.start.push_back(std::move(*read.event));
        return std::nullopt;
    }

    std::optional<std::string> takeText(std::string_view key, std::string_view value) {
        // "title.de" splits into title and de; a bare "title" gets an empty language and falls
        // through to the unknown-key fault.
        const auto dot = key.find('.');
        const std::string_view name = key.substr(0, dot);
        const std::string_view language = dot == std::string_view::npos ? "" : key.substr(dot + 1);
        Bilingual* texts = name == kTitleKey  ? &exercise_.title
                           : name == kTaskKey ? &exercise_.task
                           : name == kHintKey ? &hint_
                                              : nullptr;
        std::string* text = texts == nullptr   ? nullptr
                            : language == "de" ? &texts->de
                            : language == "en" ? &texts->en
                                               : nullptr;
        if (text == nullptr) {
            return "unknown key " + quotedExcerpt(key) +
                   " (title.de, title.en, task.de, task.en, hint.de, hint.en, start, goal)";
        }
        if (value.empty()) return quotedExcerpt(key) + " needs a text";
        if (!isPrintableText(value)) return "the text is not UTF-8 or holds control characters";
        // A repeated key continues its text on a new line, so two task.de lines make a two-line
        // task.
        if (!text->empty()) *text += '\n';
        *text += value;
        return std::nullopt;
    }

    Exercise exercise_;
    Bilingual hint_;
    ScriptReader start_;
};

}  // namespace

bool isVaried(const Exercise& exercise) {
    return std::any_of(exercise.goals.begin(), exercise.goals.end(),
                       [](const Goal& goal) { return goal.draw.has_value(); });
}

ExerciseReading readExercise(std::string_view text, std::uint64_t seed) {
    // Lines come through a LineReader bounded by kExerciseLimit, and the first fault stops the
    // reading with its line number.
    LineReader lines(text, kExerciseLimit);
    Reader reader(seed);
    while (const auto line = lines.next()) {
        const std::string_view content = trimmed(*line);
        if (skipped(content)) continue;
        if (const auto fault = reader.take(content, lines.number())) {
            return {std::nullopt, "exercise " + lineFault(lines.number(), *fault)};
        }
    }
    // A fault of the line reader itself, found after the last line it gave.
    if (!lines.fault().empty()) {
        return {std::nullopt, "exercise " + lineFault(lines.number(), lines.fault())};
    }
    return reader.finish();
}

std::string_view opText(GoalOp op) {
    return entryOf(kGoalOps, op);
}

// Words a value the way parseGoal reads it, re-escaping quotes and backslashes so a text reads
// back the same. For example, a"b becomes "a\"b".
std::string valueText(const GoalValue& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) return std::to_string(*number);
    if (const auto* flag = std::get_if<bool>(&value)) return std::string(*flag ? kTrue : kFalse);
    if (const auto* text = std::get_if<std::string>(&value)) {
        std::string quoted(1, kQuote);
        for (const char c : *text) {
            if (c == kQuote || c == kEscape) quoted += kEscape;
            quoted += c;
        }
        return quoted + kQuote;
    }
    return "";
}

std::string goalText(const Goal& goal) {
    // Appended piece by piece: g++ 12 at -O3 warns falsely of overlapping copies in
    // `" " + valueText(...)`.
    std::string text(goal.field);
    text += ' ';
    text += opText(goal.op);
    // Cleared and recorded are worded without a value, just as they are parsed.
    if (!standsAlone(goal.op)) {
        text += ' ';
        text += valueText(goal.value);
    }
    return text;
}

void playStart(const Exercise& exercise, Device& device) {
    // Without start events the device is only created; with them, the events alone are played, so
    // a start list must bring its own create.
    if (exercise.start.empty()) {
        device.simulator.FormCreate();
        return;
    }
    for (const ScriptEvent& event : exercise.start) play(event, device);
}

// One line per goal that fails, with the device's current value. For example, "setpoint1 >= 500
// (is 400)". An empty list means every goal is met.
std::vector<std::string> unmetGoals(const Exercise& exercise, const Device& device) {
    std::vector<std::string> unmet;
    for (const Goal& goal : exercise.goals) {
        const GoalValue is = currentValue(goal, device);
        if (!holds(goal, is)) unmet.push_back(goalText(goal) + " (is " + valueText(is) + ")");
    }
    return unmet;
}

}  // namespace talmun
