// Looks at the desktop the way Windows itself sees it, for scripts/wine-app-check.sh: which
// top-level windows are visible, with what title, and where their client area is and how big.
// The script decides what is right; this only reports.
//
// Usage: winprobe.exe wait TEXT SECONDS    waits for a visible top-level window whose title
//                                          contains TEXT (ASCII), prints one line for it
//        winprobe.exe gone TEXT SECONDS    waits until no such window is visible
//        winprobe.exe close TEXT SECONDS   asks every such window to close, as its close button
//                                          does, and waits until none is visible
//        winprobe.exe raise TEXT SECONDS   waits for such a window and makes it the active one
//                                          (a window under Wine takes the first click after
//                                          another one closed as its activation only)
//        winprobe.exe clipboard - SECONDS  waits until the clipboard holds text, prints it
//                                          (a Qt message box copies its title, text and buttons
//                                          there on Ctrl+C)
//
// The line is "<client width>x<client height> <client left>,<client top> <title in UTF-8>", the
// position in screen coordinates (under Wine those of the X screen, for xdotool). Exit status 0
// when the wait was met, 1 when the time ran out, 2 for a wrong command line.

#include "check.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Found {
    HWND window;
    std::wstring title;
};

std::vector<Found> visibleWindows(const std::wstring &text)
{
    struct Search {
        const std::wstring *text;
        std::vector<Found> found;
    } search{&text, {}};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto *search = reinterpret_cast<Search *>(data);
            if (!IsWindowVisible(window))
                return TRUE;
            wchar_t title[512] = {};
            GetWindowTextW(window, title, int(std::size(title)));
            const std::wstring name(title);
            if (name.find(*search->text) != std::wstring::npos)
                search->found.push_back({window, name});
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::wstring widen(const char *text)
{
    std::wstring out;
    for (const char *c = text; *c; ++c)
        out.push_back(wchar_t(static_cast<unsigned char>(*c)));
    return out;
}

// The clipboard's text in UTF-8, line ends as they are; 1 when it held none in time.
int printClipboard(DWORD limit)
{
    const DWORD start = GetTickCount();
    for (;;) {
        if (IsClipboardFormatAvailable(CF_UNICODETEXT) && OpenClipboard(nullptr)) {
            std::wstring text;
            if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
                if (const auto *chars = static_cast<const wchar_t *>(GlobalLock(data))) {
                    text = chars;
                    GlobalUnlock(data);
                }
            }
            CloseClipboard();
            if (!text.empty()) {
                std::printf("%s\n", check::utf8(text).c_str());
                std::fflush(stdout);
                return 0;
            }
        }
        if (GetTickCount() - start > limit)
            return 1;
        Sleep(100);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4)
        return 2;
    const std::string command = argv[1];
    const std::wstring text = widen(argv[2]);
    const DWORD limit = DWORD(std::atoi(argv[3])) * 1000;
    if (command == "clipboard")
        return printClipboard(limit);
    if (command != "wait" && command != "gone" && command != "close" && command != "raise")
        return 2;
    if (command == "close") {
        for (const Found &found : visibleWindows(text))
            PostMessageW(found.window, WM_SYSCOMMAND, SC_CLOSE, 0);
    }

    const DWORD start = GetTickCount();
    for (;;) {
        const std::vector<Found> found = visibleWindows(text);
        if (command != "wait" && found.empty())
            return 0;
        if ((command == "wait" || command == "raise") && !found.empty()) {
            if (command == "raise") {
                SetForegroundWindow(found.front().window);
                SetActiveWindow(found.front().window);
                Sleep(300);
            }
            RECT client{};
            GetClientRect(found.front().window, &client);
            POINT origin{0, 0};
            ClientToScreen(found.front().window, &origin);
            std::printf("%ldx%ld %ld,%ld %s\n", client.right - client.left, client.bottom - client.top, origin.x,
                        origin.y, check::utf8(found.front().title).c_str());
            std::fflush(stdout);
            return 0;
        }
        if (GetTickCount() - start > limit)
            return 1;
        Sleep(100);
    }
}
