#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "device_event.h"

namespace talmun {

// The events of a session since its start, as the replay script that plays them again: the
// start ("create 50" or "session CODE") and one line an event after it, written by the script's
// own writer. It is kept as the script's text, so that a long session costs the size of its
// script and the text is there as it stands.
class Recording {
  public:
    // Starts over with a create at the slider's position `slider`.
    void startCreate(int slider);
    // Starts over with the start from a session code.
    void startSession(std::string_view code);
    // One event after the start; `slider` is where the slider stands for create and slider.
    void add(Event event, int slider);
    void clear() { script_.clear(); }

    const std::string& script() const { return script_; }
    // Which recording this is: one more with each start, so that a face that keeps a copy of
    // it tells a new recording from the one it copied.
    std::size_t number() const { return number_; }

  private:
    std::string script_;
    std::size_t number_ = 0;
};

}  // namespace talmun
