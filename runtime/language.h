// The language of the runtime's texts, as the judge chooses it: the
// program's default (use_language, in texts.h), the CHECKER_LANGUAGE
// environment variable over it, and a "language" flag over both.
#pragma once

#include "runtime/readers.h"
#include "runtime/short_text.h"
#include "runtime/texts.h"

namespace runtime_detail {

// The faults of a judge's flag that the "language" flag and the tolerance
// flags share.
inline constexpr RuntimeText text_bad_flag_value{&Texts::bad_flag_value};
inline constexpr RuntimeText text_flag_twice{&Texts::flag_twice};
inline constexpr RuntimeText text_flag_without_value{&Texts::flag_without_value};

// Chooses the language from the environment and `flags`, the protocol's
// (protocol_flags) or none for a program without a judge's flags, and
// returns the checker error that the choice makes (a language that the
// runtime has no texts for, a "language" flag without its value or given
// twice), empty when there is none. The caller reports it once it knows
// where its report goes.
ShortText choose_language(const JudgeFlags& flags);

// Where the "language" flag stands among `flags`, the protocol's own, or -1
// when it is not there: the main body's flags are the others.
int language_flag(const JudgeFlags& flags);

// The argument number of the main body's flag `index` (judge_flags), past
// the "language" pair.
int judge_flag_argument(const JudgeFlags& flags, int index);

}  // namespace runtime_detail
