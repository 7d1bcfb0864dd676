// The points of finish_with_score, kept for the report of a protocol that
// carries them beside the verdict: an output validator's score.txt,
// ejudge's standard output, CMS's outcome. Only the protocol folders see
// them.
#pragma once

#include "runtime/report.h"

namespace runtime_detail {

struct Score {
    bool given = false;
    long long points = 0;
    long long maximum = 0;
};

extern Score given_score;

// The report_score of a protocol that carries points: keeps them and ends
// the run with a wrong answer for none and "ok" for any, which extra output
// turns into a presentation error that carries none.
[[noreturn]] void finish_keeping_score(long long points, long long maximum, const Comment& comment);

// Whether the points kept stand beside `verdict`: a score was given and the
// verdict is the one it ended with, not a presentation error or a checker
// error met on the way.
bool score_stands(const Verdict& verdict);

// "3 из 4".
ShortText points_of_maximum(long long points, long long maximum);

// The verdict as a report writes it: fewer than full points, which end in
// "ok", say what was given, "PC Частично верный ответ (3 из 4)", before the
// comment; any other verdict is itself.
Verdict scored_verdict(const Verdict& verdict);

}  // namespace runtime_detail
