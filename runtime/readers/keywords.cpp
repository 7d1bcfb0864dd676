// The keyword reader: the next token against the jury's words, matched as
// its bytes stream past, so that a token of any length costs no storage.
#include <cstdint>

#include "runtime/readers.h"
#include "runtime/readers/shared.h"
#include "runtime/strict_reading.h"
#include "runtime/texts.h"
#include "runtime/verdict.h"

using namespace runtime_detail;

namespace {

constexpr RuntimeText text_expected{&Texts::expected};
constexpr RuntimeText text_or{&Texts::or_};
constexpr RuntimeText text_too_many_words{&Texts::too_many_words};
constexpr int most_words = 64;

unsigned char folded(unsigned char byte, LetterCase letter_case) {
    if (letter_case == letter_case_any && byte >= 'A' && byte <= 'Z') return static_cast<unsigned char>(byte + 32);
    return byte;
}

// "ожидалось YES или NO", "ожидалось A, B или C".
ShortText expected_words(std::initializer_list<const char*> words) {
    ShortText text = text_expected;
    int at = 0;
    for (const char* word : words) {
        if (at > 0) text = text + (at + 1 == static_cast<int>(words.size()) ? text_or : text_range_separator);
        text = text + outside_text(word);
        ++at;
    }
    return text;
}

}  // namespace

int read_keyword(TestStream& stream, ValueName name, std::initializer_list<const char*> words,
                 LetterCase letter_case) {
    if (words.size() > most_words) finish(verdict_checker_error, text_too_many_words);
    // The list of words is joined for a message only.
    if (!value_may_start(stream)) fail_missing(stream, name, expected_words(words));
    // The words still alike with the token taken so far, a bit each.
    std::uint64_t alive = words.size() == most_words ? ~std::uint64_t{0} : (std::uint64_t{1} << words.size()) - 1;
    Head head;
    std::int64_t position = 0;
    while (in_token(stream)) {
        unsigned char byte = folded(stream.current(), letter_case);
        int index = 0;
        for (const char* word : words) {
            std::uint64_t bit = std::uint64_t{1} << index++;
            // A word no longer alike may be shorter than the token so far.
            if ((alive & bit) == 0) continue;
            unsigned char expected = static_cast<unsigned char>(word[position]);
            // A word ends its life at its end, even against a zero byte.
            if (expected == 0 || folded(expected, letter_case) != byte) alive &= ~bit;
        }
        // Past every word, only the head is still wanted.
        if (alive == 0) break;
        take(stream, head);
        ++position;
    }
    int index = 0;
    for (const char* word : words) {
        if ((alive >> index & 1) != 0 && word[position] == 0) return index;
        ++index;
    }
    fail_malformed(stream, name, expected_words(words), head);
}
