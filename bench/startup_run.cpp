#include "startup_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace talmun::bench {

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsBetween(std::chrono::nanoseconds from, std::chrono::nanoseconds to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

double milliseconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
}

std::runtime_error failure(const std::string& program, const std::string& what) {
    return std::runtime_error(program + ": " + what);
}

// Reads everything the child writes on the pipe, up to its end.
std::string readAll(int fd) {
    std::string text;
    std::array<char, 512> buffer{};
    for (;;) {
        const ssize_t n = read(fd, buffer.data(), buffer.size());
        if (n > 0) {
            text.append(buffer.data(), static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            return text;
        }
    }
}

// posix_spawn rather than fork: no copy of the driver is made before the exec. The kernel still
// takes the driver's own small peak (about 2 MiB) as the floor of the child's ru_maxrss; every Qt
// program lies far above it.
pid_t spawn(const std::string& program, int stdoutFd, int stderrFd) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, stdoutFd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, stderrFd, STDERR_FILENO);
    std::string path = program;
    std::array<char*, 2> argv{path.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw failure(program, std::string("cannot start: ") + std::strerror(error));
    return pid;
}

void readReport(const std::string& program, const std::string& report,
                std::chrono::nanoseconds& firstFrame, int& widgetsPainted) {
    std::istringstream lines(report);
    std::string key;
    long long value = 0;
    bool seen = false;
    while (lines >> key >> value) {
        if (key == "first-frame-ns") {
            firstFrame = std::chrono::nanoseconds(value);
            seen = true;
        } else if (key == "widgets-painted") {
            widgetsPainted = static_cast<int>(value);
        }
    }
    if (!seen) throw failure(program, "no first frame reported");
}

// Qt's warnings (no runtime directory, no accessibility bus...) would break up the table: they
// are kept aside and shown only when the program fails.
std::string messagesOf(std::FILE* messages) {
    std::rewind(messages);
    std::string text;
    for (int c = std::fgetc(messages); c != EOF && text.size() < 2000; c = std::fgetc(messages))
        text.push_back(static_cast<char>(c));
    return text;
}

}  // namespace

StartupSample runOnce(const std::string& program) {
    std::array<int, 2> pipeEnds{};
    if (pipe2(pipeEnds.data(), O_CLOEXEC) != 0) throw failure(program, "no pipe");
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> messages(std::tmpfile(), &std::fclose);
    if (!messages) throw failure(program, "no temporary file");

    const auto start = Clock::now().time_since_epoch();
    const pid_t pid = spawn(program, pipeEnds[1], fileno(messages.get()));
    close(pipeEnds[1]);
    const std::string report = readAll(pipeEnds[0]);
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    const auto end = Clock::now().time_since_epoch();

    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw failure(program, "failed:\n" + messagesOf(messages.get()));
    StartupSample sample;
    std::chrono::nanoseconds firstFrame{};
    readReport(program, report, firstFrame, sample.widgetsPainted);
    sample.firstFrameMs = millisecondsBetween(start, firstFrame);
    sample.exitMs = millisecondsBetween(start, end);
    sample.cpuMs = milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
    sample.peakRssMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
    return sample;
}

}  // namespace talmun::bench
