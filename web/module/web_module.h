#pragma once

// The page module's calls in standard C++, behind the plain C functions of talmun_module.cpp:
// each returns its CallOutcome, and moduleReply() then holds its reply (the JSON text, or a
// failure's message) until the next call. The tests call them natively.

#include <optional>
#include <string>
#include <string_view>

#include "announcements.h"
#include "device_event.h"
#include "scorm_course.h"
#include "script.h"
#include "session.h"
#include "texts.h"
#include "view_model.h"

namespace talmun {

// How a call ended. JavaScript throws the error of that name with the reply as its message
// (talmun_module_api.js lists them in this order).
// (The trainer's own Outcome, session.h, is what a session says of a request.)
enum class CallOutcome { ok, error, rangeError };

// The last call's reply.
const std::string& moduleReply();

// A text that JavaScript hands over for the next call, which may be long (a whole script) and
// may hold any character: written here rather than on the stack.
std::string& moduleInput();

// A training session behind one page (session.h), with the view it shows and what a screen
// reader was last told of it. A request the session refuses throws its fault.
class WebSession {
  public:
    // `position` is NaN where JavaScript leaves it out: the slider's start.
    CallOutcome create(double position);
    CallOutcome restore(std::string_view code);
    // `code` is none where JavaScript leaves it out, `position` NaN.
    CallOutcome start(std::optional<std::string_view> code, double position);
    CallOutcome reset();
    // The event of `word`; create and slider take `position`. Replies with what it changed.
    CallOutcome event(const char* word, double position);
    CallOutcome setLanguage(const char* tag);
    CallOutcome differsFromFactory() const;
    CallOutcome recording() const;
    CallOutcome recordingSince(double recording, double byteOffset) const;
    CallOutcome sessionCode() const;
    CallOutcome view() const;
    // What a screen reader is told since this was last asked, the focus on `focus`.
    CallOutcome announcements(std::string_view focus);
    CallOutcome openScript(std::string_view text);
    CallOutcome playStep();
    CallOutcome playAll();
    CallOutcome playFor(double milliseconds);
    CallOutcome startPace(double stepsPerSecond);
    CallOutcome pausePace();
    CallOutcome playDue();
    CallOutcome stopPlayback();
    CallOutcome playback() const;
    CallOutcome openExercise(std::string_view text, bool keepDevice);
    CallOutcome openBuiltinExercise(const char* id, bool keepDevice);
    CallOutcome closeExercise();
    CallOutcome exercise() const;
    // The course of a learning package (scorm_course.h): its exercises added before its start.
    CallOutcome addCourseExercise(const char* id, std::string_view text);
    // `entry` and `suspendData` are none where JavaScript leaves them out.
    CallOutcome startCourse(const char* entry, std::optional<std::string_view> suspendData);
    // `number` is NaN for the current exercise.
    CallOutcome openCourseExercise(double number);
    CallOutcome courseReport(double milliseconds);
    CallOutcome tutorStep() const;
    CallOutcome tutorSolved() const;

  private:
    // A request done, or refused with the session's fault.
    CallOutcome done(const Outcome& outcome);

    // Runs `open`, which opens an exercise other than the course's or closes it: the course's
    // is left, unless `open` is refused.
    template <typename Open>
    Outcome leavingCourse(Open open);
    CallOutcome beforeCourse() const;

    Session session_;
    Course course_;
    bool courseStarted_ = false;
};

// The module's calls beside the session. A language tag is a null pointer for the default.
namespace web_module {

// The script `text` read as the replay driver reads it, without running it.
CallOutcome readScript(std::string_view text);
CallOutcome exercise(std::string_view text);
CallOutcome exercises();
CallOutcome copiedLinkText(std::string_view address);
CallOutcome window();
CallOutcome controls(const char* tag);
// The texts around the device: an object from each text's id to the text.
CallOutcome faceTexts(const char* tag);
CallOutcome pluralForm(const char* tag, double count);
CallOutcome languages();
CallOutcome playbackSettings();
CallOutcome displaySettings();
CallOutcome sliderSettings();
CallOutcome sliderKeys();
CallOutcome shortcuts();
CallOutcome look();
CallOutcome ledColors();
CallOutcome ledSheet();
CallOutcome displayGeometry(double width, double height);
// `fewestEvents` is NaN where JavaScript leaves it out.
CallOutcome scormScore(double goalsMet, double goalsTotal, double eventsUsed, double fewestEvents);

}  // namespace web_module

}  // namespace talmun
