#pragma once

// Shared by the fuzz targets: a property check that stops the run with the failing property
// (libFuzzer then keeps the input as a crash file), and reference versions of the conversions
// written on purpose in another way than the code under test, so that a fault in one does not
// repeat itself in the other.

#include <QByteArray>
#include <QByteArrayView>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#define FUZZ_CHECK(condition)                                                                                          \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #condition);                      \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)

namespace fuzzref {

inline bool isBlankOrControl(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}

// Trim by index arithmetic on a std::string copy.
inline QByteArray trim(QByteArrayView text)
{
    std::string s(text.data(), static_cast<size_t>(text.size()));
    const auto first =
        s.find_first_not_of(std::string("\0\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f"
                                        "\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1a\x1b\x1c\x1d\x1e\x1f ",
                                        33));
    if (first == std::string::npos)
        return {};
    size_t last = s.size();
    while (last > first && isBlankOrControl(s[last - 1]))
        --last;
    return QByteArray(s.data() + first, static_cast<qsizetype>(last - first));
}

inline bool isDigitOfBase(char c, int base)
{
    const char *digits = "0123456789abcdef";
    const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
    for (int d = 0; d < base; ++d) {
        if (digits[d] == lower)
            return true;
    }
    return false;
}

// The integer grammar, checked piece by piece, then converted by strtoll on a copy that holds
// nothing but the digits (strtoll's own blanks, sign and prefix rules never come into play).
inline std::optional<std::int32_t> parseInt(QByteArrayView text)
{
    std::string s(text.data(), static_cast<size_t>(text.size()));
    size_t at = s.find_first_not_of(" \t");
    if (at == std::string::npos)
        return std::nullopt;
    bool negative = false;
    if (s[at] == '-' || s[at] == '+') {
        negative = s[at] == '-';
        ++at;
    }
    int base = 10;
    const std::string rest = s.substr(at);
    if (rest.rfind("0x", 0) == 0 || rest.rfind("0X", 0) == 0) {
        base = 16;
        at += 2;
    } else if (!rest.empty()) {
        switch (rest[0]) {
        case '$':
        case 'x':
        case 'X':
            base = 16;
            ++at;
            break;
        case '%':
            base = 2;
            ++at;
            break;
        case '&':
            base = 8;
            ++at;
            break;
        default:
            break;
        }
    }
    const std::string digits = s.substr(std::min(at, s.size()));
    if (digits.empty())
        return std::nullopt;
    for (char c : digits) {
        if (!isDigitOfBase(c, base))
            return std::nullopt;
    }
    errno = 0;
    const long long magnitude = std::strtoll(digits.c_str(), nullptr, base);
    if (errno == ERANGE)
        return std::nullopt;
    if (negative ? magnitude > 2147483648LL : magnitude > 2147483647LL)
        return std::nullopt;
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

} // namespace fuzzref
