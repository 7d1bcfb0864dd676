// Texts for the jury's messages, beside the readers (runtime/readers.h): a
// number or a real as a message writes it, the jury's own text, a comment
// built from pieces, and a message to the team.
#pragma once

#include <type_traits>

#include "runtime/comment.h"
#include "runtime/short_text.h"

// --- Texts for messages -----------------------------------------------------

// A number's decimal form, shortest; a real in the shortest form that reads
// back as the same double.
ShortText integer_text(long long number);
ShortText real_text(double number);
// The jury's own text in UTF-8, such as "≤", carried into a comment byte for
// byte.
ShortText jury_text(const char* utf8);

// One comment from pieces, in order: texts and comments, the jury's UTF-8
// strings (of any length) and characters, integers and reals (as
// integer_text and real_text write them), such as message("case ", i, ": ",
// x, " ≤ ", limit). It keeps its first Comment::capacity (4096) bytes, cut
// between characters (runtime/comment.h); a ShortText takes its first 255.
inline void message_piece(Comment& into, const ShortText& text) { append(into, text); }
inline void message_piece(Comment& into, const Comment& text) { append(into, text); }
inline void message_piece(Comment& into, const char* utf8) { append_outside(into, utf8); }
inline void message_piece(Comment& into, char byte) {
    ShortText text;
    append(text, static_cast<unsigned char>(byte), true);
    append(into, text);
}
inline void message_piece(Comment& into, double number) { append(into, real_text(number)); }
inline void message_piece(Comment& into, float number) { append(into, real_text(number)); }
template <typename Integer>
    requires(std::is_integral_v<Integer> && !std::is_same_v<Integer, char> && !std::is_same_v<Integer, bool>)
void message_piece(Comment& into, Integer number) {
    if constexpr (std::is_unsigned_v<Integer> && sizeof(Integer) >= sizeof(long long)) {
        if (number > static_cast<unsigned long long>(-1) / 2) {
            append(into, integer_text(static_cast<long long>(number / 10)) +
                             integer_text(static_cast<long long>(number % 10)));
            return;
        }
    }
    append(into, integer_text(static_cast<long long>(number)));
}
template <typename... Pieces>
Comment message(const Pieces&... pieces) {
    Comment text;
    (message_piece(text, pieces), ...);
    return text;
}

// --- A message to the team ------------------------------------------------------

// A message for the team, beside the verdict, where the protocol carries one:
// an output validator, and an interactor of the problem-package judges,
// writes it, in UTF-8, to "teammessage.txt" of the feedback directory
// with any verdict but a checker error (the comment goes to the jury's
// "judgemessage.txt" as ever). A checker, and one that ejudge or CMS calls,
// has no place for it: it is not shown. The last one given stands.
void tell_team(const Comment& message);
