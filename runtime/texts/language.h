// The language of the runtime's texts, as the judge chooses it: the
// program's default (use_language, in texts.h), the CHECKER_LANGUAGE
// environment variable over it, and a "language" flag over both.
#pragma once

#include "runtime/readers.h"
#include "runtime/short_text.h"
#include "runtime/texts.h"
#include "runtime/texts/pieces.h"

namespace runtime_detail {

// The language is chosen by choose_language (runtime/texts/pieces.h).

// The argument number of the main body's flag `index` (judge_flags), past
// the "language" pair.
int judge_flag_argument(const JudgeFlags& flags, int index);

}  // namespace runtime_detail
