/*
 * Builds the bytes of one answer from the current Options and tells PtyBoard which events call for
 * an answer. Nothing is kept between calls, so a stored write or a mode command shows in the next
 * reply.
 */
#include "replies.h"

#include <algorithm>
#include <cstdint>

namespace boardsim {

namespace {

const std::string kLineEnd = "\r\n";
constexpr std::size_t kCutLength = 80;

} // namespace

bool answersOpen(Mode mode)
{
    return mode != Mode::Silent && mode != Mode::ZOnly && mode != Mode::VanishRead;
}

bool answersZ(Mode mode)
{
    return mode != Mode::Silent;
}

std::string reply(const Options &options)
{
    const std::string &line = options.line;
    switch (options.mode) {
    case Mode::Silent:
    case Mode::VanishRead:
        return {};
    case Mode::Noise:
        // The explicit count is needed: a string made from a literal of zero bytes would end at
        // the first one and be empty.
        return options.noise.value_or(std::string(2, '\0')) + line + kLineEnd;
    case Mode::NoiseLine:
        return options.noise.value_or("--;") + kLineEnd + line + kLineEnd;
    case Mode::Length: {
        std::string fitted = line;
        fitted.resize(std::size_t(options.lineLength), ' ');
        return fitted + kLineEnd;
    }
    case Mode::Cut:
        // No line end follows, so the reader gets an unfinished line.
        return line.substr(0, std::min(line.size(), kCutLength));
    case Mode::Flood:
        return garbage(options.floodBytes) + line + kLineEnd;
    case Mode::Normal:
    case Mode::ZOnly:
    case Mode::VanishAfter:
    case Mode::Corrupt:
    case Mode::SilentAfterWrite:
    case Mode::StaleFirst:
        break;
    }
    return line + kLineEnd;
}

std::string garbage(std::int64_t count)
{
    std::string bytes(std::size_t(count), '\0');
    // The fixed start repeats the same bytes on each run; it must not be zero, which the shifts
    // and xors would never leave.
    std::uint32_t state = 0x2545F491u;
    for (char &c : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        c = char(state & 0xff);
    }
    return bytes;
}

} // namespace boardsim
