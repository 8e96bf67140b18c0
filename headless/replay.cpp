#include "replay.h"

#include <charconv>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "events.h"
#include "headless_panel.h"
#include "json_state.h"
#include "simulator.h"

namespace talmun {

namespace {

constexpr int kBadInput = 2;

struct EventSyntax {
    std::string_view word;
    Event event;
    int minArguments;
    int maxArguments;
};

constexpr EventSyntax kEvents[] = {
    {"create", Event::create, 0, 1}, {"slider", Event::slider, 1, 1}, {"back", Event::back, 0, 0},
    {"fwd", Event::fwd, 0, 0},       {"both", Event::both, 0, 0},     {"unit", Event::unit, 0, 0},
};

std::string_view trimmed(std::string_view line) {
    const auto first = line.find_first_not_of(" \t\r\n\v\f");
    if (first == std::string_view::npos) return {};
    const auto last = line.find_last_not_of(" \t\r\n\v\f");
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
        fault = "slider position \"" + word + "\" is out of range 0..100";
        return std::nullopt;
    }
    if (error != std::errc() || end != word.data() + word.size()) {
        fault = "slider position \"" + word + "\" is not a whole number";
        return std::nullopt;
    }
    if (value < 0 || value > 100) {
        fault = "slider position " + word + " is out of range 0..100";
        return std::nullopt;
    }
    return value;
}

class Driver {
  public:
    explicit Driver(std::ostream& output) : output_(output), simulator_(panel_) {}

    // Runs one event line; returns a description of the fault, or nothing when it ran.
    std::optional<std::string> run(std::string_view line) {
        const std::vector<std::string> parts = words(line);
        const EventSyntax* syntax = find(parts.front());
        if (syntax == nullptr) return "unknown event \"" + parts.front() + "\"";
        const int arguments = static_cast<int>(parts.size()) - 1;
        if (arguments < syntax->minArguments) return "\"" + parts.front() + "\" needs an argument";
        if (arguments > syntax->maxArguments) {
            return "\"" + parts.front() + "\" takes " +
                   (syntax->maxArguments == 0 ? "no argument" : "one argument only");
        }
        if (syntax->event == Event::create && created_) return "\"create\" comes only once";
        if (syntax->event != Event::create && !created_) {
            return "the first event must be \"create\", not \"" + parts.front() + "\"";
        }
        std::optional<int> position;
        if (arguments == 1) {
            std::string fault;
            position = sliderPosition(parts[1], fault);
            if (!position) return fault;
        }
        dispatch(syntax->event, position);
        output_ << jsonState(line, panel_, simulator_.state()) << '\n' << std::flush;
        return std::nullopt;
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

    std::ostream& output_;
    HeadlessPanel panel_;
    Simulator simulator_;
    bool created_ = false;
};

}  // namespace

int replay(std::istream& input, std::ostream& output, std::ostream& errors) {
    Driver driver(output);
    std::string line;
    for (long number = 1; std::getline(input, line); ++number) {
        const std::string_view event = trimmed(line);
        if (event.empty() || event.front() == '#') continue;
        if (const auto fault = driver.run(event)) {
            errors << "talmun-replay: line " << number << ": " << *fault << '\n';
            return kBadInput;
        }
    }
    return 0;
}

}  // namespace talmun
