/*
 * Turns a snapshot into a short text code and back. The snapshot is every packed device-state
 * field plus the slider and both LEDs. The code holds a version byte, then each field as its
 * offset from its range's lowest value in just enough bits, then a two-byte CRC. These bits are
 * cut into six-bit characters of a 64-character alphabet. Decoding undoes each step and rejects
 * bad alphabet, length, version, stray bits, checksum or impossible values, with a reason. Both
 * directions walk the fields through eachField, so they share one order.
 */
#include "session_code.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "state_fields.h"
#include "switch_rule.h"

namespace talmun {

namespace {

constexpr std::string_view kPrefix = "session code: ";
constexpr std::uint8_t kVersion = 1;
constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr int kBitsPerCharacter = 6;
constexpr int kBitsPerByte = 8;
constexpr std::size_t kChecksumBytes = 2;

// One packed field beyond the device state: the panel's part of the snapshot.
struct PanelField {
    std::string_view name;
    FieldRange range;
    std::int32_t (*read)(const Snapshot&);
    void (*write)(Snapshot&, std::int32_t);
};

constexpr std::array<PanelField, 3> kPanelFields = {{
    {"slider",
     {0, kSliderFullScale},
     [](const Snapshot& s) { return std::int32_t{s.slider}; },
     [](Snapshot& s, std::int32_t v) { s.slider = v; }},
    {"led1",
     {0, 1},
     [](const Snapshot& s) { return std::int32_t{s.led1}; },
     [](Snapshot& s, std::int32_t v) { s.led1 = v != 0; }},
    {"led2",
     {0, 1},
     [](const Snapshot& s) { return std::int32_t{s.led2}; },
     [](Snapshot& s, std::int32_t v) { s.led2 = v != 0; }},
}};

// The bits a field takes: enough for its offset from the lowest value.
int bitsOf(FieldRange range) {
    // Counts the bits of highest minus lowest. Range 0..100 gives 100, seven bits; 0..1 gives one
    // bit; a range of a single value takes no bits.
    int bits = 0;
    for (auto span = static_cast<std::uint32_t>(range.highest - range.lowest); span != 0;
         span >>= 1) {
        ++bits;
    }
    return bits;
}

// CRC-16/CCITT-FALSE: catches every single mistyped character and almost every other damage.
std::uint16_t checksum(const std::vector<std::uint8_t>& bytes, std::size_t count) {
    // Sums only the first `count` bytes, so decoding can leave out the two stored checksum bytes
    // that follow.
    std::uint16_t crc = 0xFFFF;
    for (std::size_t i = 0; i < count; ++i) {
        crc = static_cast<std::uint16_t>(crc ^ (bytes[i] << kBitsPerByte));
        for (int bit = 0; bit < kBitsPerByte; ++bit) {
            crc = static_cast<std::uint16_t>((crc & 0x8000) != 0 ? (crc << 1) ^ 0x1021 : crc << 1);
        }
    }
    return crc;
}

class BitWriter {
  public:
    void put(std::uint32_t value, int bits) {
        for (int bit = bits - 1; bit >= 0; --bit) {
            // Bits go in most significant first, filling each byte from its top bit. A new zero
            // byte starts every eighth bit, so bits after the last one written stay zero.
            if (used_ % kBitsPerByte == 0) bytes_.push_back(0);
            if ((value >> bit & 1U) != 0) {
                bytes_.back() = static_cast<std::uint8_t>(
                    bytes_.back() | 1U << (kBitsPerByte - 1 - used_ % kBitsPerByte));
            }
            ++used_;
        }
    }
    std::vector<std::uint8_t>& bytes() { return bytes_; }

  private:
    std::vector<std::uint8_t> bytes_;
    std::size_t used_ = 0;
};

class BitReader {
  public:
    BitReader(const std::vector<std::uint8_t>& bytes, std::size_t start)
        : bytes_(bytes), used_(start * kBitsPerByte) {}
    // Reads bits in the order put wrote them, so take(n) gives back a value written by put(value,
    // n) at the same point.
    std::uint32_t take(int bits) {
        std::uint32_t value = 0;
        for (int bit = 0; bit < bits; ++bit, ++used_) {
            const std::uint8_t byte = bytes_[used_ / kBitsPerByte];
            value = value << 1 | (byte >> (kBitsPerByte - 1 - used_ % kBitsPerByte) & 1U);
        }
        return value;
    }

