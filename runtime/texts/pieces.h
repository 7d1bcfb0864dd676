// The pieces that the runtime shares with the other programs built on its
// texts (the interaction runner, checker-runtime-copy): the texts and their
// language (runtime/texts.h), names as messages show them, and the console
// writes in the report's colours. They are the library checker_pieces,
// which each runtime library holds and those programs link instead of a
// runtime; the runtime's own plumbing (runtime_detail) takes them as its
// own.
#pragma once

#include <cstddef>

#include "platform/platform.h"
#include "runtime/readers.h"
#include "runtime/short_text.h"
#include "runtime/texts.h"

namespace checker_pieces {

// Colours of the 16-colour text palette used by the reports.
inline constexpr unsigned colour_light_grey = 7;
inline constexpr unsigned colour_light_green = 10;
inline constexpr unsigned colour_light_cyan = 11;
inline constexpr unsigned colour_light_red = 12;
inline constexpr unsigned colour_yellow = 14;

// The name that the judge gave, as messages show it: its first 255 bytes.
ShortText judge_name_text(platform::JudgeName name);

// The program's own name, argument 0 without its folders, as messages show
// it.
ShortText program_name_text();

// A text's bytes, their origins and names, as the platform takes them.
template <typename Text>
platform::TextBytes text_bytes_of(const Text& text) {
    return {text.bytes, static_cast<std::size_t>(text.length), text.outside, text.names,
            static_cast<std::size_t>(text.name_count)};
}

// Writes `text` to the console in `colour`.
void console_write(unsigned colour, const ShortText& text);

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

}  // namespace checker_pieces

namespace runtime_detail {
using namespace checker_pieces;
}  // namespace runtime_detail
