#pragma once

#include <string>

namespace KALDOR::VELT::Ap {
namespace General {

// Adds `entry` to the journal of host calls. The error flush writes to it as
// well, so that tests see the whole bracket of a command in one sequence.
void note(std::string entry);

} // namespace General
} // namespace KALDOR::VELT::Ap
