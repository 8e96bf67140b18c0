#pragma once

#include <QLockFile>
#include <memory>

namespace talmun {

// Which of the simulators running at once this one is: the first free of a few numbered
// slots, each held by a lock file for as long as the program runs (a program that ended
// without freeing its slot leaves a stale lock, which the next one takes over). A window
// placed by its slot opens apart from the others instead of exactly on the first.
class InstanceSlot {
  public:
    InstanceSlot();
    int number() const { return number_; }  // 0 for the first; the last slot is shared
    // How far a window of this slot opens from the first one's place, right and down.
    int offset() const;

  private:
    std::unique_ptr<QLockFile> lock_;
    int number_ = 0;
};

}  // namespace talmun
