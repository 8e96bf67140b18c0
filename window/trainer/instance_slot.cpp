#include "instance_slot.h"

#include <QDir>
#include <QStandardPaths>

namespace talmun {

namespace {

constexpr int kSlots = 8;
constexpr int kCascadeStep = 40;  // logical pixels: clear of the title bar above

}  // namespace

InstanceSlot::InstanceSlot() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    for (int slot = 0; slot < kSlots; ++slot) {
        auto lock = std::make_unique<QLockFile>(
            QDir(folder).filePath(QStringLiteral("talmun-simulator-%1.lock").arg(slot)));
        lock->setStaleLockTime(0);  // held only by a running program, however long it runs
        if (lock->tryLock(0)) {
            lock_ = std::move(lock);
            number_ = slot;
            return;
        }
    }
    number_ = kSlots - 1;
}

int InstanceSlot::offset() const {
    return number_ * kCascadeStep;
}

}  // namespace talmun
