// quorvex-boardsim: a tracker board on a pseudo-terminal. Prints the slave path, then answers
// whoever opens it as the board would, and records every byte written to it.

#include "boardoptions.h"
#include "replies.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <string>
#include <utility>
#include <termios.h>
#include <unistd.h>

namespace boardsim {

namespace {

std::int64_t monotonicMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// One line per received chunk, "<ms since start> <ms since first byte> <hex>", and one line
// per event, "# <ms since start> <event>". Flushed per line so a test can read it at any time.
class ReceiveLog
{
public:
    explicit ReceiveLog(const std::string &path)
    {
        if (!path.empty())
            file_ = std::fopen(path.c_str(), "w");
    }
    ~ReceiveLog()
    {
        if (file_)
            std::fclose(file_);
    }
    bool failed(const std::string &path) const { return !path.empty() && !file_; }

    void chunk(std::int64_t sinceStart, std::int64_t sinceFirst, const std::string &bytes)
    {
        if (file_) {
            std::fprintf(file_, "%lld %lld %s\n", (long long)sinceStart, (long long)sinceFirst,
                         toHex(bytes).c_str());
            std::fflush(file_);
        }
    }
    void event(std::int64_t sinceStart, const char *what)
    {
        if (file_) {
            std::fprintf(file_, "# %lld %s\n", (long long)sinceStart, what);
            std::fflush(file_);
        }
    }

private:
    std::FILE *file_ = nullptr;
};

class PtyBoard
{
public:
    explicit PtyBoard(Options options)
        : options_(std::move(options)), log_(options_.logPath), start_(monotonicMs()), previousLine_(options_.line)
    {
    }

    int run()
    {
        if (log_.failed(options_.logPath)) {
            std::fprintf(stderr, "cannot write %s\n", options_.logPath.c_str());
            return 2;
        }
        // The log's times count from here; this lets another process line them up with its own
        // CLOCK_MONOTONIC readings (the write pacing benchmark does).
        log_.event(0, ("clock " + std::to_string(start_)).c_str());
        if (!openPty())
            return 2;
        std::printf("%s\n", slavePath_.c_str());
        std::fflush(stdout);
        note("ready");
        for (;;) {
            waitForWork();
            if (finished_)
                return exitCode_;
        }
    }

private:
    bool openPty()
    {
        master_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
            std::perror("pty");
            return false;
        }
        slavePath_ = ptsname(master_);
        // On Linux the termios calls on the master reach the slave: no echo of what the board
        // sends, no CR/LF rewriting, whatever the program that opens it does.
        termios raw{};
        tcgetattr(master_, &raw);
        cfmakeraw(&raw);
        tcsetattr(master_, TCSANOW, &raw);
        // The master reports POLLHUP while no slave is open, but only once a slave has been open
        // and closed. One open and close here makes the first real open visible as well.
        const int slave = ::open(slavePath_.c_str(), O_RDWR | O_NOCTTY);
        if (slave < 0) {
            std::perror(slavePath_.c_str());
            return false;
        }
        ::close(slave);
        return true;
    }

    void waitForWork()
    {
        pollfd fds[2]{};
        int count = 0;
        if (!stdinClosed_)
            fds[count++] = {STDIN_FILENO, POLLIN, 0};
        const int masterIndex = count;
        // A closed slave keeps POLLHUP raised, which would make poll spin: while nobody holds
        // the port, look at the master every few milliseconds instead of waiting on it.
        if (slaveOpen_)
            fds[count++] = {master_, short(POLLIN | (pending_.empty() ? 0 : POLLOUT)), 0};
        int timeout = slaveOpen_ ? -1 : kClosedPollMs;
        if (answerDue_) {
            const auto left = std::max<std::int64_t>(0, *answerDue_ - monotonicMs());
            timeout = timeout < 0 ? int(left) : std::min<int>(timeout, int(left));
        }
        if (poll(fds, nfds_t(count), timeout) < 0 && errno != EINTR) {
            finish(2);
            return;
        }
        if (!stdinClosed_ && fds[0].revents)
            readCommands();
        if (finished_)
            return;
        if (slaveOpen_) {
            const short events = fds[masterIndex].revents;
            if (events & POLLIN)
                readFromProgram();
            if (!finished_ && (events & POLLHUP))
                slaveClosed();
        } else if (!masterHungUp()) {
            slaveOpened();
        }
        if (finished_)
            return;
        if (answerDue_ && monotonicMs() >= *answerDue_) {
            answerDue_.reset();
            if (options_.mode == Mode::VanishRead) {
                vanish();
                return;
            }
            answer();
        }
        flushPending();
    }

