// The interaction as the problem package format writes it (the
// `.interaction` form of a sample): each line that the interactor sent as
// "<" and the line, each line that the solution sent as ">" and the line,
// in the order in which their line feeds passed. A last line without one
// is ended with one.
#pragma once

#include <cstddef>
#include <string>

#include "runner/sides.h"

struct Transcript {
    // The record is held whole until the run ends, up to this many bytes;
    // what comes after is not recorded, and `cut` says so.
    static constexpr std::size_t capacity = std::size_t{256} << 20;

    std::string text;
    std::string open_lines[2];  // by Side: the line that has not ended yet
    bool cut = false;
};

// Records bytes that `from` sent, as they pass.
void record(Transcript& transcript, Side from, const unsigned char* bytes, std::size_t count);
// Ends the line of `from` that has not ended, as its output ends.
void end_side(Transcript& transcript, Side from);
// Ends the lines that have not ended: the interactor's, then the solution's.
void close_transcript(Transcript& transcript);
