// The generator's arguments as values: an integer exactly, within the
// bounds asked for, and a real by the readers' grammar, as the double
// nearest to its decimal text.
#include <charconv>
#include <cstring>

#include "platform/platform.h"
#include "runtime/generator.h"
#include "runtime/generator/output.h"
#include "runtime/generator/generator_texts.h"
#include "runtime/reals/scanner.h"

namespace {

// Index 0, the program's own name, is refused like an index past the end. refuse_argument does not
// return, so the callers get an argument that exists.
const char* argument_bytes(int index) {
    if (index < 1 || index > platform::argument_count()) {
        generator_detail::refuse_argument(index, text_generator_no_argument);
    }
    return platform::argument(index);
}

ShortText reason(generator_detail::Refusal refusal) {
    return chosen_generator_texts().reasons[static_cast<int>(refusal)];
}

// An optional "-" and decimal digits, their magnitude at most `limit`;
// false for anything else.
bool parse_integer(const char* text, bool& negative, std::uint64_t& magnitude, std::uint64_t limit) {
    negative = *text == '-';
    if (negative) ++text;
    // An empty argument or a lone "-" must stop here, for the loop below would take it as 0.
    if (*text == 0) return false;
    magnitude = 0;
    for (; *text != 0; ++text) {
        // A byte below '0' wraps round to a large unsigned number, so the one comparison with 9
        // refuses bytes on both sides of the digits.
        const unsigned digit = static_cast<unsigned char>(*text) - unsigned{'0'};
        // Tests magnitude * 10 + digit against the limit without computing it. At 2^63 =
        // 9223372036854775808, a magnitude of 922337203685477580 may still take the digit 8 but
        // not 9.
        if (digit > 9 || magnitude > (limit - digit) / 10) return false;
        magnitude = magnitude * 10 + digit;
    }
    return true;
}

}  // namespace

int argument_count() { return platform::argument_count(); }

std::string_view argument_text(int index) { return argument_bytes(index); }

std::int64_t generator_detail::integer_argument(int index, std::int64_t low, std::int64_t high) {
    const char* text = argument_bytes(index);
    bool negative = false;
    std::uint64_t magnitude = 0;
    // The limit is 2^63, one more than the largest positive value, so that the lowest 64-bit
    // integer can be read; without its "-" the same magnitude is refused next.
    if (!parse_integer(text, negative, magnitude, std::uint64_t{1} << 63)) {
        refuse_argument(index, reason(Refusal::not_an_integer));
    }
    if (!negative && magnitude == std::uint64_t{1} << 63) refuse_argument(index, reason(Refusal::beyond_64_bits));
    // Negated while unsigned: 2^63 has no positive signed form that could be negated.
    const std::int64_t value = negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
    if (value < low || value > high) {
        refuse_argument(index, reason(Refusal::more_than_the_range) + outside_text(" [") + decimal_text(low) +
                                   outside_text(", ") + decimal_text(high) + outside_text("]"));
    }
    return value;
}

std::int64_t argument(int index, std::int64_t low, std::int64_t high) {
    return generator_detail::integer_argument(index, low, high);
}

double generator_detail::real_argument(int index) {
    const char* text = argument_bytes(index);
    runtime_detail::RealScanner scanner;
    runtime_detail::start_real(scanner, runtime_detail::Decimal::capacity);
    // The scanner alone decides whether the text is a real; std::from_chars below then gives its
    // value.
    for (const char* at = text; *at != 0; ++at) runtime_detail::feed_real(scanner, static_cast<unsigned char>(*at));
    if (!runtime_detail::end_real(scanner)) refuse_argument(index, text_generator_not_a_real);
    // The readers' grammar is std::from_chars' but for a leading "+"; it
    // rounds the decimal text itself to the nearest double.
    const char* digits = *text == '+' ? text + 1 : text;
    const char* end = text + std::strlen(text);
    double value = 0;
    const auto parsed = std::from_chars(digits, end, value, std::chars_format::general);
    // std::from_chars reports too large and too small alike and leaves `value` untouched. The
    // scanned exponent tells them apart: a positive one is refused, any other gives a zero that
    // keeps its sign.
    if (parsed.ec == std::errc::result_out_of_range) {
        if (scanner.value.exponent > 0) refuse_argument(index, reason(Refusal::beyond_64_bits));
        value = scanner.negative ? -0.0 : 0.0;
    } else if (parsed.ec != std::errc{} || parsed.ptr != end) {
        refuse_argument(index, text_generator_not_a_real);
    }
    return value;
}
