/*
 * Tests the session code that carries a whole device as text: a snapshot of the simulator and
 * front panel goes through encodeSession, and decodeSession gives back either the snapshot or an
 * error starting with "session code: ". Most tests build devices by playing script lines through
 * eventOf and play, and restore a second device from the code with a "session" event. Equality is
 * judged by shown(), so a restore counts as whole only when everything on the face matches. Other
 * tests feed broken text, states the device cannot reach, and states only history explains. The
 * last test pins codes already handed out, so the format and the encoder's output stay fixed.
 */
#include "session_code.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "json_state.h"
#include "menu_positions.h"
#include "script.h"
#include "state_fields.h"

namespace talmun {
namespace {

// Everything a face shows of the device, and the driver's JSON state.
std::string shown(const Device& device) {
    // The slider goes on a line of its own after the JSON state, so a restore that loses the
    // slider position also fails the comparison.
    const FrontPanel& p = device.panel;
    return jsonState("", p, device.simulator.state()) + "\nslider " + std::to_string(p.slider);
}

// A seeded random script: mostly keys, so that the walk reaches the far positions, setting
// mode and the clearing of the extremes, with slider moves and unit clicks between.
std::vector<std::string> randomScript(unsigned seed, int length) {
    // A fixed seed gives the same script on every run, so a failure names a seed that reproduces
    // it.
    std::mt19937 random(seed);
    // "fwd" is listed three times, so three in seven key presses step forward and the walk reaches
    // the later menu positions.
    const std::vector<std::string> keys = {"fwd", "fwd", "fwd", "back", "both", "both", "unit"};
    // random() % 101 gives a slider position from 0 to 100, the whole range the slider accepts.
    std::vector<std::string> lines = {"create " + std::to_string(random() % 101)};
    for (int i = 0; i < length; ++i) {
        // About one line in eight is a slider move; the rest are key presses.
        if (random() % 8 == 0) {
            lines.push_back("slider " + std::to_string(random() % 101));
        } else {
            lines.push_back(keys[random() % keys.size()]);
        }
    }
    return lines;
}

ScriptEvent eventOf(const std::string& line) {
    ScriptReader reader(ScriptReader::Start::before);
    ScriptReader::Read read = reader.read(line, 1);
    EXPECT_TRUE(read.event) << line << ": " << read.fault;
    return std::move(*read.event);
}

// Encodes, decodes and restores after every line: 60 seeds of 401 lines each (the create line plus
// 400) give 24,060 round trips.
TEST(SessionCode, EveryStateOfRandomSessionsComesBackWhole) {
    int codes = 0;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        Device device;
        for (const std::string& line : randomScript(seed, 400)) {
            play(eventOf(line), device);
            const Snapshot snapshot = snapshotOf(device.simulator, device.panel);
            const std::string code = encodeSession(snapshot);
            const DecodedSession decoded = decodeSession(code);
            // ASSERT stops at the first failure, so one broken state does not flood the log with
            // thousands of repeats.
            ASSERT_TRUE(decoded.snapshot)
                << "seed " << seed << " after " << line << ": " << decoded.error;
            Device restored;
            play(eventOf("session " + code), restored);
            ASSERT_EQ(shown(restored), shown(device)) << "seed " << seed << " after " << line;
            ++codes;
        }
    }
    // Guards against the loops silently running zero times.
    EXPECT_GT(codes, 0);
}

// The copy is restored at the middle of the script, then both devices get the same remaining
// events. This catches state the code misses that only shows up later, such as a menu step or a
// clearing of the extremes.
TEST(SessionCode, ARestoredDeviceGoesOnLikeTheOriginal) {
    for (unsigned seed = 100; seed < 110; ++seed) {
        const std::vector<std::string> script = randomScript(seed, 300);
        Device device, restored;
        for (std::size_t i = 0; i < script.size(); ++i) {
            play(eventOf(script[i]), device);
            if (i == script.size() / 2) {
                const std::string code = encodeSession(snapshotOf(device.simulator, device.panel));
                play(eventOf("session " + code), restored);
            } else if (i > script.size() / 2) {
                play(eventOf(script[i]), restored);
                ASSERT_EQ(shown(restored), shown(device)) << "seed " << seed << " line " << i;
            }
        }
    }
}

TEST(SessionCode, TheFactoryStateIsShortAndUrlSafe) {
    Device device;
    play(eventOf("create"), device);
    const std::string code = encodeSession(snapshotOf(device.simulator, device.panel));
    // The factory code must stay under 40 characters so it fits easily in a link.
    EXPECT_LT(code.size(), 40u);
    // Only letters, digits, '-' and '_' are allowed, which need no escaping in a URL.
    EXPECT_EQ(
        code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
        std::string::npos)
        << code;
}

// The factory snapshot is the base that the tests below change one field at a time.
Snapshot factory() {
    Device device;
    play(eventOf("create"), device);
    return snapshotOf(device.simulator, device.panel);
}

TEST(SessionCode, BadCodesAreRefusedWithTheirReason) {
    const std::string good = encodeSession(factory());
    std::string flipped = good;
    // Picking 'A' or 'B', whichever differs, ensures the character really changes, so only the
    // checksum can catch it.
    flipped[10] = flipped[10] == 'A' ? 'B' : 'A';
    std::string version = good;
    version[0] = 'B';
    struct Row {
        std::string code;
        const char* message;
    };
    // The expected reasons show the order of checks: emptiness, the 200-character limit, each
    // character, the exact length, the version, then the checksum. For example, good + "=" is one
    // character too long, yet the stray '=' is what gets reported.
    const Row rows[] = {
        {"", "session code: empty"},
        {std::string(201, 'A'), "session code: too long (201 characters, at most 200)"},
        {std::string(1'000'000, 'A'), "session code: too long (1000000 characters"},
        {good.substr(0, 5) + "%" + good.substr(6),
         "session code: character \"%\" at position 6 is not one of A-Z a-z 0-9 - _"},
        {good.substr(0, 5) + "\n" + good.substr(6), "character byte 0x0a at position 6"},
        {good.substr(0, 5) + "\xc3\xa4" + good.substr(7), "character byte 0xc3 at position 6"},
        {good + "=", "character \"=\" at position"},
        {"AB", "session code: cut short or too long (2 characters where a code has"},
        {good.substr(0, good.size() - 1), "session code: cut short or too long"},
        {good + "A", "session code: cut short or too long"},
        {version, "session code: version 5 is not known (this simulator reads version 1)"},
        {flipped, "session code: damaged or mistyped (its checksum does not match)"},
    };
    for (const Row& row : rows) {
        const DecodedSession decoded = decodeSession(row.code);
        // Only the first 50 characters are printed, because one row is a million characters long.
        EXPECT_FALSE(decoded.snapshot) << row.code.substr(0, 50);
        EXPECT_NE(decoded.error.find(row.message), std::string::npos)
            << row.code.substr(0, 50) << ": " << decoded.error;
        EXPECT_TRUE(decoded.error.starts_with("session code: ")) << decoded.error;
    }
}

// Whatever an address may carry, of the alphabet of codes and beyond it: refused with the
// decoder's reason, or (by chance) a state the device can be in.
TEST(SessionCode, AnyTextIsRefusedWithAReasonOrIsAState) {
    // Besides the code alphabet, this includes characters that often appear in addresses, a space
    // and a two-byte UTF-8 letter. Lengths run from 0 to 299, so empty and too-long texts occur as
    // well.
    const std::string alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_%&=#<>\"' \xc3\xa4";
    std::mt19937 random(17);
    for (int i = 0; i < 20'000; ++i) {
        std::string code(random() % 300, ' ');
        for (char& character : code) character = alphabet[random() % alphabet.size()];
        const DecodedSession decoded = decodeSession(code);
        if (decoded.snapshot) {
            // A random text that happens to decode must still describe a state the device can be
            // in.
            EXPECT_FALSE(impossibleBecause(*decoded.snapshot)) << code;
        } else {
            EXPECT_TRUE(decoded.error.starts_with("session code: ")) << decoded.error;
        }
    }
}

TEST(SessionCode, AStateTheDeviceCannotBeInIsRefused) {
    struct Row {
        const char* what;
        void (*change)(Snapshot&);
        const char* message;
    };
    const Row rows[] = {
        {"zero point above its range", [](Snapshot& s) { s.state.zeropoint = 10000; },
         "session code: zeropoint 10000 is out of range -1999..9999"},
        {"filter time", [](Snapshot& s) { s.state.filtervalue = 301; },
         "filtervalue 301 is out of range 3..300"},
        {"delay", [](Snapshot& s) { s.state.delay2off = 101; },
         "delay2off 101 is out of range 0..100"},
        {"menu position", [](Snapshot& s) { s.state.menuposition = 19; },
         "menuposition 19 is out of range 0..18"},
        {"unit", [](Snapshot& s) { s.state.unitindex = 10; }, "unitindex 10 is out of range 0..9"},
        {"slider", [](Snapshot& s) { s.slider = 101; }, "slider 101 is out of range 0..100"},
        {"password", [](Snapshot& s) { s.state.passwordoff = false; },
         "session code: password protection is on"},
        {"extremes crossed",
         [](Snapshot& s) {
             // Leaving the value's menu position makes the crossing itself the reported reason,
             // not the measured value lying outside the extremes.
             s.state.menuposition = 5;
             s.state.minimum = 1500;
             s.state.maximum = 1400;
         },
         "session code: the recorded minimum 1500 lies above the maximum 1400"},
        {"value below the minimum",
         [](Snapshot& s) {
             // One count above the factory's measured value of 1200: the smallest minimum that
             // leaves the value outside.
             s.state.minimum = 1201;
             s.state.maximum = 1300;
         },
         "session code: the measured value 1200 lies outside the recorded minimum 1201 and "
         "maximum 1300"},
        {"nothing recorded at the value",
         [](Snapshot& s) { s.state.maximum = kNothingRecordedMaximum; },
         "the measured value 1200 lies outside"},
        {"LED off above the threshold", [](Snapshot& s) { s.led1 = false; },
         "session code: led1 is unlit although the measured value 1200 switches it on"},
        {"LED on below the threshold", [](Snapshot& s) { s.led2 = true; },
         "led2 is lit although the measured value 1200 switches it off"},
    };
    for (const Row& row : rows) {
        Snapshot snapshot = factory();
        // The change is made after encoding could have checked it, so refusing the state falls to
        // decodeSession.
        row.change(snapshot);
        const DecodedSession decoded = decodeSession(encodeSession(snapshot));
        EXPECT_FALSE(decoded.snapshot) << row.what;
        EXPECT_NE(decoded.error.find(row.message), std::string::npos)
            << row.what << ": " << decoded.error;
        EXPECT_TRUE(decoded.error.starts_with("session code: ")) << decoded.error;
    }
}

TEST(SessionCode, WhatOnlyHistoryTellsIsAccepted) {
    struct Row {
        const char* what;
        void (*change)(Snapshot&);
    };
    const Row rows[] = {
        {"LED in the band either way",
         [](Snapshot& s) {
             // Between the reset point 700 and the set point 800, either LED state can follow from
             // the value's history. The extremes are set to 704 so the value lies within them.
             s.slider = 19;  // 704: between 700 and 800
             s.led1 = false;
             s.state.minimum = s.state.maximum = 704;
         }},
        {"comparison mode keeps any LED",
         [](Snapshot& s) {
             s.state.hymode1 = false;
             s.led1 = false;
         }},
        {"away from the value the LEDs are free",
         [](Snapshot& s) {
             s.state.menuposition = 3;
             s.led1 = false;
             s.led2 = true;
         }},
        {"both extremes cleared away from the value",
         [](Snapshot& s) {
             s.state.menuposition = 18;
             s.state.minimum = kNothingRecordedMinimum;
             s.state.maximum = kNothingRecordedMaximum;
         }},
        {"every parameter at an end",
         [](Snapshot& s) {
             s.state.menuposition = 16;
             s.state.menumode = false;
             s.state.zeropoint = kLowestCount;
             s.state.endpoint = kHighestCount;
             s.state.filtervalue = 300;
             s.state.delay1on = 100;
             s.state.unitindex = 9;
         }},
    };
    for (const Row& row : rows) {
        Snapshot snapshot = factory();
        row.change(snapshot);
        const DecodedSession decoded = decodeSession(encodeSession(snapshot));
        ASSERT_TRUE(decoded.snapshot) << row.what << ": " << decoded.error;
        // Re-encoding the decoded snapshot must give the same code, so no field is dropped or
        // altered on the way through.
        EXPECT_EQ(encodeSession(*decoded.snapshot), encodeSession(snapshot)) << row.what;
    }
}

TEST(SessionCode, EveryNumberFieldHasTheRangeOfItsSetting) {
    for (const StateField& field : kStateFields) {
        const FieldRange range = rangeOf(field);
        // A field whose lowest value is not below its highest would make every value of it either
        // refused or the only one allowed.
        EXPECT_LT(range.lowest, range.highest) << field.name;
    }
}

// Codes handed out in links, bookmarks and scripts, each with the events that made it: every
// later version must open the same device from them, and write the same code for it.
TEST(SessionCode, CodesHandedOutOpenTheSameDevice) {
    struct HandedOut {
        std::vector<std::string> script;
        std::string_view code;
    };
    const std::vector<HandedOut> handedOut = {
        {{"create 50"}, "AQaSvnz4AFd5UWajmceAAAABj-ZAAyhvjw"},
        {{"create 0", "fwd", "fwd", "both", "fwd", "fwd", "both"},
         "AReSvnz4AFd5UWajmceAAAABK-SwAADicA"},
        {{"create 100", "slider 75", "unit", "unit", "unit"}, "AQaSvnz4AFd5UWajmceAAAABwefQHLxvsg"},
        {{"create 30", "back", "back", "both", "back", "back", "back"},
         "AYqSvnz4AFd5UWajmceAAAABZ-WgAeiRGg"},
        {{"create 50", "fwd", "fwd", "fwd", "fwd", "fwd", "fwd", "fwd", "both", "fwd", "fwd", "fwd",
          "both", "slider 90", "slider 10"},
         "AQaSvnz4AFeRUWajmceAAAABP-eAAKCQaw"},
        {{"create 20", "fwd", "fwd", "fwd", "fwd", "fwd", "fwd", "fwd", "fwd", "fwd", "fwd", "fwd",
          "both", "fwd"},
         "AVqSvnz4AFd5UWajmcaAAAABU-VQAUB-jg"},
    };
    for (const HandedOut& row : handedOut) {
        Device scripted;
        for (const std::string& line : row.script) play(eventOf(line), scripted);
        Device restored;
        play(eventOf("session " + std::string(row.code)), restored);
        EXPECT_EQ(shown(restored), shown(scripted)) << row.code;
        // The code written for the scripted device must match the stored code character for
        // character, which pins the encoder's output as well as the decoder.
        EXPECT_EQ(encodeSession(snapshotOf(scripted.simulator, scripted.panel)), row.code)
            << row.script.back();
    }
    // The start of a built-in exercise, written before these.
    EXPECT_TRUE(decodeSession("AQaSvnz4AHDJtWajmceAAAABK-SwAACHQg").snapshot);
}

}  // namespace
}  // namespace talmun
