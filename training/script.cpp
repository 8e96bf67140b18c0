#include "script.h"

#include <array>
#include <charconv>
#include <istream>

#include "enum_table.h"
#include "excerpt.h"
#include "factory_state.h"
#include "panel_settings.h"
#include "session_code.h"

namespace talmun {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t\r\n\v\f";
constexpr char kComment = '#';

constexpr std::array<EventSyntax, kEnumCount<Event> + 1> kEvents = {{
    {wordOf(Event::create), Event::create, Argument::sliderPosition, 0, 1, "create [SLIDER]",
     "start-up with the slider at SLIDER (0..100, default 50); first and once"},
    {kSessionWord, Event::create, Argument::sessionCode, 1, 1, "session CODE",
     "start-up in the state of a session code, in place of create; first and once"},
    {wordOf(Event::slider), Event::slider, Argument::sliderPosition, 1, 1, "slider N",
     "the slider moved to N (0..100)"},
    {wordOf(Event::back), Event::back, Argument::none, 0, 0, "back",
     "the backward key (down arrow)"},
    {wordOf(Event::fwd), Event::fwd, Argument::none, 0, 0, "fwd", "the forward key (up arrow)"},
    {wordOf(Event::both), Event::both, Argument::none, 0, 0, "both",
     "both keys together (a click on the display)"},
    {wordOf(Event::unit), Event::unit, Argument::none, 0, 0, "unit", "a click on the unit label"},
}};

// Every event has a word, and only the start has two.
constexpr bool namesEveryEvent() {
    for (std::size_t event = 0; event < kEnumCount<Event>; ++event) {
        int words = 0;
        for (const EventSyntax& syntax : kEvents) {
            if (static_cast<std::size_t>(syntax.event) == event) ++words;
        }
        if (words != (static_cast<Event>(event) == Event::create ? 2 : 1)) return false;
    }
    return true;
}
static_assert(namesEveryEvent());

// The words of a line, split at white space as a stream would split them.
std::vector<std::string> words(std::string_view line) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    std::vector<std::string> result;
    for (auto start = line.find_first_not_of(kWhiteSpace); start != std::string_view::npos;) {
        const auto end = line.find_first_of(kWhiteSpace, start);
        result.emplace_back(line.substr(start, end - start));
        start = line.find_first_not_of(kWhiteSpace, end);
    }
    return result;
}

const EventSyntax* find(std::string_view word) {
    for (const EventSyntax& syntax : kEvents) {
        if (syntax.word == word) return &syntax;
    }
    return nullptr;
}

