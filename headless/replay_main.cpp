#include <csignal>
#include <cstdio>
#include <iostream>
#include <span>

#include "replay_command.h"

int main(int argc, char* argv[]) {
    // A reader that went away is output that cannot be written: reported and answered with its
    // exit status like any other, rather than ending the process by a signal.
#ifdef SIGPIPE
    std::signal(SIGPIPE, SIG_IGN);
#endif
    std::ios::sync_with_stdio(false);
    const std::span<const char* const> arguments(argv, argc > 0 ? argc : 0);
    return talmun::replayCommand(arguments.subspan(arguments.empty() ? 0 : 1), stdin, std::cout,
                                 std::cerr);
}
