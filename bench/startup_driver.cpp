// talmun-bench-startup: starts, in turn, the bare Qt window, the bare window with one label,
// the bare window after the simulator's application set-up, and the simulator's window, each
// until its first painted frame, and prints the medians side by side with the targets.
//
//     talmun-bench-startup [--runs N] [--warmup N] [--platform NAME]
//
// --platform sets QT_QPA_PLATFORM for the programs (default: as set, else offscreen).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "startup_run.h"

namespace {

using talmun::bench::StartupSample;

// One program to start: its executable, looked up beside the driver, the label of its table row,
// and the samples of the timed rounds only.
struct Program {
    const char* executable;
    const char* description;
    std::vector<StartupSample> samples;
};

// Defaults used when an option is not given; parseOptions accepts only 1 to 10000 for either.
struct Options {
    int runs = 15;
    int warmup = 2;
};

// The targets: start-up at most 1.3 times the bare window's, memory at most 15 MiB above it.
constexpr double kMaxTimeRatio = 1.3;
// Both targets are checked only against the first program in the list, the bare window.
constexpr double kMaxExtraMiB = 15.0;

// Takes a copy so the sort leaves the samples in run order. An even count averages the middle two:
// {4, 1, 3, 2} sorts to {1, 2, 3, 4}, middle is 2, so (2 + 3) / 2 = 2.5. Needs at least one value,
// which runs of at least 1 give.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Field is a pointer to a member of StartupSample, such as &StartupSample::cpuMs, read from each
// sample with .*.
template <typename Field>
double medianOf(const Program& program, Field field) {
    std::vector<double> values;
    for (const StartupSample& sample : program.samples) values.push_back(sample.*field);
    return median(values);
}

// Above 1 means the program took longer than the baseline, in medians.
template <typename Field>
double ratio(const Program& program, const Program& baseline, Field field) {
    return medianOf(program, field) / medianOf(baseline, field);
}

template <typename Field>
double minimumOf(const Program& program, Field field) {
    // Starts from the first sample, so the program must have at least one.
    double lowest = program.samples.front().*field;
    for (const StartupSample& sample : program.samples) lowest = std::min(lowest, sample.*field);
    return lowest;
}

int positiveNumber(std::string_view option, const char* text) {
    char* end = nullptr;
    // Text with anything after the digits, such as "15x", leaves end off the terminator and is
    // rejected; an empty value parses as 0 and fails the range check.
    const long value = std::strtol(text, &end, 10);
    if (*end != '\0' || value < 1 || value > 10000)
        throw std::invalid_argument(std::string(option) + " wants a number from 1 to 10000");
    return static_cast<int>(value);
}

Options parseOptions(int argc, char* argv[]) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        // Every option takes a value, so an option last on the line is an error rather than a read
        // past argv.
        if (i + 1 == argc) throw std::invalid_argument(std::string(option) + " wants a value");
        const char* value = argv[++i];
        if (option == "--runs") {
            options.runs = positiveNumber(option, value);
        } else if (option == "--warmup") {
            options.warmup = positiveNumber(option, value);
        } else if (option == "--platform") {
            // Overwrites any QT_QPA_PLATFORM already in the environment.
            setenv("QT_QPA_PLATFORM", value, 1);
        } else {
            throw std::invalid_argument("unknown option " + std::string(option));
        }
    }
    // Does not overwrite, so offscreen applies only when neither --platform nor the environment
    // set a platform.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return options;
}

// Round r starts with program r mod n, so that no program always follows the same one.
void runRounds(std::vector<Program>& programs, const std::filesystem::path& directory, int rounds,
               bool keep) {
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t k = 0; k < programs.size(); ++k) {
            // With four programs, round 0 runs 0, 1, 2, 3 and round 1 runs 1, 2, 3, 0.
            Program& program = programs[(static_cast<std::size_t>(round) + k) % programs.size()];
            const StartupSample sample =
                talmun::bench::runOnce((directory / program.executable).string());
            // Warm-up rounds start every program the same way but keep nothing.
            if (keep) program.samples.push_back(sample);
        }
    }
}

