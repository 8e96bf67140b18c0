/*
 * Reads and writes whole files through C stdio and returns every failure as a worded reason
 * instead of throwing. Reading first asks the file system for a missing file or a directory, which
 * give their own reasons. Otherwise the errno left by fopen becomes the system's message for it.
 */
#include "text_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

namespace talmun {

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

std::string systemReason(int error) {
    return std::generic_category().message(error);
}

}  // namespace

std::optional<std::string_view> unreadableBecause(const std::string& name) {
    // The error-code overload keeps status from throwing; a failure other than not found falls to
    // the default case, and fopen then says why.
    std::error_code error;
    switch (std::filesystem::status(name, error).type()) {
        case std::filesystem::file_type::not_found:
            return "no such file";
        case std::filesystem::file_type::directory:
            return "it is a directory";
        default:
            return std::nullopt;
    }
}

TextFileReading readTextFile(const std::string& name, std::size_t limit) {
    if (const auto reason = unreadableBecause(name)) return {{}, std::string(*reason)};
    // Cleared so that the reason given is the one this fopen leaves.
    errno = 0;
    const File file(std::fopen(name.c_str(), "rb"), &std::fclose);
    if (!file) return {{}, systemReason(errno)};
    // One byte beyond the limit tells a longer file from one that fills it.
    std::string text(limit + 1, '\0');
    // With a limit of 10, an 11-byte file gets 11 bytes and is refused; a file of exactly 10 gets
    // 10 and is kept.
    const std::size_t got = std::fread(text.data(), 1, text.size(), file.get());
    if (std::ferror(file.get()) != 0) return {{}, "a read error"};
    if (got > limit) {
        return {{}, "it is longer than " + std::to_string(limit) + " bytes"};
    }
    // The unused byte and any shortfall are cut off.
    text.resize(got);
    return {std::move(text), {}};
}

std::optional<std::string> writeTextFile(const std::string& name, std::string_view text) {
    errno = 0;
    File file(std::fopen(name.c_str(), "wb"), &std::fclose);
    if (!file) return systemReason(errno);
    const bool written = std::fwrite(text.data(), 1, text.size(), file.get()) == text.size();
    errno = 0;
    // Released first so that the handle is not closed a second time; the result of fclose is
    // checked because data still buffered is written when the file closes, and that can fail.
    const bool closed = std::fclose(file.release()) == 0;
    // A short write need not set errno, so a plain reason stands in when it is zero.
    if (!written || !closed) return errno != 0 ? systemReason(errno) : "a write error";
    return std::nullopt;
}

}  // namespace talmun
