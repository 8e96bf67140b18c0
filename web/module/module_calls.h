/*
 * Describes every call of the page module as constexpr data. A Call holds a name, a doc text, how
 * the C function's outcome is read, and up to four Parameters. Each Parameter pairs a name with
 * how JavaScript passes it and with a function that writes its TypeScript type through a
 * Declarations. The small builders fix a Parameter's passing and type together. replyCall,
 * eventCall and numberCall build a CallOf<Result>, which keeps the result type in the C++ type as
 * well as in the result pointer. The constants live in session_calls and module_calls, and
 * kSessionCalls and kModuleCalls gather pointers to them.
 */
#pragma once

// The page module's calls, each once: its name, its parameters, what it returns and its doc
// comment. From these tables come the declaration's interfaces Session and TalmunModule,
// and the list of calls that talmun_module_api.js binds (module_declaration.h); the binding
// writes each reply through its call (web_module.cpp), so a reply of another type than the
// call declares does not compile. Each call is the C function talmun_ + its name in
// snake_case (setLanguage: talmun_set_language).

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "module_replies.h"

namespace talmun {

// How JavaScript hands an argument to the C function.
enum class Passing {
    number,          // as it is
    input,           // a text put where the call reads it (talmun_input), no argument of its own
    tag,             // a word (a language tag, an event's word), as a text on the stack
    optionalTag,     // the same, or a null pointer when left out: the default
    optionalNumber,  // a number, or NaN when left out: the default
    optionalFlag,    // a boolean as 1 or 0, false when left out
    optionalInput,   // a text put where the call reads it, then 1; 0 when left out
};

// Whether TypeScript may leave the argument out.
constexpr bool isOptional(Passing passing) {
    // Four of the seven kinds may be left out, and each arrives as a value the C side takes for
    // its default: a null pointer, NaN, 0 for a flag, or 0 in place of the 1 that follows an
    // input. number, input and tag have no such value, so TypeScript must always give them.
    return passing == Passing::optionalTag || passing == Passing::optionalNumber ||
           passing == Passing::optionalFlag || passing == Passing::optionalInput;
}

// What the C function's outcome stands for.
enum class Returns {
    // Each builder fixes this value: eventCall sets nothing, replyCall sets reply and numberCall
    // sets number, so a Call's returns and its result type always agree.
    nothing,  // only success or failure
    reply,    // the JSON text of a reply
    number,   // the result itself, a number that never fails
};

using TypeOf = std::string (*)(Declarations&);

// Adapts Declarations::type<T> to a plain function pointer, so a constexpr Parameter or Call can
// hold a type as a TypeOf. Declarations is taken by non-const reference, so the call to type<T>
// can add to it.
template <typename T>
std::string typeOf(Declarations& declarations) {
    return declarations.type<T>();
}

// A Call's parameter array always has kMostParameters slots. Slots beyond those given are
// value-initialized: an empty name, Passing::number and a null type. kCreate gives one parameter,
// so three of its slots have empty names.
struct Parameter {
    std::string_view name;  // "" for none
    Passing passing = Passing::number;
    // Null only in an unused slot; every builder below sets it.
    TypeOf type = nullptr;
};

// scormScore fills all four slots. Passing a fifth parameter to a builder fails to compile,
// because the braced list would exceed the array.
inline constexpr std::size_t kMostParameters = 4;

// result is typeOf<void> for an eventCall and typeOf<int> for a numberCall, so every Call built
// here has a non-null result.
struct Call {
    std::string_view name;
    // Lines are split with "\n" inside the text; it may be empty, as for window, look and
    // ledColors.
    std::string_view doc;
    Returns returns = Returns::nothing;
    TypeOf result = nullptr;
    std::array<Parameter, kMostParameters> parameters;
};

// A call whose reply is a Result.
template <typename Result>
struct CallOf : Call {};

// Passed to the C function unchanged and declared as a TypeScript number through double.
constexpr Parameter number(std::string_view name) {
    return {name, Passing::number, &typeOf<double>};
}
// The text reaches the C function through talmun_input rather than as an argument, so its length
// is not bound by the stack.
constexpr Parameter text(std::string_view name) {
    return {name, Passing::input, &typeOf<std::string_view>};
}
// A text, or a file's bytes as they are: the module's reader alone decides what they say.
inline std::string textOrBytesType(Declarations&) {
    return "string | Uint8Array";
}
constexpr Parameter textOrBytes(std::string_view name) {
    return {name, Passing::input, &textOrBytesType};
}
// Required and typed as Language; setLanguage uses it.
constexpr Parameter tag(std::string_view name) {
    return {name, Passing::tag, &typeOf<Language>};
}
// Used where German is the default when the tag is left out, as in controls and faceTexts.
constexpr Parameter optionalTag(std::string_view name) {
    return {name, Passing::optionalTag, &typeOf<Language>};
}

// Left out, it arrives as NaN, which the C side takes as the default, such as the slider's start
// in create.
constexpr Parameter optionalNumber(std::string_view name) {
    return {name, Passing::optionalNumber, &typeOf<double>};
}
// Declared as a boolean; the C function sees 1 or 0.
constexpr Parameter optionalFlag(std::string_view name) {
    return {name, Passing::optionalFlag, &typeOf<bool>};
}
// Pairs the optionalInput passing with a string type: the text goes through the input and is
// followed by 1, or 0 is passed alone.
constexpr Parameter optionalText(std::string_view name) {
    return {name, Passing::optionalInput, &typeOf<std::string_view>};
}
// A short text on the stack: a name such as an exercise's id.
constexpr Parameter name(std::string_view name) {
    // Same TypeScript type as text but passed on the stack like a tag, so it suits short words
    // such as focus or an exercise id.
    return {name, Passing::tag, &typeOf<std::string_view>};
}
// The same, or a null pointer when left out.
constexpr Parameter optionalName(std::string_view name) {
    // Used for startCourse's entry, where a null pointer means no entry was given.
    return {name, Passing::optionalTag, &typeOf<std::string_view>};
}
// The word of one of an enum's values.
template <typename Enum>
constexpr Parameter word(std::string_view name) {
    // Used as word<Event> for kEvent, so the TypeScript type is that enum's words, not a bare
    // string.
    return {name, Passing::tag, &typeOf<Enum>};
}

// Result names both CallOf<Result> and typeOf<Result>, so the type a reply is checked against and
// the type the declaration names come from one argument. For example, replyCall<PlayedSlice>
// yields CallOf<PlayedSlice>.
template <typename Result, typename... Parameters>
constexpr CallOf<Result> replyCall(std::string_view name, std::string_view doc,
                                   Parameters... parameters) {
    // Outer braces initialize the CallOf aggregate, inner ones its Call base; the parameters fill
    // the array from its first slot.
    return {{name, doc, Returns::reply, &typeOf<Result>, {parameters...}}};
}

// A CallOf<void>: the C function reports only success or failure.
template <typename... Parameters>
constexpr CallOf<void> eventCall(std::string_view name, std::string_view doc,
                                 Parameters... parameters) {
    return {{name, doc, Returns::nothing, &typeOf<void>, {parameters...}}};
}

// A CallOf<int>: the C function's number is the result itself.
template <typename... Parameters>
constexpr CallOf<int> numberCall(std::string_view name, std::string_view doc,
                                 Parameters... parameters) {
    return {{name, doc, Returns::number, &typeOf<int>, {parameters...}}};
}

// A training session behind one page: the device, the recording, playback and the open
// exercise, with the view every face shows. Each is the C function talmun_session_ and its
// name in snake_case.
namespace session_calls {

// Added before each call's name in snake_case: "create" becomes talmun_session_create,
// "recordingSince" talmun_session_recording_since.
inline constexpr std::string_view kCPrefix = "talmun_session_";

// The only parameter is optional, so create() may be called bare, and sliderPosition then arrives
// as NaN.
inline constexpr auto kCreate = eventCall(
    "create",
    "The device switched on with the slider at `sliderPosition`, by default where the slider's\n"
    "settings start it; a new recording begins. Throws a RangeError for a position out of "
    "range.",
    optionalNumber("sliderPosition"));
inline constexpr auto kRestore = eventCall(
    "restore",
    "The device in the state of a session code (`sessionCode()`); a new recording begins.\n"
    "Throws an Error with the decoder's message for a bad code, changing nothing.",
    text("code"));
// Both parameters are optional: a left-out code arrives as 0 with no input, and a left-out
// position arrives as NaN.
inline constexpr auto kStart = replyCall<SessionStart>(
    "start",
    "A face's first start: the device in the state of `code` where it holds one, otherwise\n"
    "switched on with the slider at `sliderPosition` (by default its start). A code that holds\n"
    "no device is reported by the problem's text and the decoder's reason; the device runs\n"
    "either way.",
    optionalText("code"), optionalNumber("sliderPosition"));
// No parameters, so all four slots are empty.
inline constexpr auto kReset =
    eventCall("reset", "The device as the factory leaves it: a new create at the slider's start.");
// The event's word is typed by Event; the reply is the list of changes it caused.
inline constexpr auto kEvent = replyCall<std::vector<Change>>(
    "event",
    "One event of the user's; create and slider take the slider's new position (by default "
    "its\nstart). Returns what it changed. Throws an Error before the start (but for create) "
    "and a\nRangeError for a word of no event or a position out of range.",
    word<Event>("event"), optionalNumber("sliderPosition"));
// Required here, unlike the optional tags of the module calls, so a session's language is always
// named explicitly.
inline constexpr auto kSetLanguage =
    eventCall("setLanguage",
              "The language of everything the view words from now on, German until then; throws a\n"
              "RangeError naming a tag that is none of `TalmunModule.languages()`.",
              tag("language"));
inline constexpr auto kDiffersFromFactory = replyCall<bool>(
    "differsFromFactory",
    "Anything a user can change differs from the device as `reset()` leaves it; false before "
    "the\nstart.");
inline constexpr auto kRecording = replyCall<std::string>(
    "recording",
    "The replay script of every event since the start or the last reset, a line each.");
// Both numbers are required; the reply carries the recording number a caller passes back next
// time.
inline constexpr auto kRecordingSince = replyCall<RecordingTail>(
    "recordingSince",
    "What a copy of the recording lacks: the bytes after `byteOffset` of recording number\n"
    "`recording` (`RecordingTail.recording`), or the whole recording when it is another one.",
    number("recording"), number("byteOffset"));
inline constexpr auto kSessionCode = replyCall<std::string>(
    "sessionCode", "The device as it stands as a session code; \"\" before the start.");
inline constexpr auto kView = replyCall<View>("view", "What every face shows, as it stands.");
// focus is required and passed on the stack; "none of the device's" is the empty string, not a
// left-out argument.
inline constexpr auto kAnnouncements = replyCall<std::vector<Announcement>>(
    "announcements",
    "What a screen reader is told since this call was last made (or the start), in the order "
    "to\nbe said, the keyboard focus on the control named `focus` (\"\" for none of the "
    "device's):\nthe changes of the events since for the cause of the last one, each output's "
    "switch until\nits user had time to hear it, a reset, an exercise begun with its task.",
    name("focus"));
// The text or bytes go through talmun_input, so a whole file can be passed.
inline constexpr auto kOpenScript = eventCall(
    "openScript",
    "A script to play: one that starts the device, or one that goes on from it as it stands,\n"
    "its lines counted as its own. Checked before anything plays: throws an Error naming the\n"
    "first bad line (\"line 3: ...\") and leaves the session alone. A file's bytes (a "
    "Uint8Array)\nare read as the driver reads the file.",
    textOrBytes("text"));
// playStep, playAll, playFor and playDue all reply with a PlayedSlice, so a face handles their
// results alike.
inline constexpr auto kPlayStep =
    replyCall<PlayedSlice>("playStep", "Plays the waiting script's next event.");
inline constexpr auto kPlayAll =
    replyCall<PlayedSlice>("playAll", "Plays every event of the waiting script.");
// The time is a required number, so a bad value is refused by the C side with a RangeError.
inline constexpr auto kPlayFor = replyCall<PlayedSlice>(
    "playFor",
    "Plays events while `milliseconds` have room for one more as long as the longest so far:\n"
    "a slice between a face's frames. Throws a RangeError for a time that is not a finite\n"
    "number at or above 0.",
    number("milliseconds"));
inline constexpr auto kStartPace =
    eventCall("startPace",
              "Plays the waiting script at `stepsPerSecond` from now on, as `playDue()` is called. "
              "Throws a\nRangeError for a pace that is not a whole number above 0.",
              number("stepsPerSecond"));
inline constexpr auto kPausePace = eventCall("pausePace", "Holds the pace where it stands.");
inline constexpr auto kPlayDue =
    replyCall<PlayedSlice>("playDue", "At a pace, plays the events due by now.");
inline constexpr auto kStopPlayback =
    eventCall("stopPlayback", "Stops playing: what has not played of the script is dropped.");
inline constexpr auto kPlayback = replyCall<PlaybackState>("playback", "Where playback stands.");
// Two parameters: the text through the input and a flag that is false when left out, so the
// exercise's start plays by default.
inline constexpr auto kOpenExercise = eventCall(
    "openExercise",
    "An exercise opened from its text (or a file's bytes): its start plays, unless "
    "`keepDevice`\nkeeps the device as it stands (a started one). Throws an Error naming the "
    "line of a bad\nexercise, changing nothing.",
    textOrBytes("text"), optionalFlag("keepDevice"));
// The id is a short word on the stack, while openExercise's text goes through the input.
inline constexpr auto kOpenBuiltinExercise = eventCall(
    "openBuiltinExercise",
    "A built-in exercise opened by its id (`BuiltinExercise.id`), as `openExercise`. Throws an\n"
    "Error for an id of none.",
    name("id"), optionalFlag("keepDevice"));
inline constexpr auto kCloseExercise = eventCall("closeExercise", "Closes the open exercise.");
// Same name as module_calls::kExercise, but the C functions differ by prefix:
// talmun_session_exercise here, talmun_exercise there.
inline constexpr auto kExercise = replyCall<std::optional<ExerciseState>>(
    "exercise", "The open exercise and where it stands; null with none open.");
inline constexpr auto kAddCourseExercise = eventCall(
    "addCourseExercise",
    "One more exercise of the course a learning package carries, by its id (its file name\n"
    "without \".txt\": letters, digits, \"-\", \"_\" and \".\", at most 64) and its text. "
    "Throws an Error\nnaming a bad or repeated id, the line of a bad exercise, or a course too "
    "large for the\nplatform's suspend data, changing nothing.",
    name("id"), textOrBytes("text"));
// Both parameters are optional: entry as a null pointer when left out, suspendData as 0 with no
// input.
inline constexpr auto kStartCourse = replyCall<SessionStart>(
    "startCourse",
    "The course's start: resumed from the platform's `suspendData` (`CourseReport.suspendData`)"
    "\nunless `entry` (cmi.core.entry) is \"ab-initio\", otherwise its first exercise from "
    "its start.\nSaved data that cannot be resumed are reported by the problem's text and "
    "the reason; the\ncourse starts anew then. Throws an Error for a course without exercises.",
    optionalName("entry"), optionalText("suspendData"));
// Left out, the number arrives as NaN, which stands for the current exercise.
inline constexpr auto kOpenCourseExercise = eventCall(
    "openCourseExercise",
    "The course's exercise `number` (from 0; by default the current one) opened anew, its "
    "start\nplayed; what the learner reached in the one left is kept. Throws an Error before "
    "the\ncourse's start and a RangeError for a number of none.",
    optionalNumber("number"));
inline constexpr auto kCourseReport = replyCall<CourseReport>(
    "courseReport",
    "Where the course stands, `milliseconds` after the learner began: the platform's values "
    "and\nthe learner's progress. Throws an Error before the course's start and a RangeError "
    "for a\ntime that is not a finite number at or above 0.",
    number("milliseconds"));
inline constexpr auto kTutorStep = replyCall<TutorStep>(
    "tutorStep",
    "The tutor's next step from the device as it stands towards the open exercise's goals,\n"
    "worded with the steps left; taking it is the page's, as an event of the user's. Throws "
    "an\nError with no exercise open.");
// The optional string reply is declared so that null stands for not solved yet or for no exercise
// open.
inline constexpr auto kTutorSolved = replyCall<std::optional<std::string>>(
    "tutorSolved",
    "Once the open exercise is solved, the events the user took against the fewest:\n"
    "\"Gelöst mit 21 Ereignissen; am wenigsten sind 19.\"; null before that or with none open.");

}  // namespace session_calls

// The doc text of the Session interface as a whole, beside the calls' own doc texts.
inline constexpr std::string_view kSessionDoc =
    "A training session behind one page, the same as behind every face: the device, the\n"
    "language of what is worded, the recording since the start, a script waiting to be played\n"
    "and the open exercise. A face forwards its input as events and redraws from `view()`. A\n"
    "request the session refuses throws an Error with its reason and changes nothing. Call\n"
    "`delete()` when the page drops it; any call after that throws an Error.";

// Pointers to const Call: each CallOf<Result> converts to its Call base, so the array keeps one
// element type. A constant left out of this array is not among the session calls the tables give.
inline constexpr auto kSessionCalls = std::to_array<const Call*>({
    &session_calls::kCreate,
    &session_calls::kRestore,
    &session_calls::kStart,
    &session_calls::kReset,
    &session_calls::kEvent,
    &session_calls::kSetLanguage,
    &session_calls::kDiffersFromFactory,
    &session_calls::kRecording,
    &session_calls::kRecordingSince,
    &session_calls::kSessionCode,
    &session_calls::kView,
    &session_calls::kAnnouncements,
    &session_calls::kOpenScript,
    &session_calls::kPlayStep,
    &session_calls::kPlayAll,
    &session_calls::kPlayFor,
    &session_calls::kStartPace,
    &session_calls::kPausePace,
    &session_calls::kPlayDue,
    &session_calls::kStopPlayback,
    &session_calls::kPlayback,
    &session_calls::kOpenExercise,
    &session_calls::kOpenBuiltinExercise,
    &session_calls::kCloseExercise,
    &session_calls::kExercise,
    &session_calls::kAddCourseExercise,
    &session_calls::kStartCourse,
    &session_calls::kOpenCourseExercise,
    &session_calls::kCourseReport,
    &session_calls::kTutorStep,
    &session_calls::kTutorSolved,
});

// The module's calls beside the session.
namespace module_calls {

// The error text follows the replay driver's own wording, so a page can show the same message as
// the command line.
inline constexpr auto kReadScript = replyCall<ScriptReading>(
    "readScript",
    "A script read by the replay driver's own reader, without running it. Throws an Error\n"
    "whose message is the driver's for the first bad line, as talmun-replay writes it after\n"
    "\"talmun-replay: \": \"line 3: unknown event \\\"jump\\\"\". A file's bytes (a Uint8Array) "
    "are\n"
    "read as the driver reads the file: UTF-8 only, within the limits of a script.",
    textOrBytes("text"));
inline constexpr auto kExercise = replyCall<Exercise>(
    "exercise",
    "An exercise read. Throws an Error naming the line: \"exercise line 7: unknown field\n"
    "\\\"x\\\"\", or \"exercise: \\\"goal\\\" is missing\" for what it lacks. A file's bytes (a\n"
    "Uint8Array) are read as the driver reads the file.",
    textOrBytes("text"));
// Replies with a view of the built-in exercises in a fixed order rather than a copy made per call.
inline constexpr auto kExercises = replyCall<std::span<const BuiltinExercise>>(
    "exercises", "The built-in exercises in their order, each with its title.");
// An empty doc: the call carries no doc comment.
inline constexpr auto kWindow = replyCall<WindowSettings>("window", "");
inline constexpr auto kControls = replyCall<std::vector<Control>>(
    "controls",
    "The controls with their captions and hints in `language`, German when left out; throws a\n"
    "RangeError naming a tag that is none of `languages()`. The unit label's caption is the\n"
    "device's marking and stays German.",
    optionalTag("language"));
// A map from text ids to texts, each of which may hold brace placeholders the page fills in.
inline constexpr auto kFaceTexts = replyCall<Record<std::string_view, std::string_view>>(
    "faceTexts",
    "The texts a page shows around the device and gives to assistive technology, in\n"
    "`language` (German when left out), by id; a text may hold placeholders in braces\n"
    "(\"{unit}\") that the page fills in. Throws a RangeError naming a tag that is none of\n"
    "`languages()`.",
    optionalTag("language"));
inline constexpr auto kPluralForm = replyCall<PluralForm>(
    "pluralForm",
    "Which form of a counting text `count` takes in `language` (German when left out): the\n"
    "text \"ID.one\" or \"ID.other\" of `faceTexts`. Throws a RangeError naming a tag that is\n"
    "none of `languages()`, or for a count that is no whole number.",
    optionalTag("language"), number("count"));
inline constexpr auto kPlaybackSettings =
    replyCall<PlaybackSettings>("playbackSettings", "How a face plays a script.");
inline constexpr auto kLanguages = replyCall<std::vector<Language>>(
    "languages", "The tags of the languages the texts come in, the default first.");
inline constexpr auto kDisplaySettings = replyCall<LcdSettings>("displaySettings", "");
inline constexpr auto kSliderSettings = replyCall<SliderSettings>("sliderSettings", "");
inline constexpr auto kSliderKeys = replyCall<SliderKeys>("sliderKeys", "");
inline constexpr auto kShortcuts = replyCall<std::span<const ControlShortcut>>(
    "shortcuts",
    "One shortcut per control that clicks (the two keys, the display, the unit "
    "label).");
inline constexpr auto kLook = replyCall<Look>("look", "");
// A numberCall: the scale comes back as the C function's number, with no JSON reply.
inline constexpr auto kPictureScale =
    numberCall("pictureScale",
               "The scale of the pictures shown on a screen of that device pixel ratio: 1 or 2, a\n"
               "whole scale they were drawn at.",
               number("devicePixelRatio"));
inline constexpr auto kSettleMilliseconds =
    numberCall("settleMilliseconds",
               "How long a run of changes goes without another before a face says its \"settled\"\n"
               "announcements (`Announcement.timing`), in milliseconds.");
inline constexpr auto kTutorStepMilliseconds =
    numberCall("tutorStepMilliseconds",
               "How long a face shows each step of the tutor's way as it plays it "
               "(`Session.tutorStep`),\nin milliseconds.");
// The address goes through the input; the reply is a face text's id, not the text itself.
inline constexpr auto kCopiedLinkText = replyCall<std::string_view>(
    "copiedLinkText",
    "The id of the face text that confirms the link `address` to the session copied: the link\n"
    "of a page opened from a file (a file: address) opens only on the computer that holds the\n"
    "file, and says so.",
    text("address"));
inline constexpr auto kLedColors = replyCall<LedColors>("ledColors", "");
inline constexpr auto kLedSheet = replyCall<LedSheetLayout>("ledSheet", "");
// All four parameter slots are used; fewestEvents is the only optional one and arrives as NaN when
// unknown.
inline constexpr auto kScormScore = replyCall<ScormScore>(
    "scormScore",
    "The score a learning platform is told for one exercise (`ScormScore`): from the goals "
    "met,\nthe goals in all, the events used and, when known, the fewest events that solve "
    "it. Throws\na RangeError for a count that is no whole number at or above 0, or more "
    "goals met than\nthere are.",
    number("goalsMet"), number("goalsTotal"), number("eventsUsed"), optionalNumber("fewestEvents"));
inline constexpr auto kDisplayGeometry = replyCall<DisplayGeometry>(
    "displayGeometry",
    "The geometry of a display of width x height drawn with `displaySettings()`. Throws a\n"
    "RangeError for a width or height that is not a positive finite number.",
    number("width"), number("height"));

}  // namespace module_calls

// The order here differs from the order the constants are defined in (languages before
// playbackSettings, scormScore after displayGeometry); this array's order is the one the tables
// give.
inline constexpr auto kModuleCalls = std::to_array<const Call*>({
    &module_calls::kReadScript,       &module_calls::kExercise,
    &module_calls::kExercises,        &module_calls::kWindow,
    &module_calls::kControls,         &module_calls::kFaceTexts,
    &module_calls::kPluralForm,       &module_calls::kLanguages,
    &module_calls::kPlaybackSettings, &module_calls::kDisplaySettings,
    &module_calls::kSliderSettings,   &module_calls::kSliderKeys,
    &module_calls::kShortcuts,        &module_calls::kLook,
    &module_calls::kPictureScale,     &module_calls::kSettleMilliseconds,
    &module_calls::kLedColors,        &module_calls::kLedSheet,
    &module_calls::kDisplayGeometry,  &module_calls::kScormScore,
    &module_calls::kCopiedLinkText,   &module_calls::kTutorStepMilliseconds,
});

}  // namespace talmun
