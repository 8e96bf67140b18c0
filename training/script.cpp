/*
 * Reads and writes replay scripts, one event per line. LineReader pulls lines from a stream or a
 * text, keeps to a byte limit for the whole input and one for each line, takes a byte order mark
 * off the first line and refuses bytes that are not UTF-8. readEvents trims each line, skips blank
 * and comment lines, caps the event count and passes the rest to a ScriptReader. The ScriptReader
 * matches a line's first word against the event table, checks its arguments and that a create or
 * session start comes first and once, and returns a ScriptEvent for play to apply to a simulator
 * and panel. writeEvent and writeSessionStart write lines in the form the reader accepts.
 */
#include "script.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <istream>
#include <new>

#include "enum_table.h"
#include "excerpt.h"
#include "factory_state.h"
#include "panel_settings.h"
#include "session_code.h"

namespace talmun {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The byte order marks of the encodings that are not read, the longer first: a text in one
// of them is refused as such rather than at its first byte that is not UTF-8.
struct ForeignMark {
    std::string_view bytes;
    std::string_view encoding;
};

// One UTF-32 mark begins with the same bytes as a UTF-16 one, so the four-byte marks are tried
// first. The explicit length keeps the zero bytes that a plain literal's length would stop at.
constexpr std::array<ForeignMark, 4> kForeignMarks = {{
    {std::string_view("\xFF\xFE\0\0", 4), "UTF-32"},
    {std::string_view("\0\0\xFE\xFF", 4), "UTF-32"},
    {"\xFF\xFE", "UTF-16"},
    {"\xFE\xFF", "UTF-16"},
}};
constexpr std::string_view kBlanks = " \t\r\n\v\f";
constexpr char kComment = '#';

// The table has one row per word, so create has two rows (create and session) and the table holds
// one more row than there are events. The two counts bound how many words may follow the event
// word.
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
        // create must appear twice and every other event exactly once; a missing or repeated row
        // fails the static_assert below.
        if (words != (static_cast<Event>(event) == Event::create ? 2 : 1)) return false;
    }
    return true;
}
static_assert(namesEveryEvent());

// The words of a line, split at white space as a stream would split them.
std::vector<std::string> words(std::string_view line) {
    // A run of white space counts as one break, and leading or trailing white space adds no word;
    // a blank line gives none.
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
    // A number too large for int, such as "99999999999", is reported as out of range rather than
    // as not a number.
    if (error == std::errc::result_out_of_range) {
        fault = outOfSliderRange(quotedExcerpt(word));
        return std::nullopt;
    }
    // Trailing text such as "7x", a lone "-" or an empty word fails here.
    if (error != std::errc() || end != word.data() + word.size()) {
        fault = "slider position " + quotedExcerpt(word) + " is not a whole number";
        return std::nullopt;
    }
    // The bounds come from the slider's panel settings, so "101" and "-1" are out of range.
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
    // read expects at least one word; readEvents passes it only trimmed lines that are neither
    // empty nor comments.
    const std::string& word = parts.front();
    const EventSyntax* syntax = find(word);
    if (syntax == nullptr) return {std::nullopt, "unknown event " + quotedExcerpt(word)};
    // Example: "slider" alone has 0 arguments against a minimum of 1, and "back 3" has 1 against a
    // maximum of 0.
    const int arguments = static_cast<int>(parts.size()) - 1;
    if (arguments < syntax->minArguments) {
        return {std::nullopt, quotedExcerpt(word) + " needs an argument"};
    }
    if (arguments > syntax->maxArguments) {
        return {std::nullopt,
                quotedExcerpt(word) + " takes " +
                    (syntax->maxArguments == 0 ? "no argument" : "one argument only")};
    }
    // The order is checked before any argument is parsed, so a misplaced start is refused even
    // when its argument is also bad.
    if (const auto fault = orderFault(*syntax)) return {std::nullopt, *fault};

    ScriptEvent event{syntax, arguments == 1 ? parts[1] : "", std::nullopt, std::nullopt, number};
    if (syntax->argument == Argument::sliderPosition) {
        std::string fault;
        // A create without an argument starts at the factory slider position.
        event.slider = arguments == 1 ? sliderPosition(parts[1], fault) : kFactorySliderPosition;
        if (!event.slider) return {std::nullopt, fault};
    } else if (syntax->argument == Argument::sessionCode) {
        // A session start takes its slider from the decoded snapshot and keeps the snapshot, so
        // play restores the whole state.
        DecodedSession decoded = decodeSession(parts[1]);
        if (!decoded.snapshot) return {std::nullopt, decoded.error};
        event.slider = decoded.snapshot->slider;
        event.snapshot = std::move(decoded.snapshot);
    }
    // start_ and first_ change only once the line is accepted, so a refused line leaves the order
    // rules as they were.
    if (syntax->event == Event::create) start_ = syntax;
    first_ = false;
    return {std::move(event), ""};
}

