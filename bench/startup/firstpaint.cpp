// Starts a program on the X server named by DISPLAY and reports when its first top-level window
// was mapped and when the program first drew into it, measured from just before the exec, and
// the program's peak resident set size (VmHWM) at the moment it is ended.
//
//   quorvex-bench-firstpaint [--settle-ms N] [--timeout-ms N] -- program [args...]
//   prints one line:  map_ms paint_ms vmhwm_kb
//
// The program needs no change and no environment variable: the probe is an ordinary X client
// that watches the root window for new top-level windows and attaches a DAMAGE object to each
// as soon as it is created, before it can be mapped or drawn. The X server reports damage when
// a client renders into the window, so the first report on a mapped window is the first paint,
// whatever toolkit drew it. The probe ends the program with SIGTERM after --settle-ms.

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <set>
#include <string>

namespace {

double nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// A window may be gone again before the probe gets to it; that is no error here.
int ignoreXErrors(Display *, XErrorEvent *)
{
    return 0;
}

long vmHwmKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// Runs the X event queue until `untilMs` (monotonic) or until `stop` returns true.
template<typename Handler>
bool pumpUntil(Display *display, double untilMs, Handler &&handle)
{
    const int fd = ConnectionNumber(display);
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (handle(event))
                return true;
        }
        const double left = untilMs - nowMs();
        if (left <= 0)
            return false;
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, static_cast<int>(left) + 1);
    }
}

} // namespace

int main(int argc, char **argv)
{
    int settleMs = 0;
    int timeoutMs = 20000;
    int at = 1;
    for (; at < argc && std::strcmp(argv[at], "--") != 0; ++at) {
        if (std::strcmp(argv[at], "--settle-ms") == 0 && at + 1 < argc)
            settleMs = std::atoi(argv[++at]);
        else if (std::strcmp(argv[at], "--timeout-ms") == 0 && at + 1 < argc)
            timeoutMs = std::atoi(argv[++at]);
        else {
            std::fprintf(stderr, "usage: %s [--settle-ms N] [--timeout-ms N] -- program [args...]\n", argv[0]);
            return 2;
        }
    }
    if (at + 1 >= argc) {
        std::fprintf(stderr, "usage: %s [--settle-ms N] [--timeout-ms N] -- program [args...]\n", argv[0]);
        return 2;
    }
    char **program = argv + at + 1;

    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "firstpaint: cannot open the display\n");
        return 1;
    }
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "firstpaint: the X server has no DAMAGE extension\n");
        return 1;
    }
    XSetErrorHandler(ignoreXErrors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double start = nowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(program[0], program);
        std::perror("firstpaint: exec");
        _exit(127);
    }

    std::set<Window> mapped;
    double mapMs = -1, paintMs = -1;
    const bool painted = pumpUntil(display, start + timeoutMs, [&](const XEvent &event) {
        if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            XFlush(display);
        } else if (event.type == MapNotify && event.xmap.event == root) {
            if (mapMs < 0)
                mapMs = nowMs() - start;
            mapped.insert(event.xmap.window);
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto &damage = reinterpret_cast<const XDamageNotifyEvent &>(event);
            if (mapped.count(damage.drawable)) {
                paintMs = nowMs() - start;
                return true;
            }
        }
        return false;
    });

    if (painted && settleMs > 0)
        pumpUntil(display, nowMs() + settleMs, [](const XEvent &) { return false; });
    const long hwm = vmHwmKb(pid);
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    XCloseDisplay(display);

    if (!painted) {
        std::fprintf(stderr, "firstpaint: no paint within %d ms\n", timeoutMs);
        return 1;
    }
    std::printf("%.1f %.1f %ld\n", mapMs, paintMs, hwm);
    return 0;
}
