// Holds a serial port open the way any other Windows program would (a terminal, another
// configuration tool), for scripts/wine-app-check.sh to see what the program says when it finds
// the port taken.
//
// Usage: holdport.exe NAME SECONDS   opens \\.\NAME for reading and writing, shared with nobody,
//                                    prints "held NAME", keeps it SECONDS, then closes it
// Exit status 0 when the port was held, 1 when it could not be opened (the reason on stdout),
// 2 for a wrong command line.

#include "check.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    const std::string name = argv[1];
    const int seconds = std::atoi(argv[2]);
    if (name.empty() || seconds <= 0)
        return 2;
    const std::string path = "\\\\.\\" + name;
    HANDLE port = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (port == INVALID_HANDLE_VALUE) {
        std::printf("cannot open %s: error %lu\n", path.c_str(), GetLastError());
        std::fflush(stdout);
        return 1;
    }
    std::printf("held %s\n", name.c_str());
    std::fflush(stdout);
    Sleep(DWORD(seconds) * 1000);
    CloseHandle(port);
    return 0;
}
