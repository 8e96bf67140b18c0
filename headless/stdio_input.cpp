/*
 * Refills the buffer up to and including the next LF, or 4096 characters; once the stream has an
 * error flag set, every refill yields end of input.
 */
#include "stdio_input.h"

namespace talmun {

StdioInput::int_type StdioInput::underflow() {
    std::size_t size = 0;
    if (!failed()) {
        for (int c = 0; size < buffer_.size() && (c = std::getc(file_)) != EOF;) {
            buffer_[size++] = static_cast<char>(c);
            if (c == '\n') break;
        }
    }
    setg(buffer_.data(), buffer_.data(), buffer_.data() + size);
    return size == 0 ? traits_type::eof() : traits_type::to_int_type(buffer_[0]);
}

}  // namespace talmun
