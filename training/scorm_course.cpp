/*
 * Holds a course of exercises and what a learner reached in each, and turns that into SCORM report
 * values and suspend data. add checks each exercise and refuses one whose longest possible results
 * would push the suspend data past the platform's limit. start either resumes from suspend data,
 * restoring the device and the per-exercise results, or opens the first exercise. open and leave
 * move between exercises, folding the session's run into the stored result of the exercise left.
 * report and suspendData combine the stored results with the live run of the current exercise
 * without folding it in.
 */
#include "scorm_course.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "excerpt.h"
#include "session_code.h"
#include "solver.h"

namespace talmun {

namespace {

// The suspend data: fields parted by "|", the first naming the format and its version, then
// the exercise the learner is at, the device as a session code and one result per exercise:
//
//   talmun-course 1|exercise 02-measuring-range|session AQaSvnz...|result 01-decimal-point 100
//   4 solved|result 02-measuring-range 25 9 open
//
// (one line). A result holds the best score, the events used and whether the exercise was
// solved. Ids hold none of the separators, a session code neither.
constexpr std::string_view kFormat = "talmun-course";
constexpr std::string_view kVersion = "1";
constexpr char kFieldSeparator = '|';
constexpr char kPartSeparator = ' ';
constexpr std::string_view kExerciseKey = "exercise";
constexpr std::string_view kSessionKey = "session";
constexpr std::string_view kResultKey = "result";
constexpr std::string_view kSolvedWord = "solved";
constexpr std::string_view kOpenWord = "open";

constexpr std::string_view kSavedPrefix = "saved state: ";

// Counts decimal digits, never fewer than one: 0 gives 1, 100 gives 3, 9999999 gives 7.
constexpr std::size_t digitsOf(std::size_t number) {
    std::size_t digits = 1;
    while (number >= 10) {
        number /= 10;
        ++digits;
    }
    return digits;
}

// The most that the suspend data hold besides the results, and the most that one result
// holds besides its id.
constexpr std::size_t kMostHead = kFormat.size() + 1 + kVersion.size() + 1 + kExerciseKey.size() +
                                  1 + kCourseIdBytes + 1 + kSessionKey.size() + 1 +
                                  kLongestSessionCode;
// Per result: a field separator, the key and a space before the id, then a space and at most three
// score digits (kScoreMin is 0, so no sign), a space and at most seven event digits, a space and
// the longer of the two words, 27 characters beside the id.
constexpr std::size_t kMostResultBesidesId = 1 + kResultKey.size() + 1 + 1 + digitsOf(kScoreMax) +
                                             1 + digitsOf(kMostEventsKept) + 1 +
                                             std::max(kSolvedWord.size(), kOpenWord.size());

// Only ASCII letters, digits, "-", "_" and "." pass, so an id can hold neither the field nor the
// part separator.
bool isIdCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.';
}

// Checks emptiness, then length, then characters, and returns the first fault found; nullopt means
// the id can be used.
std::optional<std::string> idFault(std::string_view id) {
    if (id.empty()) return "an exercise's id is empty";
    if (id.size() > kCourseIdBytes) {
        return "the id " + quotedExcerpt(id) + " is longer than " + std::to_string(kCourseIdBytes) +
               " characters";
    }
    if (!std::all_of(id.begin(), id.end(), isIdCharacter)) {
        return "the id " + quotedExcerpt(id) +
               " holds a character other than letters, digits, \"-\", \"_\" and \".\"";
    }
    return std::nullopt;
}

// Every separator splits, and empty parts are kept: "a||b" gives "a", "" and "b", and an empty
// text gives one empty part, so the result is never empty. For the last part, substr with npos
// takes the rest.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = text.find(separator, from);
        parts.push_back(text.substr(from, at - from));
        if (at == std::string_view::npos) return parts;
        from = at + 1;
    }
}

