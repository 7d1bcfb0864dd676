// What the judge gave beside the test files and what a main body gives back
// beside the verdict (runtime/readers.h includes it): the judge's flags, the
// tolerance they set, and a score.
#pragma once

#include <initializer_list>

#include "runtime/comment.h"
#include "runtime/tolerance.h"

// --- The judge's flags --------------------------------------------------------

// The flags the judge gave: an output validator's arguments after the
// feedback directory, a data validator's after its files; a checker, and
// one that ejudge or CMS calls, has none. The pair "language <name>", which
// chooses the language of the runtime's texts, is not among them.
struct JudgeFlags {
    int first_argument = 0;
    int count = 0;
    // The argument that the "language" pair starts at, left out; 0: none.
    int skipped = 0;
};
JudgeFlags judge_flags();
const char* judge_flag(const JudgeFlags& flags, int index);

// The tolerance the judge's flags set: "float_tolerance ε" for both bounds,
// "float_absolute_tolerance ε" and "float_relative_tolerance ε" for one;
// with none of them, `fallback`. A flag without its value or with a value
// that is no real, one given twice, or float_tolerance beside another is a
// checker error naming the flag. So is any other flag (a misspelt
// "float_tolerence" would leave `fallback` in force), but for the judges'
// case_sensitive and space_change_sensitive and the main body's own:
// `own_flags`, each alone, and `own_flags_with_value`, each with the word
// after it, which the main body reads through judge_flags.
Tolerance judge_tolerance(const Tolerance& fallback, std::initializer_list<const char*> own_flags = {},
                          std::initializer_list<const char*> own_flags_with_value = {});

// --- A score ------------------------------------------------------------------

// Ends the run with `points` out of `maximum`: full points are "ok" (extra
// output still a presentation error), none a wrong answer, and between them
// what the protocol carries. A checker reports partial credit number
// `points` (verdict code points + 6), so it carries 1 to 121 points; an
// output validator writes the points into "score.txt" of the feedback
// directory and accepts; a checker that ejudge calls writes the points to
// standard output, and one that CMS calls gives the outcome points /
// maximum. A maximum below 1, points outside [0, maximum], and points the
// protocol cannot carry are a checker error that says so.
[[noreturn]] void finish_with_score(long long points, long long maximum, const Comment& comment);
// The same with the score as the fraction points / maximum of the test's own
// maximum, where the protocol has one: an output validator writes it to
// "score_multiplier.txt" (cut after 18 significant digits) in place of
// "score.txt"; the others carry it as finish_with_score does. A validator uses one of the
// two in every run, never both: the judge takes a score file or a
// multiplier over all the runs of a problem.
[[noreturn]] void finish_with_fraction(long long points, long long maximum, const Comment& comment);
