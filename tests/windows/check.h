#pragma once

// What the checks run under Wine share. Debian has neither Qt nor QtTest for MinGW, so these are
// plain programs: every check prints one line, "ok: <what>" or "FAIL: <what>: <why>", which
// scripts/wine-check.sh counts; the exit status is 0 only when nothing failed.

#include <windows.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace check {

inline int failures = 0;
inline int checks = 0;

inline void report(bool good, std::string_view what, std::string_view why = {})
{
    ++checks;
    if (good) {
        std::printf("ok: %.*s\n", int(what.size()), what.data());
    } else {
        ++failures;
        std::printf("FAIL: %.*s: %.*s\n", int(what.size()), what.data(), int(why.size()), why.data());
    }
    std::fflush(stdout);
}

inline std::string utf8(std::wstring_view text)
{
    if (text.empty())
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(std::size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), out.data(), size, nullptr, nullptr);
    return out;
}

// A wide string as the reader of a failure needs to see it: quoted, NULs and other control
// characters spelled out.
inline std::string quoted(std::wstring_view text)
{
    std::string out = "\"";
    for (wchar_t c : text) {
        if (c < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", unsigned(c));
            out += escape;
        } else {
            out += utf8(std::wstring_view(&c, 1));
        }
    }
    return out + "\"";
}

inline std::string systemMessage(DWORD code)
{
    wchar_t *text = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    std::string message = length ? utf8(std::wstring_view(text, length)) : std::string();
    LocalFree(text);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == ' '))
        message.pop_back();
    return "error " + std::to_string(code) + (message.empty() ? "" : " (" + message + ")");
}

// Ends the program the way the counting script expects.
inline int finish()
{
    if (checks == 0) {
        std::printf("FAIL: the program ran no check\n");
        return 1;
    }
    return failures == 0 ? 0 : 1;
}

} // namespace check