  private:
    const std::vector<std::uint8_t>& bytes_;
    std::size_t used_;
};

// Every field in the order it is packed, with how to read and write it.
template <typename Visit>
void eachField(Visit&& visit) {
    // Device-state fields come first, then the panel's; changing this order or the fields changes
    // how every code's bits are read.
    for (const StateField& field : kStateFields) {
        visit(
            field.name, rangeOf(field),
            [&field](const Snapshot& s) { return valueOf(s.state, field); },
            [&field](Snapshot& s, std::int32_t v) { setValue(s.state, field, v); });
    }
    for (const PanelField& field : kPanelFields) {
        visit(field.name, field.range, field.read, field.write);
    }
}

std::size_t payloadBits() {
    std::size_t bits = 0;
    eachField(
        [&bits](std::string_view, FieldRange range, auto&&, auto&&) { bits += bitsOf(range); });
    return bits;
}

// The bytes of a code of this version: its version byte, the packed fields, the checksum.
std::size_t codeBytes() {
    // Computed once, as the field list cannot change while the program runs.
    static const std::size_t bytes =
        1 + (payloadBits() + kBitsPerByte - 1) / kBitsPerByte + kChecksumBytes;
    return bytes;
}

std::size_t codeCharacters() {
    return (codeBytes() * kBitsPerByte + kBitsPerCharacter - 1) / kBitsPerCharacter;
}

std::string shown(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Printable characters other than space are quoted; anything else is named by its byte in hex.
    if (byte > 0x20 && byte < 0x7F) return std::string("\"") + c + "\"";
    static constexpr std::string_view kHex = "0123456789abcdef";
    return std::string("byte 0x") + kHex[byte >> 4] + kHex[byte & 0xF];
}

std::string cutShort(std::size_t characters) {
    return "cut short or too long (" + std::to_string(characters) +
           " characters where a code has " + std::to_string(codeCharacters()) + ")";
}

DecodedSession failed(std::string reason) {
    return {std::nullopt, std::string(kPrefix) + reason};
}

}  // namespace

std::string encodeSession(const Snapshot& snapshot) {
    BitWriter writer;
    // The version byte is counted in the checksum, which covers everything written before it.
    writer.put(kVersion, kBitsPerByte);
    eachField([&](std::string_view, FieldRange range, auto&& read, auto&&) {
        writer.put(static_cast<std::uint32_t>(read(snapshot) - range.lowest), bitsOf(range));
    });
    std::vector<std::uint8_t>& bytes = writer.bytes();
    const std::uint16_t sum = checksum(bytes, bytes.size());
    bytes.push_back(static_cast<std::uint8_t>(sum >> kBitsPerByte));
    bytes.push_back(static_cast<std::uint8_t>(sum & 0xFF));

    std::string code;
    BitReader reader(bytes, 0);
    const std::size_t bits = bytes.size() * kBitsPerByte;
    for (std::size_t done = 0; done < bits; done += kBitsPerCharacter) {
        // The last character may get fewer than six bits. With 10 bytes, 80 bits make 13 full
        // characters and 2 bits left over, shifted up by 4 so the unused low bits are zero.
        const int take = static_cast<int>(std::min<std::size_t>(kBitsPerCharacter, bits - done));
        code += kAlphabet[reader.take(take) << (kBitsPerCharacter - take)];
    }
    return code;
}

DecodedSession decodeSession(std::string_view code) {
    // The length limit is checked before any character is read.
    if (code.size() > kLongestSessionCode) {
        return failed("too long (" + std::to_string(code.size()) + " characters, at most " +
                      std::to_string(kLongestSessionCode) + ")");
    }
    if (code.empty()) return failed("empty");
    BitWriter writer;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const std::size_t digit = kAlphabet.find(code[i]);
        if (digit == std::string_view::npos) {
            return failed("character " + shown(code[i]) + " at position " + std::to_string(i + 1) +
                          " is not one of A-Z a-z 0-9 - _");
        }
        writer.put(static_cast<std::uint32_t>(digit), kBitsPerCharacter);
    }
    std::vector<std::uint8_t>& bytes = writer.bytes();
    // These are the bytes the characters cover completely: 14 characters give 84 bits, 10 whole
    // bytes and 4 spare bits in an eleventh.
    const std::size_t whole = code.size() * kBitsPerCharacter / kBitsPerByte;
    // A version byte and a checksum need more than two whole bytes.
    if (whole <= kChecksumBytes) return failed(cutShort(code.size()));
    // The version is checked before the length, so a code from another version is reported by its
    // version, not its size.
    if (bytes[0] != kVersion) {
        return failed("version " + std::to_string(bytes[0]) + " is not known (this simulator " +
                      "reads version " + std::to_string(kVersion) + ")");
    }
    if (code.size() != codeCharacters()) return failed(cutShort(code.size()));
    // The bits after the last whole byte belong to no byte: a code with any of them set, or
    // with a checksum that does not match, is damaged.
    const bool straybits = bytes.size() > whole && bytes[whole] != 0;
    // The checksum sits in the two bytes right after the payload.
    const std::size_t summed = whole - kChecksumBytes;
    const auto stored =
        static_cast<std::uint16_t>(bytes[summed] << kBitsPerByte | bytes[summed + 1]);
    if (straybits || checksum(bytes, summed) != stored) {
        return failed("damaged or mistyped (its checksum does not match)");
    }

    Snapshot snapshot;
    // Members that no field packs keep their start-up values.
    snapshot.state = kFactoryState;
    // A field's bits can hold more than its range: impossibleBecause names such a value.
    BitReader reader(bytes, 1);
    eachField([&](std::string_view, FieldRange range, auto&&, auto&& write) {
        // Adds the range's lowest value back, undoing the offset that encodeSession wrote.
        write(snapshot, static_cast<std::int32_t>(reader.take(bitsOf(range))) + range.lowest);
    });
    if (const auto reason = impossibleBecause(snapshot)) return failed(*reason);
    return {snapshot, ""};
}

}  // namespace talmun
