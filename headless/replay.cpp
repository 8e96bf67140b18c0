#include "replay.h"

#include <array>
#include <charconv>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "enum_table.h"
#include "excerpt.h"
#include "factory_state.h"
#include "headless_panel.h"
#include "json_state.h"
#include "panel_settings.h"
#include "simulator.h"

namespace talmun {

namespace {

constexpr std::string_view kToolName = "talmun-replay";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t\r\n\v\f";

constexpr std::array<EventSyntax, kEnumCount<Event>> kEvents = {{
    {"create", Event::create, 0, 1, "create [SLIDER]",
     "start-up with the slider at SLIDER (0..100, default 50); first and once"},
    {"slider", Event::slider, 1, 1, "slider N", "the slider moved to N (0..100)"},
    {"back", Event::back, 0, 0, "back", "the backward key (down arrow)"},
    {"fwd", Event::fwd, 0, 0, "fwd", "the forward key (up arrow)"},
    {"both", Event::both, 0, 0, "both", "both keys together (a click on the display)"},
    {"unit", Event::unit, 0, 0, "unit", "a click on the unit label"},
}};
static_assert(coversEachInOrder(kEvents, &EventSyntax::event));

std::string_view trimmed(std::string_view line) {
    const auto first = line.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    const auto last = line.find_last_not_of(kBlanks);
    return line.substr(first, last - first + 1);
}

std::vector<std::string> words(std::string_view line) {
    std::istringstream stream{std::string(line)};
    std::vector<std::string> result;
    for (std::string word; stream >> word;) result.push_back(word);
    return result;
}

// A slider position, 0..100; a description of the fault otherwise.
std::optional<int> sliderPosition(const std::string& word, std::string& fault) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error == std::errc::result_out_of_range) {
        fault = "slider position " + quotedExcerpt(word) + " is out of range 0..100";
        return std::nullopt;
    }
    if (error != std::errc() || end != word.data() + word.size()) {
        fault = "slider position " + quotedExcerpt(word) + " is not a whole number";
        return std::nullopt;
    }
    if (value < kTrackBar1Settings.minimum || value > kTrackBar1Settings.maximum) {
        fault = "slider position " + excerpt(word) + " is out of range 0..100";
        return std::nullopt;
    }
    return value;
}

// The lines of a script one by one, ended by LF, CRLF or a lone CR, without their line end and
// without a byte order mark in front of the first; each with its number. A line stays valid
// until the next is read.
class LineReader {
  public:
    explicit LineReader(std::istream& input) : input_(input) {}

    std::optional<std::string_view> next() {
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

    long number() const { return number_; }

  private:
    // Reads up to the next LF; what came is split at each CR as the lines are taken.
    bool refill() {
        if (!std::getline(input_, chunk_)) return false;
        rest_ = chunk_;
        if (number_ == 0 && rest_.starts_with(kByteOrderMark)) {
            rest_.remove_prefix(kByteOrderMark.size());
        }
        more_ = true;
        return true;
    }

    std::istream& input_;
    std::string chunk_;
    std::string_view rest_;
    bool more_ = false;
    long number_ = 0;
};

class Driver {
  public:
    Driver() : simulator_(panel_) {}

    // Runs one event line; returns a description of the fault, or nothing when it ran.
    std::optional<std::string> run(std::string_view line) {
        const std::vector<std::string> parts = words(line);
        const std::string& word = parts.front();
        const EventSyntax* syntax = find(word);
        if (syntax == nullptr) return "unknown event " + quotedExcerpt(word);
        const int arguments = static_cast<int>(parts.size()) - 1;
        if (arguments < syntax->minArguments) return quotedExcerpt(word) + " needs an argument";
        if (arguments > syntax->maxArguments) {
            return quotedExcerpt(word) + " takes " +
                   (syntax->maxArguments == 0 ? "no argument" : "one argument only");
        }
        if (syntax->event == Event::create && created_) return "\"create\" comes only once";
        if (syntax->event != Event::create && !created_) {
            return "the first event must be \"create\", not " + quotedExcerpt(word);
        }
        std::optional<int> position;
        if (arguments == 1) {
            std::string fault;
            position = sliderPosition(parts[1], fault);
            if (!position) return fault;
        }
        dispatch(syntax->event, position);
        return std::nullopt;
    }

    std::string stateLine(std::string_view line) const {
        return jsonState(line, panel_, simulator_.state());
    }

  private:
    static const EventSyntax* find(std::string_view word) {
        for (const EventSyntax& syntax : kEvents) {
            if (syntax.word == word) return &syntax;
        }
        return nullptr;
    }

    void dispatch(Event event, std::optional<int> position) {
        if (event == Event::create) {
            panel_.slider = position.value_or(kFactorySliderPosition);
            created_ = true;
        } else if (event == Event::slider) {
            panel_.slider = *position;
        }
        apply(simulator_, event);
    }

    HeadlessPanel panel_;
    Simulator simulator_;
    bool created_ = false;
};

}  // namespace

std::span<const EventSyntax> replayEvents() {
    return kEvents;
}

void reportReplayError(std::ostream& errors, std::string_view message) {
    errors << kToolName << ": " << message << '\n' << std::flush;
}

int reportUnreadable(std::ostream& errors, std::string_view inputName) {
    reportReplayError(errors, "cannot read " + std::string(inputName));
    return kReplayUnreadable;
}

int reportUnwritable(std::ostream& errors) {
    reportReplayError(errors, "cannot write the output");
    return kReplayUnwritable;
}

int replay(std::istream& input, std::ostream& output, std::ostream& errors,
           std::string_view inputName) {
    Driver driver;
    LineReader lines(input);
    while (const auto line = lines.next()) {
        const std::string_view event = trimmed(*line);
        if (event.empty() || event.front() == '#') continue;
        if (const auto fault = driver.run(event)) {
            reportReplayError(errors, "line " + std::to_string(lines.number()) + ": " + *fault);
            return kReplayBadInput;
        }
        output << driver.stateLine(event) << '\n' << std::flush;
        if (!output) return reportUnwritable(errors);
    }
    return input.bad() ? reportUnreadable(errors, inputName) : kReplayDone;
}

}  // namespace talmun
