#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "enum_table.h"
#include "exercise.h"
#include "scorm_score.h"
#include "session.h"

namespace talmun {

// What a learning platform is told of a learner, after SCORM 1.2's run-time data model: the
// exercises a learning package carries (a course, one or more), worked through in a session
// one after another, and what the learner reached in each. The platform keeps it between
// attempts in its suspend data, which the course writes and reads.

// SCORM 1.2's cmi.suspend_data holds at most this many characters.
inline constexpr std::size_t kSuspendDataLimit = 4096;
// An exercise's id in a course: its file name without ".txt", in letters, digits, "-", "_"
// and ".", at most this long; it names the exercise in the suspend data and in a package.
inline constexpr std::size_t kCourseIdBytes = 64;
// The events written for an exercise at most: beyond them a score no longer changes.
inline constexpr std::size_t kMostEventsKept = 9'999'999;

// cmi.core.lesson_status: incomplete while any exercise is unsolved, passed once each is.
enum class LessonStatus { incomplete, passed, count };

inline constexpr EnumTable<LessonStatus, std::string_view> kLessonStatusWords = {{
    {LessonStatus::incomplete, "incomplete"},
    {LessonStatus::passed, "passed"},
}};
static_assert(coversEachInOrder(kLessonStatusWords));

// cmi.core.exit: suspend while the course is unfinished, so that the platform offers to
// resume it; a normal exit ("") once it is passed.
enum class LessonExit { suspend, normal, count };

inline constexpr EnumTable<LessonExit, std::string_view> kLessonExitWords = {{
    {LessonExit::suspend, "suspend"},
    {LessonExit::normal, ""},
}};
static_assert(coversEachInOrder(kLessonExitWords));

// cmi.core.entry of a first attempt: it resumes nothing, whatever else the platform hands over.
inline constexpr std::string_view kEntryFromTheStart = "ab-initio";

// A time span as cmi.core.session_time writes it: HHHH:MM:SS.SS, the hundredths cut off,
// 9999:59:59.99 at most.
std::string scormTime(std::chrono::milliseconds span);

// One exercise of a course and what the learner reached in it before its current opening.
struct CourseExercise {
    std::string id;
    std::string text;
    Exercise exercise;
    int best = kScoreMin;    // the best score reached
    std::size_t events = 0;  // the events used in earlier openings
    bool solved = false;     // solved in an earlier opening
    // The fewest events from its start to its goals, where there is a way.
    std::optional<std::size_t> fewest;
};

// What the platform is told now, and what the learner sees of the course.
struct CourseReport {
    LessonStatus status = LessonStatus::incomplete;
    ScormScore score;
    std::string sessionTime;
    std::string suspendData;
    LessonExit exit = LessonExit::suspend;
    std::size_t exercise = 0;  // the current one, from 0
    std::size_t exercises = 0;
    std::size_t solved = 0;
    bool open = false;  // the session's open exercise is the course's current one
    std::optional<std::size_t> next;
    std::size_t saves = 0;
};

class Course {
  public:
    // One more exercise, by its id and its text. Refused with why: a bad id, one the course
    // has already, a bad exercise ("exercise line 7: ..."), or one whose results would let
    // the suspend data outgrow kSuspendDataLimit.
    Outcome add(std::string_view id, std::string_view text);
    bool empty() const { return exercises_.empty(); }
    std::size_t current() const { return current_; }
    const std::vector<CourseExercise>& exercises() const { return exercises_; }

    // The start in `session`: resumed from `suspendData` (the device, the exercise it was at
    // and what was reached in each) unless `entry` says a first attempt; otherwise, or when
    // the data hold no course of this one's, the first exercise from its start. Returns why
    // saved data could not be resumed; the course starts anew then.
    std::optional<std::string> start(Session& session, std::optional<std::string_view> entry,
                                     std::optional<std::string_view> suspendData);

    // The exercise `index` opened anew, its start played; what the learner reached in the one
    // left is kept. Refused for an index of none.
    Outcome open(Session& session, std::size_t index);
    // The session opens another exercise, or none: the course's current one is left as it
    // stands, what was reached in it kept.
    void leave(const Session& session);

    // Where the course stands in `session`, after `elapsed` since the learner began; `saves`
    // counts up each time the status, the score or the exercise changed since the last report.
    CourseReport report(const Session& session, std::chrono::milliseconds elapsed);

  private:
    // The course's current exercise as the session runs it, when it does.
    const ExerciseRun* run(const Session& session) const;
    // What the current exercise has reached with the session's run added.
    CourseExercise reached(const Session& session) const;
    std::string suspendData(const Session& session) const;
    std::optional<std::string> resume(Session& session, std::string_view data);
    std::optional<std::size_t> indexOf(std::string_view id) const;

    std::vector<CourseExercise> exercises_;
    std::size_t current_ = 0;
    bool open_ = false;
    std::size_t saves_ = 0;
    std::optional<CourseReport> reported_;
};

}  // namespace talmun