// The whole text must be the number: "12x", " 12" and "" fail, as does a value beyond the type's
// range.
template <typename Number>
std::optional<Number> numberOf(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// Adds the longest head to the longest result around each exercise's own id. add checks this
// before keeping an exercise, so nothing a learner reaches later can outgrow the limit.
std::size_t mostSuspendData(const std::vector<CourseExercise>& exercises) {
    std::size_t most = kMostHead;
    for (const CourseExercise& exercise : exercises) {
        most += kMostResultBesidesId + exercise.id.size();
    }
    return most;
}

// A score of the exercise as `run` has it, the events of earlier openings added.
ScormScore runScore(const CourseExercise& exercise, const ExerciseRun& run) {
    // When the run solved the exercise, every goal counts as met and the events are the earlier
    // openings' plus those the run took to its solution. Otherwise the score uses the run's
    // mostGoalsMet and all its events, with no fewest, which only a solution uses.
    const std::size_t goals = exercise.exercise.goals.size();
    // A solution against the fewest events to the goals.
    if (const std::optional<std::size_t> after = run.solvedAfter()) {
        return scormScore({goals, goals, exercise.events + *after, exercise.fewest});
    }
    return scormScore(
        {run.mostGoalsMet(), goals, exercise.events + run.eventsUsed(), std::nullopt});
}

}  // namespace

std::string scormTime(std::chrono::milliseconds span) {
    using namespace std::chrono;
    // The longest span the format shows, 9999:59:59.99, in hundredths; a negative span becomes 0
    // and a longer one this.
    constexpr long long kMostHundredths = ((9999LL * 60 + 59) * 60 + 59) * 100 + 99;
    const long long hundredths =
        std::clamp<long long>(duration_cast<milliseconds>(span).count() / 10, 0, kMostHundredths);
    // Example: 3,723,456 ms is 372,345 hundredths, the last millisecond cut off; 3723 seconds
    // print as "0001:02:03.45".
    const long long seconds = hundredths / 100;
    // Room for any long long in each field, though the clamp keeps them to "9999:59:59.99":
    // the compiler cannot tell, and warns of a truncation otherwise.
    char text[64];
    std::snprintf(text, sizeof text, "%04lld:%02lld:%02lld.%02lld", seconds / 3600,
                  seconds / 60 % 60, seconds % 60, hundredths % 100);
    return text;
}

Outcome Course::add(std::string_view id, std::string_view text) {
    // Each refusal returns before exercises_ changes, so a refused exercise leaves the course as
    // it was.
    if (const std::optional<std::string> fault = idFault(id)) return {{}, *fault};
    if (indexOf(id)) return {{}, "the course holds the id " + quotedExcerpt(id) + " twice"};
    ExerciseReading reading = readExercise(text);
    if (!reading.exercise) return {{}, std::string(id) + ": " + reading.fault};
    // The size check below runs on this copy, so a refusal has nothing to undo.
    std::vector<CourseExercise> grown = exercises_;
    CourseExercise added;
    added.id = std::string(id);
    added.text = std::string(text);
    added.exercise = std::move(*reading.exercise);
    // fewest stays empty when the solver finds no way; any solution of this exercise then scores
    // kScoreMax.
    if (const Solution way = solveExercise(added.exercise)) added.fewest = way.events.size();
    grown.push_back(std::move(added));
    if (mostSuspendData(grown) > kSuspendDataLimit) {
        return {{},
                std::string(id) +
                    ": the course is full: what a learner reaches in one more "
                    "exercise would not fit into the platform's " +
                    std::to_string(kSuspendDataLimit) + " characters of suspend data"};
    }
    exercises_ = std::move(grown);
    return {};
}

std::optional<std::size_t> Course::indexOf(std::string_view id) const {
    for (std::size_t i = 0; i < exercises_.size(); ++i) {
        if (exercises_[i].id == id) return i;
    }
    return std::nullopt;
}

std::optional<std::string> Course::start(Session& session, std::optional<std::string_view> entry,
                                         std::optional<std::string_view> suspendData) {
    std::optional<std::string> fault;
    // Resuming is skipped for a first attempt (entry "ab-initio") and for absent or empty data.
    // resume may write results into exercises_ before it finds a fault, so they are copied here
    // and put back on failure, and the course starts anew.
    if (suspendData && !suspendData->empty() && entry != kEntryFromTheStart) {
        const std::vector<CourseExercise> before = exercises_;
        fault = resume(session, *suspendData);
        if (!fault) return std::nullopt;
        exercises_ = before;
    }
    // With open_ cleared, the leave inside open cannot fold whatever run the session holds into
    // the current exercise's stored result.
    open_ = false;
    open(session, 0);
    return fault;
}

