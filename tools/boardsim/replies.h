#pragma once

#include "boardoptions.h"

#include <string>

namespace boardsim {

bool answersOpen(Mode mode);
bool answersZ(Mode mode);

// What the board sends when it answers, in the given mode. Empty for the silent modes.
std::string reply(const Options &options);

// Deterministic bytes of every value, CR and LF included, so that a run can be repeated.
std::string garbage(std::int64_t count);

} // namespace boardsim