    bool masterHungUp() const
    {
        pollfd fd{master_, POLLIN, 0};
        return poll(&fd, 1, 0) > 0 && (fd.revents & POLLHUP);
    }

    void slaveOpened()
    {
        slaveOpen_ = true;
        note("open");
        // A write that was cut off by a close is not kept.
        incoming_.clear();
        // The DTR/RTS pulse restarts a real board; it speaks once it has booted. vanish-read goes
        // at that moment instead: the program's open has long finished (going in the middle of
        // it would be a failed open, not a board lost during the read).
        if ((answersOpen(options_.mode) && !mute()) || options_.mode == Mode::VanishRead)
            answerDue_ = monotonicMs() + options_.bootDelayMs;
        // What the board sent just before the restart is still on its way when the port opens.
        if (options_.mode == Mode::StaleFirst) {
            queue(previousLine_ + "\r\n");
            note("stale");
        }
    }

    void slaveClosed()
    {
        slaveOpen_ = false;
        answerDue_.reset();
        pending_.clear();
        note("close");
    }

    void readFromProgram()
    {
        char buffer[4096];
        const ssize_t got = ::read(master_, buffer, sizeof buffer);
        if (got <= 0)
            return; // EIO: the slave closed; POLLHUP says so too
        const std::string bytes(buffer, std::size_t(got));
        const std::int64_t now = monotonicMs();
        if (!firstByteAt_)
            firstByteAt_ = now;
        log_.chunk(now - start_, now - *firstByteAt_, bytes);
        received_ += got;
        if (options_.mode == Mode::VanishAfter && received_ >= options_.vanishAfter) {
            vanish();
            return;
        }
        collectWrite(bytes);
        if (answersZ(options_.mode) && !mute())
            for (char c : bytes)
                if (c == 'Z')
                    answer();
        // Announced after any answer is queued: whatever a test sends after seeing this line
        // comes after the answer.
        std::fprintf(stderr, "received %lld\n", (long long)received_);
    }

    // Reply ticks ("Z" alone, or the chooser's "ZZ") come between writes; everything else is
    // part of a write, six pieces making 146 bytes.
    void collectWrite(const std::string &bytes)
    {
        if (incoming_.empty() && bytes.find_first_not_of('Z') == std::string::npos)
            return;
        incoming_ += bytes;
        if (incoming_.size() < std::size_t(kConfigBytes))
            return;
        std::string line = receivedFromTransmitted(incoming_.substr(0, kConfigBytes));
        incoming_.erase(0, kConfigBytes);
        if (options_.mode == Mode::Corrupt)
            line = corrupted(std::move(line));
        if (options_.patchColumn > 0)
            line = patched(std::move(line), options_.patchColumn, options_.patchBytes);
        previousLine_ = std::move(options_.line);
        options_.line = std::move(line);
        stored_ = true;
        note("stored");
    }

    // silent-after-write: the board took a write and never speaks again.
    bool mute() const { return options_.mode == Mode::SilentAfterWrite && stored_; }

    void answer()
    {
        if (mute())
            return;
        queue(reply(options_));
        note("answer");
    }

    void queue(const std::string &bytes)
    {
        if (!bytes.empty())
            pending_.push_back(bytes);
    }

    // Writes as much as the pty takes now; the rest waits for POLLOUT.
    void flushPending()
    {
        bool wrote = false;
        while (!pending_.empty()) {
            std::string &front = pending_.front();
            const ssize_t sent = ::write(master_, front.data(), front.size());
            if (sent <= 0)
                break;
            wrote = true;
            front.erase(0, std::size_t(sent));
            if (front.empty())
                pending_.pop_front();
        }
        if (wrote && pending_.empty())
            note("drained");
    }

    void readCommands()
    {
        char buffer[4096];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            // The test that started us is gone, or done with us.
            stdinClosed_ = true;
            finish(0);
            return;
        }
        commandText_.append(buffer, std::size_t(got));
        for (std::size_t end; !finished_ && (end = commandText_.find('\n')) != std::string::npos;) {
            std::string command = commandText_.substr(0, end);
            commandText_.erase(0, end + 1);
            if (!command.empty() && command.back() == '\r')
                command.pop_back();
            runCommand(command);
        }
    }

