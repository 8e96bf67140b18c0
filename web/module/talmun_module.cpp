// The module for a web page: the training session over the device, plus the window's tables,
// texts and the display's geometry.
//
// The boundary to JavaScript is a plain C interface: a handle per session, one call per
// request, and each table or panel state handed over as one JSON text that JavaScript parses
// into plain objects and arrays. A binding library such as embind would build those objects
// itself, but it registers every type and generates a JavaScript function per binding while
// the module starts, on the page's one thread before the first frame can be drawn, and its
// glue about triples the script that the browser compiles first. Here nothing runs at start, and
// JSON.parse builds a whole table in one go. The small wrapper in talmun_module_api.js gives the
// page its interface (talmun-module.d.ts) and turns a failed call into the JavaScript error it
// names, so that the page never reads the module's memory.
//
// The calls themselves are standard C++ (web_module.h), each reply written by the table of its
// type (module_replies.h), from which the declaration is printed too; the functions here only
// carry them across. Each is talmun_ and the call's name in module_calls.h in snake_case, the
// name that the generated list of calls for talmun_module_api.js gives it.
//
// Every call returns its CallOutcome; its reply (the JSON text, or a failure's message) is kept
// and stays valid until the next call.

#include <emscripten/emscripten.h>

#include "look.h"
#include "tutor.h"
#include "web_module.h"

