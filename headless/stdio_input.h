#pragma once

#include <array>
#include <cstdio>
#include <streambuf>

namespace talmun {

// A stream buffer that reads a C stream and tells a read error apart from the end of the
// input, which an istream over the standard library's own buffers does not do everywhere.
// It hands over each line as soon as its LF has come, so that a script typed or piped in is
// answered event by event.
class StdioInput : public std::streambuf {
  public:
    explicit StdioInput(std::FILE* file) : file_(file) {}

    // Whether reading stopped at an error rather than at the end of the input.
    bool failed() const { return std::ferror(file_) != 0; }

  protected:
    int_type underflow() override;

  private:
    std::FILE* file_;
    std::array<char, 4096> buffer_{};
};

}  // namespace talmun