    void runCommand(const std::string &command)
    {
        const std::size_t blank = command.find(' ');
        const std::string verb = command.substr(0, blank);
        const std::string argument = blank == std::string::npos ? std::string() : command.substr(blank + 1);
        if (verb == "send") {
            const auto bytes = fromHex(argument);
            if (bytes)
                queue(*bytes);
            else
                note("error malformed hex");
        } else if (verb == "line") {
            queue(options_.line + "\r\n");
        } else if (verb == "answer") {
            answer();
        } else if (verb == "settings") {
            reportSettings();
        } else if (verb == "vanish") {
            vanish();
        } else if (verb == "mode") {
            setMode(argument);
        } else if (!verb.empty()) {
            note("error unknown command");
        }
    }

    // The line settings the program gave the port, as the master sees them: with an exclusive
    // open (TIOCEXCL) nobody else may look at the slave.
    void reportSettings()
    {
        termios settings{};
        if (master_ < 0 || tcgetattr(master_, &settings) != 0) {
            note("error no settings");
            return;
        }
        static constexpr std::pair<speed_t, int> kSpeeds[] = {
            {B1200, 1200}, {B2400, 2400}, {B4800, 4800}, {B9600, 9600}, {B19200, 19200},
            {B38400, 38400}, {B57600, 57600}, {B115200, 115200}};
        int baud = 0;
        for (const auto &[code, value] : kSpeeds)
            if (cfgetospeed(&settings) == code)
                baud = value;
        const tcflag_t size = settings.c_cflag & CSIZE;
        const int dataBits = size == CS5 ? 5 : size == CS6 ? 6 : size == CS7 ? 7 : 8;
        const char parity = !(settings.c_cflag & PARENB) ? 'N' : (settings.c_cflag & PARODD) ? 'O' : 'E';
        char text[96];
        std::snprintf(text, sizeof text, "settings %d %d%c%d rtscts=%d xonxoff=%d", baud, dataBits, parity,
                      (settings.c_cflag & CSTOPB) ? 2 : 1, (settings.c_cflag & CRTSCTS) ? 1 : 0,
                      (settings.c_iflag & (IXON | IXOFF)) ? 1 : 0);
        note(text);
    }

    // "mode NAME" or "mode NAME N", N being the line length or the vanish-after count.
    void setMode(const std::string &argument)
    {
        const std::size_t blank = argument.find(' ');
        const auto mode = modeFromName(argument.substr(0, blank));
        if (!mode) {
            note("error unknown mode");
            return;
        }
        options_.mode = *mode;
        if (blank != std::string::npos) {
            const std::int64_t number = std::atoll(argument.c_str() + blank + 1);
            if (*mode == Mode::Length)
                options_.lineLength = number;
            else if (*mode == Mode::VanishAfter)
                options_.vanishAfter = number;
        }
        note("mode");
    }

    void vanish()
    {
        note("vanish");
        ::close(master_);
        master_ = -1;
        finish(0);
    }

    void finish(int code)
    {
        finished_ = true;
        exitCode_ = code;
    }

    void note(const char *event)
    {
        log_.event(monotonicMs() - start_, event);
        std::fprintf(stderr, "%s\n", event);
    }

    static constexpr int kClosedPollMs = 5;
    static constexpr int kConfigBytes = 146;

    Options options_;
    ReceiveLog log_;
    std::int64_t start_;
    std::optional<std::int64_t> firstByteAt_;
    std::optional<std::int64_t> answerDue_;
    std::int64_t received_ = 0;
    int master_ = -1;
    std::string slavePath_;
    bool slaveOpen_ = false;
    bool stdinClosed_ = false;
    bool finished_ = false;
    int exitCode_ = 0;
    std::deque<std::string> pending_;
    std::string commandText_;
    std::string incoming_;  // the write being received
    bool stored_ = false;   // a whole write has been stored
    std::string previousLine_; // the line held before the last write
};

} // namespace

} // namespace boardsim

int main(int argc, char **argv)
{
    boardsim::Options options;
    if (const auto problem = boardsim::parseOptions(argc, argv, options)) {
        const bool help = *problem == boardsim::kUsage;
        std::fputs(problem->c_str(), help ? stdout : stderr);
        if (!help)
            std::fprintf(stderr, "\n%s", boardsim::kUsage);
        return help ? 0 : 2;
    }
    return boardsim::PtyBoard(std::move(options)).run();
}