// What is wrong with `syntax` coming now. A device started before the script may be started
// anew by the script's first event only.
std::optional<std::string> ScriptReader::orderFault(const EventSyntax& syntax) const {
    const bool starting = syntax.event == Event::create;
    // The same start word again, such as a second "create", gets its own message.
    if (starting && start_ == &syntax) return quotedExcerpt(syntax.word) + " comes only once";
    // Example: with startedBefore_ set, "create" as the first event is allowed, but "slider 3"
    // followed by "create" is refused; "session" after "create" is refused as well.
    if (starting && (start_ != nullptr || (startedBefore_ && !first_))) {
        return "\"create\" and \"session\" start the device: only one of them, first";
    }
    // Without an earlier start, every event before a start is refused.
    if (!starting && start_ == nullptr && !startedBefore_) {
        return "the first event must be \"create\", not " + quotedExcerpt(syntax.word);
    }
    return std::nullopt;
}

bool starts(const ScriptEvent& event) {
    return event.syntax->event == Event::create;
}

void play(const ScriptEvent& event, Simulator& simulator, FrontPanel& panel) {
    // The slider moves first. For a session start the snapshot restore follows in place of
    // applying the event.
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
    // A fault sticks: once it is set, no further line is read.
    if (!fault_.empty()) return std::nullopt;
    std::string_view line;
    const bool taken = take(line);
    // number_ counts lines taken, so it names the line being checked.
    if (taken) ++number_;
    // The byte limit is checked before the end test, so input that ends beyond the limit still
    // reports it.
    if (consumed_ > limit_.bytes) {
        // An LF after the last line's CR may be what went beyond: it belongs to that line.
        number_ = std::max(number_, 1L);
        fault_ = "the " + std::string(limit_.what) + " is longer than " +
                 std::to_string(limit_.bytes) + " bytes, its limit";
        return std::nullopt;
    }
    if (!taken) return std::nullopt;
    if (auto fault = faultOf(line)) {
        fault_ = std::move(*fault);
        return std::nullopt;
    }
    return line;
}

// The next byte, or -1 at the end of the input. A stream that fails is at its end, with its
// bad bit set as its own reading would; running out of memory is no such end.
int LineReader::get() {
    if (input_ == nullptr) {
        // With no stream, bytes come from text_, each taken off its front.
        if (text_.empty()) return -1;
        const auto byte = static_cast<unsigned char>(text_.front());
        text_.remove_prefix(1);
        return byte;
    }
    std::streambuf* buffer = input_->rdbuf();
    // A missing buffer or a stream that is already bad reads as the end.
    if (buffer == nullptr || input_->bad()) return -1;
    try {
        const auto c = buffer->sbumpc();
        // Bytes come back as 0..255, so none can be mistaken for the -1 that marks the end.
        return std::streambuf::traits_type::eq_int_type(c, std::streambuf::traits_type::eof())
                   ? -1
                   : static_cast<unsigned char>(std::streambuf::traits_type::to_char_type(c));
    } catch (const std::bad_alloc&) {
        throw;
    } catch (...) {
        input_->setstate(std::ios::badbit);
        return -1;
    }
}

