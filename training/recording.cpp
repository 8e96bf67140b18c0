/*
 * Rebuilds a replay script: each start clears the text and counts one more recording, and each
 * event appends one line through the script writer.
 */
#include "recording.h"

#include "script.h"

namespace talmun {

void Recording::startCreate(int slider) {
    script_.clear();
    ++number_;
    writeEvent(script_, Event::create, slider);
}

void Recording::startSession(std::string_view code) {
    script_.clear();
    ++number_;
    writeSessionStart(script_, code);
}

void Recording::add(Event event, int slider) {
    writeEvent(script_, event, slider);
}

}  // namespace talmun
