// The replay driver when memory runs out: at whichever allocation it happens, the tool ends
// with one line saying so and its own exit status, never by an uncaught exception.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "replay.h"
#include "replay_command.h"

namespace {

// How many more allocations succeed before one fails; negative: all of them do. The tests
// of this program run one after another in one thread.
long allocationsLeft = -1;
bool failed = false;

}  // namespace

void* operator new(std::size_t size) {
    if (allocationsLeft == 0) {
        allocationsLeft = -1;
        failed = true;
        throw std::bad_alloc();
    }
    if (allocationsLeft > 0) --allocationsLeft;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

// GCC sees the malloc behind the new above and takes the free for a mismatch.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace talmun {
namespace {

// A stream buffer into room set aside before the run, so that writing allocates nothing.
class Room : public std::streambuf {
  public:
    Room() { text_.reserve(1 << 20); }
    const std::string& text() const { return text_; }

  protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        if (text_.size() == text_.capacity()) return traits_type::eof();
        text_ += traits_type::to_char_type(c);
        return c;
    }

  private:
    std::string text_;
};

class OutOfMemory : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "talmun-memory-XXXXXX");
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        directory_ = pattern;
        std::ofstream(path("script.txt")) << "create 0\nfwd\nfwd\nboth\nfwd\nboth\n";
        std::ofstream(path("exercise.txt"))
            << "title.de: T\ntitle.en: T\ntask.de: A\ntask.en: A\nstart: create 0\n"
               "goal: decimalpoint == 3\n";
    }
    void TearDown() override { std::filesystem::remove_all(directory_); }

    std::string path(const std::string& name) const { return (directory_ / name).string(); }

  private:
    std::filesystem::path directory_;
};

TEST_F(OutOfMemory, AtAnyAllocationTheToolSaysSoAndEndsWithItsStatus) {
    const std::string script = path("script.txt");
    const std::string exercise = path("exercise.txt");
    const std::vector<std::vector<const char*>> commands = {
        {script.c_str()},
        {"--check", exercise.c_str(), script.c_str()},
    };
    for (const std::vector<const char*>& arguments : commands) {
        bool ranOut = true;
        for (long allocation = 0; ranOut; ++allocation) {
            SCOPED_TRACE(std::string(arguments.front()) + " at allocation " +
                         std::to_string(allocation));
            Room output, errors;
            std::ostream out(&output), err(&errors);
            failed = false;
            allocationsLeft = allocation;
            const int status = replayCommand(arguments, stdin, out, err);
            allocationsLeft = -1;
            ranOut = failed;
            if (ranOut) {
                EXPECT_EQ(status, kReplayOutOfMemory);
                EXPECT_EQ(errors.text(), "talmun-replay: out of memory\n");
            } else {
                EXPECT_EQ(status, kReplayDone);
                EXPECT_EQ(errors.text(), "");
                EXPECT_GT(allocation, 10);
            }
        }
    }
}

}  // namespace
}  // namespace talmun
