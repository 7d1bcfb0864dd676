// A short real the longer ways: a byte at a time, in the readers' grammar,
// and a word at a time where the span holds some 64 bytes after it.
#include "runtime/reals/short_readers.h"

namespace runtime_detail::short_reals {

namespace {

// The readers' grammar of a real: [sign] (digits [. [digits]] | . digits)
// [(e | E) [sign] digits], a byte at a time.
const unsigned char* read_bytewise(const SpanAtHand& span, const CharSet& ends, ShortReal& real) {
    // at stays one past byte, so the span must hold at least one byte, and at - 1 is the place of
    // the byte that ended the real.
    const unsigned char* at = span.at + 1;
    unsigned char byte = span.at[0];
    auto next = [&]() {
        // A real that runs up to the span's end is refused, since the byte that would end it has
        // not been seen.
        if (at == span.end) return false;
        byte = *at++;
        return true;
    };
    bool negative = byte == '-';
    if ((byte == '+' || negative) && !next()) return nullptr;
    std::uint64_t digits = 0;
    int significant = 0;
    bool seen = false;
    std::int64_t fraction = 0;
    std::int64_t integer = 0;
    for (; is_digit(byte); seen = true, ++integer) {
        digits = digits * 10 + (byte - '0');
        // Counting starts at the first nonzero digit, so 0.0012 has two significant digits. An
        // overlong run may wrap digits, but the count check below then refuses it.
        significant += digits != 0;
        if (!next()) return nullptr;
    }
    if (byte == '.') {
        if (!next()) return nullptr;
        for (; is_digit(byte); seen = true, ++fraction) {
            digits = digits * 10 + (byte - '0');
            significant += digits != 0;
            if (!next()) return nullptr;
        }
    }
    if (!seen || significant > most_digits || integer > longest_run || fraction > longest_run) return nullptr;
    std::int64_t written = 0;
    if (byte == 'e' || byte == 'E') {
        if (!next()) return nullptr;
        bool exponent_negative = byte == '-';
        if ((byte == '+' || exponent_negative) && !next()) return nullptr;
        if (!is_digit(byte)) return nullptr;
        for (int count = 0; is_digit(byte); ++count) {
            // Leading zeros count too, so the limit is on the digits written, not on the
            // exponent's size; it keeps written small.
            if (count == most_exponent_digits) return nullptr;
            written = written * 10 + (byte - '0');
            if (!next()) return nullptr;
        }
        if (exponent_negative) written = -written;
    }
    if (!ends.contains(byte)) return nullptr;
    // real is written only after the last check, so a null return leaves it as it was. 12.50e3
    // gives digits 1250 and exponent 3 - 2 = 1; a zero loses its sign and exponent.
    real.negative = negative && digits != 0;
    real.digits = digits;
    real.exponent = digits == 0 ? 0 : written - fraction;
    return at - 1;
}

const unsigned char* read_word_wise(const unsigned char* token, const CharSet& ends,
                                                                  ShortReal& real) {
#if defined(__SIZEOF_INT128__)
    // Null from the window does not yet mean there is no real: one with 16 digits, for instance,
    // is left to the code below.
    if (const unsigned char* end = read_window(token, ends, real)) {
        real = settled(real);
        return end;
    }
#endif
    const unsigned char* at = token;
    bool negative = *at == '-';
    at += *at == '-' || *at == '+' ? 1 : 0;
    std::uint64_t digits = 0;
    int integer = read_digit_run(at, digits);
    if (integer < 0) return nullptr;
    at += integer;
    int fraction = 0;
    if (*at == '.') {
        // The fraction joins the same number: for 3.25, digits goes from 3 to 325 and fraction is
        // 2, which the exponent takes back off.
        fraction = read_digit_run(++at, digits);
        if (fraction < 0) return nullptr;
        at += fraction;
    }
    if (integer + fraction == 0) return nullptr;
    std::int64_t written = 0;
    if (*at == 'e' || *at == 'E') {
        bool exponent_negative = *++at == '-';
        at += *at == '-' || *at == '+' ? 1 : 0;
        if (!is_digit(*at)) return nullptr;
        for (int count = 0; is_digit(*at); ++count, ++at) {
            // Together with the limit on each digit run, this bounds how far at moves, as no span
            // end is tested here.
            if (count == most_exponent_digits) return nullptr;
            written = written * 10 + (*at - '0');
        }
        if (exponent_negative) written = -written;
    }
    if (!ends.contains(*at)) return nullptr;
    real.negative = negative && digits != 0;
    real.digits = digits;
    real.exponent = digits == 0 ? 0 : written - fraction;
    return at;
}

}  // namespace

// Out of the kernels' code: the windows read the usual reals.
[[gnu::noinline]] const unsigned char* read_seldom(const SpanAtHand& span, const CharSet& ends, ShortReal& real) {
    // The word reader finds the first byte that is no digit by counting trailing zero bits, which
    // needs the first byte lowest in the word. It also loads whole words past the token, so near
    // the span's end the bytewise reader takes over.
    if constexpr (std::endian::native == std::endian::little) {
        if (span.end - span.at >= word_wise_reach) return read_word_wise(span.at, ends, real);
    }
    return read_bytewise(span, ends, real);
}

}  // namespace runtime_detail::short_reals
