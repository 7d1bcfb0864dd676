// The texts of checker-runtime-copy: its messages, from the table of the
// language chosen (runtime_copy/texts_russian.cpp, texts_english.cpp), by
// the runtime's choice (runtime/texts.h): Russian in code page 866 by
// default, English in ASCII alone. The bytes that read alike in both are
// constants here; the usage's first line, a file that cannot be written and
// the line end are the runtime's record's (runtime/texts.h), which the
// interaction runner says too.
#pragma once

#include "runtime/short_text.h"
#include "runtime/texts.h"

// Every text of the copy's that a language says its own way.
struct CopyTexts {
    ShortText unknown_protocol;
    ShortText protocols;
    ShortText no_folder;
    ShortText not_carried;
    ShortText cannot_remove;
};

extern const CopyTexts russian_copy_texts;
extern const CopyTexts english_copy_texts;

// The copy's table of the language in use.
inline const CopyTexts& chosen_copy_texts() {
    return checker_pieces::chosen_language() == language_english ? english_copy_texts : russian_copy_texts;
}

// A text of the copy's tables by its field, read in the language in use
// when a message is built, as the runtime's texts are (runtime/texts.h).
using CopyText = checker_pieces::TableText<CopyTexts, chosen_copy_texts>;

inline constexpr ShortText text_copy_usage_parameters = cp866(" <protocol> <program folder>");
inline constexpr CopyText text_copy_unknown_protocol{&CopyTexts::unknown_protocol};
inline constexpr CopyText text_copy_protocols{&CopyTexts::protocols};
inline constexpr CopyText text_copy_no_folder{&CopyTexts::no_folder};
inline constexpr CopyText text_copy_not_carried{&CopyTexts::not_carried};
inline constexpr CopyText text_copy_cannot_remove{&CopyTexts::cannot_remove};