std::optional<std::string> Course::resume(Session& session, std::string_view data) {
    // split never returns an empty list, so fields.front() and each parts.front() exist even for
    // empty data.
    const std::vector<std::string_view> fields = split(data, kFieldSeparator);
    const std::vector<std::string_view> head = split(fields.front(), kPartSeparator);
    // The head must be exactly the format word and the version, as in "talmun-course 1".
    if (head.size() != 2 || head[0] != kFormat) {
        return std::string(kSavedPrefix) + "no course of the simulator's";
    }
    if (head[1] != kVersion) {
        return std::string(kSavedPrefix) + "written by another version (" + quotedExcerpt(head[1]) +
               ")";
    }
    std::optional<std::size_t> at;
    bool known = false;
    std::optional<std::string_view> code;
    // Fields may come in any order. A repeated exercise or session field keeps the last one, and
    // each result field overwrites that exercise's stored result.
    for (std::size_t i = 1; i < fields.size(); ++i) {
        const std::vector<std::string_view> parts = split(fields[i], kPartSeparator);
        const std::string_view key = parts.front();
        if (key == kExerciseKey && parts.size() == 2) {
            // An exercise no longer in the course leaves the learner at the first, from its
            // start.
            known = indexOf(parts[1]).has_value();
            at = indexOf(parts[1]).value_or(0);
        } else if (key == kSessionKey && parts.size() == 2) {
            code = parts[1];
        } else if (key == kResultKey && parts.size() == 5) {
            const auto best = numberOf<int>(parts[2]);
            const auto events = numberOf<std::size_t>(parts[3]);
            // Any word other than "solved" or "open" makes the result unreadable, and so does a
            // score outside kScoreMin..kScoreMax, as in "result a 101 3 open".
            const bool solved = parts[4] == kSolvedWord;
            if (!best || !events || *best < kScoreMin || *best > kScoreMax ||
                (!solved && parts[4] != kOpenWord)) {
                return std::string(kSavedPrefix) + "the result " + quotedExcerpt(fields[i]) +
                       " is unreadable";
            }
            // The result of an exercise no longer in the course is dropped.
            if (const std::optional<std::size_t> index = indexOf(parts[1])) {
                CourseExercise& exercise = exercises_[*index];
                exercise.best = *best;
                // Events beyond kMostEventsKept are cut to it, the same cap that reached keeps.
                exercise.events = std::min(*events, kMostEventsKept);
                exercise.solved = solved;
            }
        } else {
            return std::string(kSavedPrefix) + "the field " + quotedExcerpt(fields[i]) +
                   " is unreadable";
        }
    }
    // Results alone do not resume: both an exercise field and a session field are required.
    if (!at || !code) return std::string(kSavedPrefix) + "the exercise or the device is missing";
    // For an unknown exercise, the first opens from its start and the device from the code is not
    // restored. The results already read are kept, and no fault is returned.
    if (!known) {
        open(session, *at);
        return std::nullopt;
    }
    // The device is restored from the session code first, and the exercise then opens with
    // keepDevice, so it runs on the restored state rather than from its own start.
    if (Outcome restored = session.restore(*code); !restored) {
        return std::string(kSavedPrefix) + restored.fault;
    }
    // current_ is set even when the opening fails; open_ then stays false, and the exercise's
    // stored results stay as read.
    current_ = *at;
    open_ = static_cast<bool>(
        session.openExercise(exercises_[current_].text, ExerciseStart::keepDevice));
    return std::nullopt;
}

// An index beyond the list is refused before the session is touched. If the opening itself fails,
// the old exercise has already been left (open_ false) and current_ is unchanged.
Outcome Course::open(Session& session, std::size_t index) {
    if (index >= exercises_.size()) {
        return {{}, "the course holds no exercise " + std::to_string(index)};
    }
    // The exercise being left gets its run folded in before the new opening replaces the session's
    // run.
    leave(session);
    Outcome opened = session.openExercise(exercises_[index].text);
    if (!opened) return opened;
    current_ = index;
    open_ = true;
    return opened;
}

