/*
 * Fills an Options from the command line and supplies the string conversions the simulated board
 * needs while it runs: mode names, hex text, and the rearranging, spoiling or patching of a
 * settings line. The functions share no changing state; parseOptions alone writes to its caller's
 * object, the others return new values. Text that does not parse comes back as an empty optional,
 * which parseOptions turns into an error text.
 */
#include "boardoptions.h"

#include <array>
#include <charconv>
#include <cstring>
#include <utility>

namespace boardsim {

namespace {

// modeFromName and modeName both scan this table, so a new Mode needs a row here. The size must
// match the rows: a surplus entry would hold a null name, which modeFromName must not compare with
// a string.
constexpr std::array<std::pair<Mode, const char *>, 13> kModeNames{{
    {Mode::Normal, "normal"},
    {Mode::Silent, "silent"},
    {Mode::ZOnly, "z-only"},
    {Mode::Noise, "noise"},
    {Mode::NoiseLine, "noise-line"},
    {Mode::Length, "length"},
    {Mode::Cut, "cut"},
    {Mode::Flood, "flood"},
    {Mode::VanishRead, "vanish-read"},
    {Mode::VanishAfter, "vanish-after"},
    {Mode::Corrupt, "corrupt"},
    {Mode::SilentAfterWrite, "silent-after-write"},
    {Mode::StaleFirst, "stale-first"},
}};

// Takes the whole text or nothing: for "12x" from_chars stops at the x, ptr falls short of end and
// the text is refused. Empty text, a leading plus or blank, a negative number and one beyond 64
// bits are refused too.
std::optional<std::int64_t> toNumber(const char *text)
{
    std::int64_t value = 0;
    const char *end = text + std::strlen(text);
    const auto [ptr, ec] = std::from_chars(text, end, value);
    if (ec != std::errc() || ptr != end || value < 0)
        return std::nullopt;
    return value;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

const char *const kUsage =
    "usage: quorvex-boardsim [options]\n"
    "  --mode NAME         normal, silent, z-only, noise, noise-line, length, cut, flood,\n"
    "                      vanish-read, vanish-after, corrupt, silent-after-write, stale-first\n"
    "                      (default normal)\n"
    "  --line TEXT         the line the board sends (default: the example settings, 146 bytes)\n"
    "  --line-hex HEX      the same, given as hex digits\n"
    "  --line-length N     length mode: the line cut or padded with blanks to N bytes (146)\n"
    "  --noise-hex HEX     noise of the noise modes (noise: 0000, noise-line: 2d2d3b)\n"
    "  --flood-bytes N     garbage bytes the flood mode sends before the line (1048576)\n"
    "  --vanish-after N    vanish-after mode: bytes to receive before vanishing (1)\n"
    "  --boot-delay-ms N   from the open of the port to the answer (300)\n"
    "  --store-patch C:HEX every write is stored with these bytes from column C on\n"
    "  --log FILE          every received chunk: <ms since start> <ms since first byte> <hex>\n"
    "The slave path is the first line on stdout. Commands on stdin, one a line:\n"
    "  send HEX | line | answer | settings | vanish | mode NAME [N]\n";

std::optional<Mode> modeFromName(const std::string &name)
{
    for (const auto &[mode, text] : kModeNames)
        if (name == text)
            return mode;
    return std::nullopt;
}

const char *modeName(Mode mode)
{
    for (const auto &[m, text] : kModeNames)
        if (m == mode)
            return text;
    return "?";
}

std::string exampleReceivedLine()
{
    std::string comment = "Teste";
    comment.resize(96, ' ');
    return "N0CALL    12" + comment + "2010" + "/f010600-23.558000-51.054000035011";
}

// Offsets 142 to 145 land at 108 to 111, and 108 to 141 shift to 112 to 145. substr throws when
// its start lies past the end, so collectWrite waits for 146 bytes before calling this.
std::string receivedFromTransmitted(const std::string &sent)
{
    // 108 bytes of pieces one to four, 34 of piece five, then the PHG digits.
    return sent.substr(0, 108) + sent.substr(142, 4) + sent.substr(108, 34);
}

std::string corrupted(std::string line)
{
    // Offset 12 is column 13. Falling back to Y makes sure the byte changes even when it already
    // is X; a shorter line stays as it is.
    if (line.size() > 12)
        line[12] = line[12] == 'X' ? 'Y' : 'X';
    return line;
}

std::string patched(std::string line, int column, const std::string &bytes)
{
    const std::size_t start = std::size_t(column - 1);
    // Blanks fill a gap: two bytes at column 150 of a 146-byte line give start 149 and size 151,
    // with columns 147 to 149 blank. Without this, replace would throw for a start past the end.
    if (line.size() < start + bytes.size())
        line.resize(start + bytes.size(), ' ');
    line.replace(start, bytes.size(), bytes);
    return line;
}

std::optional<std::string> fromHex(const std::string &hex)
{
    std::string bytes;
    // The first digit of a pair waits here, -1 meaning none: "2d" stores 2, then pushes 2 * 16 +
    // 13 = 45.
    int high = -1;
    for (char c : hex) {
        if (c == ' ' || c == '\t')
            continue;
        const int digit = hexDigit(c);
        if (digit < 0)
            return std::nullopt;
        if (high < 0) {
            high = digit;
        } else {
            bytes.push_back(char(high * 16 + digit));
            high = -1;
        }
    }
    // An odd number of digits leaves half a byte, which makes the whole text malformed.
    if (high >= 0)
        return std::nullopt;
    return bytes;
}

std::string toHex(const std::string &bytes)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    // Unsigned, because a negative char would give a negative index into digits.
    for (unsigned char c : bytes) {
        hex.push_back(digits[c >> 4]);
        hex.push_back(digits[c & 15]);
    }
    return hex;
}

std::optional<std::string> parseOptions(int argc, char **argv, Options &options)
{
    options.line = exampleReceivedLine();
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        // Tested before the value check since help takes no value. main tells this text from an
        // error by comparing it with kUsage.
        if (name == "--help" || name == "-h")
            return std::string(kUsage);
        if (i + 1 >= argc)
            return "missing value after " + name;
        const char *value = argv[++i];
        if (name == "--mode") {
            const auto mode = modeFromName(value);
            if (!mode)
                return std::string("unknown mode ") + value;
            options.mode = *mode;
        } else if (name == "--line") {
            options.line = value;
        } else if (name == "--line-hex" || name == "--noise-hex") {
            // emplace runs only for --noise-hex, so noise stays unset otherwise and reply falls
            // back to its mode's default; an empty value sets it to no noise at all.
            const auto bytes = fromHex(value);
            if (!bytes)
                return "malformed hex after " + name;
            (name == "--line-hex" ? options.line : options.noise.emplace()) = *bytes;
        } else if (name == "--log") {
            options.logPath = value;
        } else if (name == "--store-patch") {
            const std::string text = value;
            const std::size_t colon = text.find(':');
            const auto column = colon == std::string::npos ? std::nullopt : toNumber(text.substr(0, colon).c_str());
            const auto bytes = colon == std::string::npos ? std::nullopt : fromHex(text.substr(colon + 1));
            // "109:32303130" passes as column 109 with four bytes. The upper bound also keeps the
            // cast to int below exact.
            if (!column || *column < 1 || *column > 4096 || !bytes || bytes->empty())
                return "not COLUMN:HEX after " + name;
            options.patchColumn = int(*column);
            options.patchBytes = *bytes;
        } else {
            const auto number = toNumber(value);
            if (!number)
                return "not a count after " + name;
            if (name == "--line-length")
                options.lineLength = *number;
            else if (name == "--flood-bytes")
                options.floodBytes = *number;
            else if (name == "--vanish-after")
                options.vanishAfter = *number;
            else if (name == "--boot-delay-ms")
                options.bootDelayMs = int(*number);
            else
                return "unknown option " + name;
        }
    }
    return std::nullopt;
}

} // namespace boardsim
