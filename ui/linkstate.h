#pragma once

// The read and write lifecycle of the main window as one table: for every state, what the port,
// the two buttons, the status labels, the progress bar and the two timers are. The handlers only
// choose the next state; TForm1::enterState applies its row, so no fault path can leave a button
// or a label behind.

#include <array>
#include <cstdint>

enum class LinkState : std::uint8_t {
    Idle,             // after start-up
    Starting,         // read clicked: ports listed, the port about to be opened
    Choosing,         // the port chooser is shown
    Reading,          // port open, waiting for the board's line
    ReadDone,         // the line was accepted and decoded; a write may start
    Writing,          // pieces going out, one a tick
    Completing,       // every piece sent, the completion message open
    Ended,            // completion acknowledged; the program is ending
    NoPort,           // fault: the system lists no serial port
    OpenFailed,       // fault: the port could not be opened
    ChooserCancelled, // fault: the chooser closed without an open port
    GaveUp,           // fault: no acceptable line after the last reply tick
    LostConnection,   // fault: the device went away outside a write
    WriteFailed,      // fault: a piece did not reach the board (partial write)
    WriteRefused,     // fault: nothing sent, the settings failed a check at the first tick
    Verifying,        // every piece sent; the board restarted and read back
    VerifyFailed,     // fault: the board sent back other bytes than it was sent; a write may start again
    Unverified,       // fault: every piece sent, but the board did not answer the read back
};

enum class PortIs : std::uint8_t { Closed, Open };
enum class Label4Shows : std::uint8_t { Hidden, Reading, NoAnswer, Verifying };
enum class Label5Is : std::uint8_t { Shown, ShownEmpty, Hidden };
enum class WriteButton : std::uint8_t { Off, On, Sending };

struct LinkRow {
    LinkState state;
    PortIs port;
    bool readButton;      // btCarregarConf enabled
    WriteButton write;    // Button2: disabled, enabled, or disabled with the sending caption
    Label4Shows label4;
    Label5Is label5;
    bool progress;        // bar and Label19 shown
    bool replyTimer;      // Timer1 running
    bool writeTimer;      // Timer2 running
};

// clang-format off
inline constexpr std::array<LinkRow, 18> kLinkRows{{
    // state                        port           read   write                 Label4                  Label5                 bar    Timer1 Timer2
    {LinkState::Idle,             PortIs::Closed, true,  WriteButton::Off,     Label4Shows::Hidden,   Label5Is::Shown,      false, false, false},
    {LinkState::Starting,         PortIs::Closed, false, WriteButton::Off,     Label4Shows::Hidden,   Label5Is::Shown,      false, false, false},
    {LinkState::Choosing,         PortIs::Closed, false, WriteButton::Off,     Label4Shows::Hidden,   Label5Is::Shown,      false, false, false},
    {LinkState::Reading,          PortIs::Open,   false, WriteButton::Off,     Label4Shows::Reading,  Label5Is::Shown,      false, true,  false},
    {LinkState::ReadDone,         PortIs::Open,   false, WriteButton::On,      Label4Shows::Hidden,   Label5Is::Shown,      false, false, false},
    {LinkState::Writing,          PortIs::Open,   false, WriteButton::Sending, Label4Shows::Hidden,   Label5Is::Hidden,     true,  false, true },
    {LinkState::Completing,       PortIs::Open,   false, WriteButton::Sending, Label4Shows::Hidden,   Label5Is::Hidden,     true,  false, true },
    {LinkState::Ended,            PortIs::Open,   false, WriteButton::On,      Label4Shows::Hidden,   Label5Is::Hidden,     false, false, false},
    {LinkState::NoPort,           PortIs::Closed, true,  WriteButton::Off,     Label4Shows::Hidden,   Label5Is::Shown,      false, false, false},
    {LinkState::OpenFailed,       PortIs::Closed, true,  WriteButton::Off,     Label4Shows::Hidden,   Label5Is::Shown,      false, false, false},
    {LinkState::ChooserCancelled, PortIs::Closed, true,  WriteButton::Off,     Label4Shows::Hidden,   Label5Is::Shown,      false, false, false},
    {LinkState::GaveUp,           PortIs::Closed, true,  WriteButton::Off,     Label4Shows::NoAnswer, Label5Is::ShownEmpty, false, false, false},
    {LinkState::LostConnection,   PortIs::Closed, true,  WriteButton::Off,     Label4Shows::Hidden,   Label5Is::ShownEmpty, false, false, false},
    {LinkState::WriteFailed,      PortIs::Closed, true,  WriteButton::Off,     Label4Shows::Hidden,   Label5Is::ShownEmpty, false, false, false},
    {LinkState::WriteRefused,     PortIs::Open,   false, WriteButton::On,      Label4Shows::Hidden,   Label5Is::Shown,      false, false, false},
    {LinkState::Verifying,        PortIs::Open,   false, WriteButton::Sending, Label4Shows::Verifying, Label5Is::Hidden,    true,  false, false},
    {LinkState::VerifyFailed,     PortIs::Open,   true,  WriteButton::On,      Label4Shows::Hidden,   Label5Is::Shown,      false, false, false},
    {LinkState::Unverified,       PortIs::Closed, true,  WriteButton::Off,     Label4Shows::Hidden,   Label5Is::ShownEmpty, false, false, false},
}};
// clang-format on

constexpr const LinkRow &linkRow(LinkState state)
{
    return kLinkRows[static_cast<std::size_t>(state)];
}

// The table is indexed by the state: each row must sit at its own state's place.
constexpr bool rowsInStateOrder()
{
    for (std::size_t i = 0; i < kLinkRows.size(); ++i) {
        if (static_cast<std::size_t>(kLinkRows[i].state) != i)
            return false;
    }
    return true;
}
static_assert(rowsInStateOrder(), "kLinkRows must list the states in declaration order");

// A settings file may be opened in every state but a write's: "Abrir arquivo…" and Ctrl+O are
// off from the first piece until the program ends.
constexpr bool opensFiles(LinkState state)
{
    return state != LinkState::Writing && state != LinkState::Verifying && state != LinkState::Completing
           && state != LinkState::Ended;
}

const char *linkStateName(LinkState state);
