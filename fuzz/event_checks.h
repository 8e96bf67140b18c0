#pragma once

#include <string>

#include "checking_panel.h"
#include "device_event.h"
#include "device_state.h"
#include "simulator.h"

namespace talmun::fuzz {

// The events so far as a replay script (see headless/replay.h), runs of one event written once
// with their count; a broken property prints it so that the failure can be followed by hand.
class EventLog {
  public:
    void add(Event event, int slider);
    std::string text() const;

  private:
    void flush();

    std::string text_;
    std::string line_;
    int repeats_ = 0;
};

// What must hold after every event, judged from the state before and after it and from what
// the panel and its display model show.
class EventChecker {
  public:
    EventChecker(const Simulator& simulator, const CheckingPanel& panel, const EventLog& log)
        : simulator_(simulator), panel_(panel), log_(log) {}

    void afterEvent(Event event, const DeviceState& before) const;

  private:
    void require(bool holds, const char* what) const;
    void requireRanges(const DeviceState& s) const;
    void requireTransition(Event event, const DeviceState& before, const DeviceState& after) const;
    void requireSetting(const DeviceState& before, const DeviceState& after, int direction) const;
    void requireParametersKept(const DeviceState& before, const DeviceState& after) const;
    void requireExtremes(Event event, const DeviceState& before, const DeviceState& after) const;
    void requireDisplayConsistent() const;
    void requireShown(const DeviceState& s) const;
    void requireMeasurementShown(const DeviceState& s) const;
    void requireSettingShown(const DeviceState& s) const;
    void requireNumberShown(int value, int pointCell) const;
    void requireDashesShown(int pointCell) const;
    std::string context() const;

    const Simulator& simulator_;
    const CheckingPanel& panel_;
    const EventLog& log_;
};

}  // namespace talmun::fuzz
