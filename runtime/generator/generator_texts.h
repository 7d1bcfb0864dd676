// The generator's texts: its messages, from the table of the language
// chosen (texts_russian.cpp, texts_english.cpp), by the runtime's choice
// (runtime/texts.h): Russian in code page 866 by default, English in ASCII
// alone. The bytes that read alike in both are constants here.
#pragma once

#include "runtime/generator.h"
#include "runtime/short_text.h"
#include "runtime/texts.h"

// Every text of the generator's that a language says its own way: a
// reason for each generator_detail::Refusal, in its order, then the rest.
struct GeneratorTexts {
    ShortText reasons[15];
    ShortText no_argument;
    ShortText not_a_real;
    ShortText cannot_write;
};

extern const GeneratorTexts russian_generator_texts;
extern const GeneratorTexts english_generator_texts;

inline const GeneratorTexts& chosen_generator_texts() {
    return checker_pieces::chosen_language() == language_english ? english_generator_texts : russian_generator_texts;
}

using GeneratorText = checker_pieces::TableText<GeneratorTexts, chosen_generator_texts>;

inline constexpr GeneratorText text_generator_no_argument{&GeneratorTexts::no_argument};
inline constexpr GeneratorText text_generator_not_a_real{&GeneratorTexts::not_a_real};
inline constexpr GeneratorText text_generator_cannot_write{&GeneratorTexts::cannot_write};
inline constexpr ShortText text_generator_separator = cp866(": ");
inline constexpr ShortText text_generator_line_end = cp866("\n");