void Course::leave(const Session& session) {
    // With no open exercise there is no run to fold in, so a second leave does nothing.
    if (!open_) return;
    // The stored entry is replaced by reached's result and open_ is cleared right after, so a
    // run's events and score are counted once.
    exercises_[current_] = reached(session);
    open_ = false;
}

// The session's run counts only while the course's current exercise is open in it.
const ExerciseRun* Course::run(const Session& session) const {
    return open_ ? session.exercise() : nullptr;
}

CourseExercise Course::reached(const Session& session) const {
    CourseExercise exercise = exercises_[current_];
    if (const ExerciseRun* now = run(session)) {
        // The best score never falls: a weaker run leaves the stored best.
        exercise.best = std::max(exercise.best, runScore(exercise, *now).raw);
        exercise.solved = exercise.solved || now->solvedAfter().has_value();
        // Events add up across openings but stop at kMostEventsKept: 9,999,990 plus 20 gives
        // 9,999,999.
        exercise.events = std::min(exercise.events + now->eventsUsed(), kMostEventsKept);
    }
    return exercise;
}

std::string Course::suspendData(const Session& session) const {
    std::string data(kFormat);
    data += kPartSeparator;
    data += kVersion;
    // field appends a separator, the key and a space, then returns the text, so the caller's +=
    // puts the value right after them.
    const auto field = [&data](std::string_view key) -> std::string& {
        data += kFieldSeparator;
        data += key;
        data += kPartSeparator;
        return data;
    };
    field(kExerciseKey) += exercises_[current_].id;
    field(kSessionKey) += session.sessionCode();
    for (std::size_t i = 0; i < exercises_.size(); ++i) {
        // The current exercise is written with its live run folded in; the others are written as
        // stored.
        const CourseExercise exercise = i == current_ ? reached(session) : exercises_[i];
        field(kResultKey) += exercise.id;
        data += kPartSeparator;
        data += std::to_string(exercise.best);
        data += kPartSeparator;
        data += std::to_string(exercise.events);
        data += kPartSeparator;
        data += exercise.solved ? kSolvedWord : kOpenWord;
    }
    return data;
}

CourseReport Course::report(const Session& session, std::chrono::milliseconds elapsed) {
    CourseReport report;
    report.exercises = exercises_.size();
    report.exercise = current_;
    long long scores = 0;
    for (std::size_t i = 0; i < exercises_.size(); ++i) {
        const CourseExercise exercise = i == current_ ? reached(session) : exercises_[i];
        scores += exercise.best;
        report.solved += exercise.solved ? 1 : 0;
    }
    // An empty course is never passed, since it has no exercise to solve.
    const bool passed = !exercises_.empty() && report.solved == exercises_.size();
    report.status = passed ? LessonStatus::passed : LessonStatus::incomplete;
    report.exit = passed ? LessonExit::normal : LessonExit::suspend;
    // The course's score: the mean of its exercises', rounded to the nearest point.
    const long long count = std::max<long long>(static_cast<long long>(exercises_.size()), 1);
    // Half is added before the integer division: scores 100 and 25 over 2 exercises give (250 + 2)
    // / 4 = 63 for a mean of 62.5.
    report.score = {static_cast<int>((2 * scores + count) / (2 * count)), kScoreMin, kScoreMax};
    report.sessionTime = scormTime(elapsed);
    // suspendData reads exercises_[current_], so it is written only when that exercise exists.
    if (!exercises_.empty()) report.suspendData = suspendData(session);
    report.open = run(session) != nullptr;
    // The search starts at the exercise after the current one, wraps round, and stops at the first
    // exercise not stored as solved. The current exercise is never offered, and next stays empty
    // when all the others are solved.
    for (std::size_t step = 1; step < exercises_.size(); ++step) {
        const std::size_t index = (current_ + step) % exercises_.size();
        if (!exercises_[index].solved) {
            report.next = index;
            break;
        }
    }
    // saves counts up on the first report and whenever the status, the score, the current exercise
    // or its being open has changed. A change in session time or suspend data alone does not
    // count.
    if (!reported_ || reported_->status != report.status ||
        reported_->score.raw != report.score.raw || reported_->exercise != report.exercise ||
        reported_->open != report.open) {
        ++saves_;
    }
    report.saves = saves_;
    reported_ = report;
    return report;
}

}  // namespace talmun
