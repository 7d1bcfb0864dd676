// The points of finish_with_score, kept for the report: ejudge reads them
// from standard output. Only this folder sees them.
#pragma once

namespace runtime_detail {

struct EjudgeScore {
    bool given = false;
    long long points = 0;
    long long maximum = 0;
};

extern EjudgeScore ejudge_score;

}  // namespace runtime_detail
