/*
 * Turns a LinkState into a short fixed English text; the results are string literals, so a caller
 * may keep the pointer and must not free it.
 */
#include "linkstate.h"

const char *linkStateName(LinkState state)
{
    switch (state) {
    case LinkState::Idle: return "idle";
    case LinkState::Starting: return "starting";
    case LinkState::Choosing: return "choosing";
    case LinkState::Reading: return "reading";
    case LinkState::ReadDone: return "read done";
    case LinkState::Writing: return "writing";
    case LinkState::Completing: return "completing";
    case LinkState::Ended: return "ended";
    case LinkState::NoPort: return "no port";
    case LinkState::OpenFailed: return "open failed";
    case LinkState::ChooserCancelled: return "chooser cancelled";
    case LinkState::GaveUp: return "gave up";
    case LinkState::LostConnection: return "lost connection";
    case LinkState::WriteFailed: return "write failed";
    case LinkState::WriteRefused: return "write refused";
    case LinkState::Verifying: return "verifying";
    case LinkState::VerifyFailed: return "verify failed";
    case LinkState::Unverified: return "unverified";
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
    // about a state added without its text.
    return "?";
}
