#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace boardsim {

// How the simulated board answers. Every mode but silent, z-only and vanish-read answers the
// open of the port (after the boot delay; vanish-read vanishes then instead); every mode but
// silent answers each "Z".
// Every mode stores a whole write (146 bytes, the six pieces in the transmitted order) and sends
// it from then on in the received order. corrupt stores it with its first comment byte changed;
// silent-after-write answers as normal until a write is stored and never after that.
// stale-first answers as normal, but every open first gets, at once, the line the board held
// before its last write: a line sent before the restart, still on its way.
enum class Mode {
    Normal, Silent, ZOnly, Noise, NoiseLine, Length, Cut, Flood, VanishRead, VanishAfter, Corrupt,
    SilentAfterWrite, StaleFirst
};

std::optional<Mode> modeFromName(const std::string &name);
const char *modeName(Mode mode);

struct Options {
    std::string line;              // the received-line form of a configuration, any bytes
    Mode mode = Mode::Normal;
    int bootDelayMs = 300;
    std::int64_t floodBytes = 1 << 20;
    std::int64_t lineLength = 146;
    std::int64_t vanishAfter = 1;  // bytes received before vanish-after vanishes
    std::optional<std::string> noise;
    std::string logPath;
    // Every write is stored with these bytes put in at this 1-based column of the received line.
    int patchColumn = 0; // none
    std::string patchBytes;
};

// The example settings as the board sends them: N0CALL-12, comment "Teste", PHG 2010, "/f",
// WIDE1-1, SmartBeacon on, 60 s, fixed position off, -23.558000 -51.054000, preamble 350,
// telemetry and digipeater on.
std::string exampleReceivedLine();

// The transmitted configuration (ConfigLine columns 1-108, then 113-146, then the four PHG
// digits) as the board sends it back: PHG in columns 109-112. Needs 146 bytes.
std::string receivedFromTransmitted(const std::string &sent);
// The copy the corrupt mode keeps: the first comment byte (column 13) changed.
std::string corrupted(std::string line);
// The line with `bytes` put in from `column` (1-based) on; grows it when they go past its end.
std::string patched(std::string line, int column, const std::string &bytes);

// Pairs of hex digits; blanks between them are allowed. Empty on a malformed text.
std::optional<std::string> fromHex(const std::string &hex);
std::string toHex(const std::string &bytes);

// Returns an error text, or nothing when the options are good.
std::optional<std::string> parseOptions(int argc, char **argv, Options &options);
extern const char *const kUsage;

} // namespace boardsim
