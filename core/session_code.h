#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "snapshot.h"

namespace talmun {

// A session as a short text for an address or a script: the snapshot packed bit by bit, each
// field in as few bits as its range needs, behind a version byte and followed by a checksum,
// written in the URL-safe base64 alphabet (A-Z a-z 0-9 - _) without padding.
//
// Every code that decodes is a state the device can be in (impossibleBecause), and a code
// that does not gets a message that starts with "session code: ". Decoding never throws and
// takes time in proportion to the text's length, which is checked first.

// The longest text that decode looks at; anything longer is refused at once. Far more than
// any version needs, far less than an address may hold.
inline constexpr std::size_t kLongestSessionCode = 200;

// The code of `snapshot`, which must be a state the device can be in.
std::string encodeSession(const Snapshot& snapshot);

struct DecodedSession {
    std::optional<Snapshot> snapshot;  // the state, or nothing
    std::string error;                 // why there is none ("session code: ...")
};

DecodedSession decodeSession(std::string_view code);

}  // namespace talmun
