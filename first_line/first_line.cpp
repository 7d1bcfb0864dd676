/*
 * Reduces the first lines of the output and the answer to a normal form and ends the run with the
 * verdict of comparing them.
 */
#include "first_line/first_line.h"

#include "runtime/checker_runtime.h"

ShortText output_value;
ShortText answer_value;

ShortText normalize_answer(const ShortText& text) {
    ShortText kept;
    for (int i = 0; i < text.length; ++i) {
        unsigned char c = text.bytes[i];
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) append(kept, c, is_outside(text, i));
    }
    // Stops at the last character, so "000" becomes "0" and an empty form stays empty.
    int zeros = 0;
    while (kept.length - zeros > 1 && kept.bytes[zeros] == '0') ++zeros;
    ShortText result;
    for (int i = zeros; i < kept.length; ++i) append(result, kept.bytes[i], is_outside(kept, i));
    return result;
}

void compare_first_lines() {
    output_value = normalize_answer(output_stream.read_line());
    answer_value = normalize_answer(answer_stream.read_line());
    // `finish` does not return, so only unequal forms get past this line.
    if (output_value == answer_value) finish(verdict_ok, ShortText{});
    finish(verdict_wrong_answer, output_value + text_instead + answer_value);
}