// A slider position, 0..100; a description of the fault otherwise.
std::optional<int> sliderPosition(const std::string& word, std::string& fault) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error == std::errc::result_out_of_range) {
        fault = outOfSliderRange(quotedExcerpt(word));
        return std::nullopt;
    }
    if (error != std::errc() || end != word.data() + word.size()) {
        fault = "slider position " + quotedExcerpt(word) + " is not a whole number";
        return std::nullopt;
    }
    if (value < kTrackBar1Settings.minimum || value > kTrackBar1Settings.maximum) {
        fault = outOfSliderRange(excerpt(word));
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::string outOfSliderRange(std::string_view position) {
    return "slider position " + std::string(position) + " is out of range 0..100";
}

std::span<const EventSyntax> replayEvents() {
    return kEvents;
}

ScriptReader::Read ScriptReader::read(std::string_view line, long number) {
    const std::vector<std::string> parts = words(line);
    const std::string& word = parts.front();
    const EventSyntax* syntax = find(word);
    if (syntax == nullptr) return {std::nullopt, "unknown event " + quotedExcerpt(word)};
    const int arguments = static_cast<int>(parts.size()) - 1;
    if (arguments < syntax->minArguments) {
        return {std::nullopt, quotedExcerpt(word) + " needs an argument"};
    }
    if (arguments > syntax->maxArguments) {
        return {std::nullopt,
                quotedExcerpt(word) + " takes " +
                    (syntax->maxArguments == 0 ? "no argument" : "one argument only")};
    }
    if (const auto fault = orderFault(*syntax)) return {std::nullopt, *fault};

    ScriptEvent event{syntax, arguments == 1 ? parts[1] : "", std::nullopt, std::nullopt, number};
    if (syntax->argument == Argument::sliderPosition) {
        std::string fault;
        event.slider = arguments == 1 ? sliderPosition(parts[1], fault) : kFactorySliderPosition;
        if (!event.slider) return {std::nullopt, fault};
    } else if (syntax->argument == Argument::sessionCode) {
        DecodedSession decoded = decodeSession(parts[1]);
        if (!decoded.snapshot) return {std::nullopt, decoded.error};
        event.slider = decoded.snapshot->slider;
        event.snapshot = std::move(decoded.snapshot);
    }
    if (syntax->event == Event::create) start_ = syntax;
    first_ = false;
    return {std::move(event), ""};
}

// What is wrong with `syntax` coming now. A device started before the script may be started
// anew by the script's first event only.
std::optional<std::string> ScriptReader::orderFault(const EventSyntax& syntax) const {
    const bool starting = syntax.event == Event::create;
    if (starting && start_ == &syntax) return quotedExcerpt(syntax.word) + " comes only once";
    if (starting && (start_ != nullptr || (startedBefore_ && !first_))) {
        return "\"create\" and \"session\" start the device: only one of them, first";
    }
    if (!starting && start_ == nullptr && !startedBefore_) {
        return "the first event must be \"create\", not " + quotedExcerpt(syntax.word);
    }
    return std::nullopt;
}

bool starts(const ScriptEvent& event) {
    return event.syntax->event == Event::create;
}

void play(const ScriptEvent& event, Simulator& simulator, FrontPanel& panel) {
    if (event.slider) panel.slider = *event.slider;
    if (event.snapshot) {
        simulator.FormRestore(*event.snapshot);
    } else {
        apply(simulator, event.syntax->event);
    }
}

Snapshot snapshotOf(const Simulator& simulator, const FrontPanel& panel) {
    return {simulator.state(), panel.slider, panel.led1, panel.led2};
}

std::optional<std::string_view> LineReader::next() {
    if (!more_ && !refill()) return std::nullopt;
    ++number_;
    const auto end = rest_.find('\r');
    if (end == std::string_view::npos) {
        more_ = false;
        return rest_;
    }
    const std::string_view line = rest_.substr(0, end);
    rest_.remove_prefix(end + 1);
    // Nothing after the last CR: it ended the line (alone or as the CR of a CRLF).
    more_ = !rest_.empty();
    return line;
}

// Reads up to the next LF; what came is split at each CR as the lines are taken.
bool LineReader::refill() {
    if (input_ != nullptr) {
        if (!std::getline(*input_, chunk_)) return false;
        rest_ = chunk_;
    } else {
        if (text_.empty()) return false;
        const auto end = text_.find('\n');
        rest_ = text_.substr(0, end);
        text_.remove_prefix(end == std::string_view::npos ? text_.size() : end + 1);
    }
    if (number_ == 0 && rest_.starts_with(kByteOrderMark)) {
        rest_.remove_prefix(kByteOrderMark.size());
    }
    more_ = true;
    return true;
}

std::string_view trimmed(std::string_view line) {
    const auto first = line.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    const auto last = line.find_last_not_of(kBlanks);
    return line.substr(first, last - first + 1);
}

bool skipped(std::string_view line) {
    return line.empty() || line.front() == kComment;
}

void writeEvent(std::string& script, Event event, int slider) {
    script += wordOf(event);
    if (movesSlider(event)) {
        script += ' ';
        script += std::to_string(slider);
    }
    script += '\n';
}

void writeSessionStart(std::string& script, std::string_view code) {
    script += kSessionWord;
    script += ' ';
    script += code;
    script += '\n';
}

std::string lineFault(long number, std::string_view fault) {
    return "line " + std::to_string(number) + ": " + std::string(fault);
}

EventsRead readEvents(std::istream& input, ScriptReader& reader,
                      const std::function<bool(ScriptEvent&, std::string_view)>& take) {
    LineReader lines(input);
    return readEvents(lines, reader, take);
}

EventsRead readEvents(LineReader& lines, ScriptReader& reader,
                      const std::function<bool(ScriptEvent&, std::string_view)>& take) {
    while (const auto line = lines.next()) {
        const std::string_view event = trimmed(*line);
        if (skipped(event)) continue;
        ScriptReader::Read read = reader.read(event, lines.number());
        if (!read.event) {
            return {EventsRead::End::badLine, lineFault(lines.number(), read.fault)};
        }
        if (!take(*read.event, event)) return {EventsRead::End::stopped, ""};
    }
    return {};
}

ScriptReading readScript(std::string_view text) {
    ScriptReading reading;
    LineReader lines(text);
    ScriptReader reader;
    reading.fault = readEvents(lines, reader, [&reading](ScriptEvent& event, std::string_view) {
                        reading.events.push_back(std::move(event));
                        return true;
                    }).fault;
    return reading;
}

}  // namespace talmun