namespace talmun {

namespace {

int outcome(CallOutcome outcome) {
    return static_cast<int>(outcome);
}

}  // namespace

// The calls of talmun_module_api.js. Each returns an CallOutcome; talmun_reply() then holds its
// JSON text or its failure's message.
extern "C" {

EMSCRIPTEN_KEEPALIVE const char* talmun_reply() {
    return moduleReply().c_str();
}

// Room for a text of `size` bytes and its terminator, which the next call reads.
EMSCRIPTEN_KEEPALIVE char* talmun_input(int size) {
    moduleInput().assign(static_cast<std::size_t>(size), '\0');
    return moduleInput().data();
}

EMSCRIPTEN_KEEPALIVE int talmun_read_script() {
    return outcome(web_module::readScript(moduleInput()));
}

EMSCRIPTEN_KEEPALIVE int talmun_copied_link_text() {
    return outcome(web_module::copiedLinkText(moduleInput()));
}

EMSCRIPTEN_KEEPALIVE int talmun_exercise() {
    return outcome(web_module::exercise(moduleInput()));
}

EMSCRIPTEN_KEEPALIVE int talmun_exercises() {
    return outcome(web_module::exercises());
}

// The session's calls (session_calls in module_calls.h), each talmun_session_ and its name.
EMSCRIPTEN_KEEPALIVE WebSession* talmun_session_new() {
    return new WebSession;
}

EMSCRIPTEN_KEEPALIVE void talmun_session_delete(WebSession* session) {
    delete session;
}

EMSCRIPTEN_KEEPALIVE int talmun_session_create(WebSession* session, double position) {
    return outcome(session->create(position));
}

EMSCRIPTEN_KEEPALIVE int talmun_session_restore(WebSession* session) {
    return outcome(session->restore(moduleInput()));
}

// `hasCode` says whether JavaScript put a code where the call reads it.
EMSCRIPTEN_KEEPALIVE int talmun_session_start(WebSession* session, int hasCode, double position) {
    return outcome(session->start(
        hasCode != 0 ? std::optional<std::string_view>(moduleInput()) : std::nullopt, position));
}

EMSCRIPTEN_KEEPALIVE int talmun_session_reset(WebSession* session) {
    return outcome(session->reset());
}

EMSCRIPTEN_KEEPALIVE int talmun_session_event(WebSession* session, const char* word,
                                              double position) {
    return outcome(session->event(word, position));
}

EMSCRIPTEN_KEEPALIVE int talmun_session_set_language(WebSession* session, const char* tag) {
    return outcome(session->setLanguage(tag));
}

EMSCRIPTEN_KEEPALIVE int talmun_session_differs_from_factory(const WebSession* session) {
    return outcome(session->differsFromFactory());
}

EMSCRIPTEN_KEEPALIVE int talmun_session_recording(const WebSession* session) {
    return outcome(session->recording());
}

EMSCRIPTEN_KEEPALIVE int talmun_session_recording_since(const WebSession* session, double recording,
                                                        double byteOffset) {
    return outcome(session->recordingSince(recording, byteOffset));
}

EMSCRIPTEN_KEEPALIVE int talmun_session_session_code(const WebSession* session) {
    return outcome(session->sessionCode());
}

EMSCRIPTEN_KEEPALIVE int talmun_session_view(const WebSession* session) {
    return outcome(session->view());
}

EMSCRIPTEN_KEEPALIVE int talmun_session_announcements(WebSession* session, const char* focus) {
    return outcome(session->announcements(focus));
}

EMSCRIPTEN_KEEPALIVE int talmun_session_open_script(WebSession* session) {
    return outcome(session->openScript(moduleInput()));
}

EMSCRIPTEN_KEEPALIVE int talmun_session_play_step(WebSession* session) {
    return outcome(session->playStep());
}

EMSCRIPTEN_KEEPALIVE int talmun_session_play_all(WebSession* session) {
    return outcome(session->playAll());
}

EMSCRIPTEN_KEEPALIVE int talmun_session_play_for(WebSession* session, double milliseconds) {
    return outcome(session->playFor(milliseconds));
}

EMSCRIPTEN_KEEPALIVE int talmun_session_start_pace(WebSession* session, double stepsPerSecond) {
    return outcome(session->startPace(stepsPerSecond));
}

EMSCRIPTEN_KEEPALIVE int talmun_session_pause_pace(WebSession* session) {
    return outcome(session->pausePace());
}

EMSCRIPTEN_KEEPALIVE int talmun_session_play_due(WebSession* session) {
    return outcome(session->playDue());
}

EMSCRIPTEN_KEEPALIVE int talmun_session_stop_playback(WebSession* session) {
    return outcome(session->stopPlayback());
}

EMSCRIPTEN_KEEPALIVE int talmun_session_playback(const WebSession* session) {
    return outcome(session->playback());
}

EMSCRIPTEN_KEEPALIVE int talmun_session_open_exercise(WebSession* session, int keepDevice) {
    return outcome(session->openExercise(moduleInput(), keepDevice != 0));
}

EMSCRIPTEN_KEEPALIVE int talmun_session_open_builtin_exercise(WebSession* session, const char* id,
                                                              int keepDevice) {
    return outcome(session->openBuiltinExercise(id, keepDevice != 0));
}

EMSCRIPTEN_KEEPALIVE int talmun_session_close_exercise(WebSession* session) {
    return outcome(session->closeExercise());
}

EMSCRIPTEN_KEEPALIVE int talmun_session_exercise(const WebSession* session) {
    return outcome(session->exercise());
}

EMSCRIPTEN_KEEPALIVE int talmun_session_add_course_exercise(WebSession* session, const char* id) {
    return outcome(session->addCourseExercise(id, moduleInput()));
}

// `hasSuspendData` says whether JavaScript put the suspend data where the call reads them.
EMSCRIPTEN_KEEPALIVE int talmun_session_start_course(WebSession* session, const char* entry,
                                                     int hasSuspendData) {
    return outcome(session->startCourse(entry, hasSuspendData != 0
                                                   ? std::optional<std::string_view>(moduleInput())
                                                   : std::nullopt));
}

EMSCRIPTEN_KEEPALIVE int talmun_session_open_course_exercise(WebSession* session, double number) {
    return outcome(session->openCourseExercise(number));
}

EMSCRIPTEN_KEEPALIVE int talmun_session_course_report(WebSession* session, double milliseconds) {
    return outcome(session->courseReport(milliseconds));
}

EMSCRIPTEN_KEEPALIVE int talmun_session_tutor_step(const WebSession* session) {
    return outcome(session->tutorStep());
}

EMSCRIPTEN_KEEPALIVE int talmun_session_tutor_solved(const WebSession* session) {
    return outcome(session->tutorSolved());
}

EMSCRIPTEN_KEEPALIVE int talmun_window() {
    return outcome(web_module::window());
}

EMSCRIPTEN_KEEPALIVE int talmun_controls(const char* tag) {
    return outcome(web_module::controls(tag));
}

EMSCRIPTEN_KEEPALIVE int talmun_face_texts(const char* tag) {
    return outcome(web_module::faceTexts(tag));
}

EMSCRIPTEN_KEEPALIVE int talmun_plural_form(const char* tag, double count) {
    return outcome(web_module::pluralForm(tag, count));
}

EMSCRIPTEN_KEEPALIVE int talmun_languages() {
    return outcome(web_module::languages());
}

EMSCRIPTEN_KEEPALIVE int talmun_playback_settings() {
    return outcome(web_module::playbackSettings());
}

EMSCRIPTEN_KEEPALIVE int talmun_display_settings() {
    return outcome(web_module::displaySettings());
}

EMSCRIPTEN_KEEPALIVE int talmun_shortcuts() {
    return outcome(web_module::shortcuts());
}

EMSCRIPTEN_KEEPALIVE int talmun_slider_settings() {
    return outcome(web_module::sliderSettings());
}

EMSCRIPTEN_KEEPALIVE int talmun_slider_keys() {
    return outcome(web_module::sliderKeys());
}

EMSCRIPTEN_KEEPALIVE int talmun_look() {
    return outcome(web_module::look());
}

// The scale of the pictures for a screen of that device pixel ratio (a plain number, no
// reply).
EMSCRIPTEN_KEEPALIVE int talmun_picture_scale(double devicePixelRatio) {
    return pictureScale(devicePixelRatio);
}

EMSCRIPTEN_KEEPALIVE int talmun_settle_milliseconds() {
    return kSettleMilliseconds;
}

EMSCRIPTEN_KEEPALIVE int talmun_tutor_step_milliseconds() {
    return kTutorStepMilliseconds;
}

EMSCRIPTEN_KEEPALIVE int talmun_led_colors() {
    return outcome(web_module::ledColors());
}

EMSCRIPTEN_KEEPALIVE int talmun_led_sheet() {
    return outcome(web_module::ledSheet());
}

EMSCRIPTEN_KEEPALIVE int talmun_display_geometry(double width, double height) {
    return outcome(web_module::displayGeometry(width, height));
}

EMSCRIPTEN_KEEPALIVE int talmun_scorm_score(double goalsMet, double goalsTotal, double eventsUsed,
                                            double fewestEvents) {
    return outcome(web_module::scormScore(goalsMet, goalsTotal, eventsUsed, fewestEvents));
}

}  // extern "C"

}  // namespace talmun
