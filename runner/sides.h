// The two sides of an interaction, which the platform runs as a pair of
// programs (platform/program_pair.h): the interactor is program 0, after
// whose acceptance the solution's output is read on, and the solution
// program 1. And how the interaction ended.
#pragma once

#include "platform/program_pair.h"

enum class Side : unsigned char { interactor, solution };

constexpr int program_of(Side side) { return side == Side::interactor ? 0 : 1; }
constexpr Side side_of(int program) { return program == 0 ? Side::interactor : Side::solution; }

// Which side ended first: the one whose end the pair told of first, which
// is an end that the other's did not cause; neither when both were stopped
// at the limit.
enum class EndedFirst : unsigned char { interactor, solution, neither };

struct Interaction {
    platform::ProcessEnd interactor;
    platform::ProcessEnd solution;
    EndedFirst first = EndedFirst::neither;
};