// Reads the next line into `line`, up to one byte beyond kLineBytesLimit; false at the end.
bool LineReader::take(std::string_view& line) {
    line_.clear();
    int c = get();
    // When a CR ended the previous line, an LF right after it completes that line end and is
    // skipped. So "a\r\nb" gives "a" and "b", while "a\r\rb" gives an empty line between them.
    if (afterCr_ && c == '\n') {
        ++consumed_;
        c = get();
    }
    afterCr_ = false;
    // Only an input with nothing left gives false; a last line without a line end is still
    // returned.
    if (c < 0) return false;
    for (;;) {
        if (c < 0) break;
        if (c == '\n' || c == '\r') {
            // consumed_ counts every byte read, line ends included, for the limit on the whole
            // input.
            ++consumed_;
            afterCr_ = c == '\r';
            break;
        }
        line_ += static_cast<char>(c);
        ++consumed_;
        // Reading stops one byte past the line limit, so faultOf can refuse the line without
        // taking in the rest of it.
        if (line_.size() > kLineBytesLimit) break;
        c = get();
    }
    line = line_;
    return true;
}

// What is wrong with `line` as it was read; on the first line, takes the byte order mark off.
std::optional<std::string> LineReader::faultOf(std::string_view& line) const {
    std::size_t offset = 0;
    if (number_ == 1) {
        // Foreign marks are checked before the length, so a UTF-16 file is named as such even when
        // its first line is too long.
        for (const ForeignMark& mark : kForeignMarks) {
            if (line.starts_with(mark.bytes)) {
                return "the file is " + std::string(mark.encoding) +
                       ", as its byte order mark says; only UTF-8 is read";
            }
        }
    }
    if (line.size() > kLineBytesLimit) {
        return "longer than " + std::to_string(kLineBytesLimit) + " bytes, the limit of a line";
    }
    if (number_ == 1 && line.starts_with(kByteOrderMark)) {
        line.remove_prefix(kByteOrderMark.size());
        // offset makes the reported byte numbers count from the line as it stood in the file, mark
        // included.
        offset = kByteOrderMark.size();
        if (line.starts_with(kByteOrderMark)) {
            return "a second byte order mark (byte " + std::to_string(offset + 1) +
                   "); a file starts with one at most";
        }
    }
    // A bad byte first in a line without a mark is reported as byte 1.
    if (const auto at = firstNonUtf8(line)) {
        return "byte " + std::to_string(offset + *at + 1) + " is not UTF-8 (" +
               excerpt(line.substr(*at, 1)) + ")";
    }
    return std::nullopt;
}

// A line of blanks only becomes empty, and skipped then drops it.
std::string_view trimmed(std::string_view line) {
    const auto first = line.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    const auto last = line.find_last_not_of(kBlanks);
    return line.substr(first, last - first + 1);
}

// It sees trimmed lines, so an indented "#" comment is skipped too.
bool skipped(std::string_view line) {
    return line.empty() || line.front() == kComment;
}

// The position is written only for events that movesSlider names, as in "slider 40"; other events
// get their word alone.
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
    std::size_t events = 0;
    // next returns nothing both at the end and on a fault; the check after the loop tells the two
    // apart.
    while (const auto line = lines.next()) {
        const std::string_view event = trimmed(*line);
        if (skipped(event)) continue;
        // Only event lines count toward kScriptEventsLimit; blank and comment lines do not.
        if (++events > kScriptEventsLimit) {
            return {EventsRead::End::badLine,
                    lineFault(lines.number(), "more than " + std::to_string(kScriptEventsLimit) +
                                                  " events, the limit of a script")};
        }
        ScriptReader::Read read = reader.read(event, lines.number());
        if (!read.event) {
            return {EventsRead::End::badLine, lineFault(lines.number(), read.fault)};
        }
        // A false from take stops reading quietly, with no fault.
        if (!take(*read.event, event)) return {EventsRead::End::stopped, ""};
    }
    if (!lines.fault().empty()) {
        return {EventsRead::End::badLine, lineFault(lines.number(), lines.fault())};
    }
    // An empty EventsRead is the normal end.
    return {};
}

// Collects every event of a text into reading.events. On a fault, the events before the bad line
// are kept along with it.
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
