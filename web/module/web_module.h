#pragma once

// The page module's calls in standard C++, behind the plain C functions of talmun_module.cpp:
// each returns its Outcome, and moduleReply() then holds its reply (the JSON text, or a
// failure's message) until the next call. The tests call them natively.

#include <optional>
#include <string>
#include <string_view>

#include "device_event.h"
#include "front_panel.h"
#include "script.h"
#include "simulator.h"
#include "texts.h"

namespace talmun {

// How a call ended. JavaScript throws the error of that name with the reply as its message
// (talmun_module_api.js lists them in this order).
enum class Outcome { ok, error, rangeError };

// The last call's reply.
const std::string& moduleReply();

// A text that JavaScript hands over for the next call, which may be long (a whole script) and
// may hold any character: written here rather than on the stack.
std::string& moduleInput();

// The simulated device behind one page, with the panel that the page draws from.
class WebSimulator {
  public:
    // The language of the description and of the menu's titles; the device goes on in German.
    Outcome setLanguage(const char* tag);
    // Where the menu stands and every position with its value, read without moving anything;
    // only once the device has started, since before that it has no settings.
    Outcome menu() const;
    // The session code of the device as it stands.
    Outcome session() const;
    // The window's creation in the state of a session code, in place of create. A bad code
    // creates nothing.
    Outcome restore(std::string_view code);
    // Which goals of the exercise `text` the device meets now.
    Outcome check(std::string_view text) const;
    // Runs `event`; create and slider first move the slider to `position`.
    Outcome run(Event event, double position);
    Outcome panel() const;
    // What each switch output does over the measuring range; only once the device has
    // started, since before that it has no settings.
    Outcome outputs() const;

  private:
    std::string measuredReading() const;
    std::string description() const;

    Device device_;
    FrontPanel& panel_ = device_.panel;
    Simulator& simulator_ = device_.simulator;
    bool created_ = false;
    Language language_ = Language::german;
};

// The module's calls beside the simulator. A language tag is a null pointer for the default.
namespace web_module {

// The script `text` read as the replay driver reads it, without running it.
Outcome readScript(std::string_view text);
Outcome exercise(std::string_view text);
Outcome exercises();
Outcome window();
Outcome controls(const char* tag);
// The texts around the device: an object from each text's id to the text.
Outcome faceTexts(const char* tag);
Outcome pluralForm(const char* tag, double count);
Outcome languages();
Outcome displaySettings();
Outcome sliderSettings();
Outcome sliderKeys();
Outcome shortcuts();
Outcome look();
Outcome ledColors();
Outcome ledSheet();
Outcome displayGeometry(double width, double height);

}  // namespace web_module

}  // namespace talmun