void printTable(const std::vector<Program>& programs) {
    std::printf("%-34s %19s %9s %9s %10s %8s\n", "program", "first frame (min)", "to exit", "CPU",
                "peak RSS", "widgets");
    // The widgets column is the last run's count, not a median.
    for (const Program& program : programs) {
        std::printf(
            "%-34s %8.1f ms (%5.1f) %6.1f ms %6.1f ms %6.1f MiB %8d\n", program.description,
            medianOf(program, &StartupSample::firstFrameMs),
            minimumOf(program, &StartupSample::firstFrameMs),
            medianOf(program, &StartupSample::exitMs), medianOf(program, &StartupSample::cpuMs),
            medianOf(program, &StartupSample::peakRssMiB), program.samples.back().widgetsPainted);
    }
}

// The simulator's window against each of the others; the targets hold against the bare window.
void printComparisons(const std::vector<Program>& programs) {
    // The simulator window must be the last program and the baseline the first, as main lists
    // them.
    const Program& window = programs.back();
    std::printf("\n%-34s %12s %9s %9s %12s\n", "simulator window against", "first frame", "to exit",
                "CPU", "peak RSS");
    // Stops one short so the window is not compared with itself.
    for (std::size_t i = 0; i + 1 < programs.size(); ++i) {
        const Program& other = programs[i];
        std::printf("%-34s %10.2f x %7.2f x %7.2f x %+8.1f MiB\n", other.description,
                    ratio(window, other, &StartupSample::firstFrameMs),
                    ratio(window, other, &StartupSample::exitMs),
                    ratio(window, other, &StartupSample::cpuMs),
                    medianOf(window, &StartupSample::peakRssMiB) -
                        medianOf(other, &StartupSample::peakRssMiB));
    }
    const Program& bare = programs.front();
    const double timeRatio = ratio(window, bare, &StartupSample::firstFrameMs);
    const double extraMiB =
        medianOf(window, &StartupSample::peakRssMiB) - medianOf(bare, &StartupSample::peakRssMiB);
    std::printf(
        "targets against the bare window: first frame %.2f x <= %.2f x: %s; "
        "peak RSS %+.1f MiB <= +%.0f MiB: %s\n",
        timeRatio, kMaxTimeRatio, timeRatio <= kMaxTimeRatio ? "met" : "MISSED", extraMiB,
        kMaxExtraMiB, extraMiB <= kMaxExtraMiB ? "met" : "MISSED");
}

}  // namespace

int main(int argc, char* argv[]) {
    try {
        const Options options = parseOptions(argc, argv);
        const std::filesystem::path directory =
            std::filesystem::read_symlink("/proc/self/exe").parent_path();
        std::vector<Program> programs = {
            {"talmun-bench-startup-bare", "bare Qt window (baseline)", {}},
            {"talmun-bench-startup-text", "bare window + one label", {}},
            {"talmun-bench-startup-setup", "bare window + simulator set-up", {}},
            {"talmun-bench-startup-window", "simulator window", {}},
        };
        std::printf(
            "Start-up to the first painted frame, QT_QPA_PLATFORM=%s: medians of %d runs "
            "each, alternating, after %d warm-up rounds\n",
            std::getenv("QT_QPA_PLATFORM"), options.runs, options.warmup);
        // Warm-up rounds go first so caches are filled before any sample is kept.
        runRounds(programs, directory, options.warmup, false);
        runRounds(programs, directory, options.runs, true);
        printTable(programs);
        printComparisons(programs);
        return 0;
    } catch (const std::exception& error) {
        // Bad options and any program that fails to start, exits non-zero or reports no frame end
        // here with status 1.
        std::fprintf(stderr, "talmun-bench-startup: %s\n", error.what());
        return 1;
    }
}
