// The random source and the draws of numbers and of orders. Every draw is
// integer arithmetic written here, so that a seed gives the same values on
// every compiler, library and system; runtime/generator.h states each
// method, and none may change.
#include <algorithm>
#include <charconv>
#include <unordered_set>

#include "platform/platform.h"
#include "runtime/generator.h"
#include "runtime/generator/output.h"
#include "runtime/texts/pieces.h"

using generator_detail::refuse;
using generator_detail::Refusal;

namespace {

// k must lie in 1 to 63: at 0 the right shift would be by 64, which is undefined. The calls here
// pass 7 and 45.
std::uint64_t rotate_left(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// Moves x on through the reference, so that repeated calls on one variable give successive values
// of a sequence.
std::uint64_t splitmix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

// Hashes the arguments from 1 on. The program's name is left out, so the seed does not depend on
// the path it was started by.
std::uint64_t arguments_seed(int argc, char** argv) {
    std::uint64_t hash = 14695981039346656037u;
    auto take = [&hash](unsigned char byte) {
        hash ^= byte;
        hash *= 1099511628211u;
    };
    for (int i = 1; i < argc; ++i) {
        for (const char* at = argv[i]; *at != 0; ++at) take(static_cast<unsigned char>(*at));
        // The zero byte closes each argument, so that "1 23" and "12 3" give different byte
        // sequences though their digits are the same.
        take(0);
    }
    return hash;
}

// A value below n, every one alike (n not 0): a draw below 2^64 mod n,
// which would make the low values likelier, is drawn again. One value
// takes no draw.
std::uint64_t below(Random& random, std::uint64_t n) {
    if (n == 1) return 0;
    // In 64-bit arithmetic 0 - n is 2^64 - n, whose remainder is 2^64 mod n. For n = 10 that is 6:
    // draws 0 to 5 are rejected, and the 2^64 - 6 values left divide evenly among ten remainders.
    // A power of two gives 0 and rejects nothing. Fewer than half of all draws are ever rejected.
    const std::uint64_t threshold = (0 - n) % n;
    for (;;) {
        const std::uint64_t x = random.bits();
        if (x >= threshold) return x % n;
    }
}

// Indexed by a number of decimals, 0 to 18; 10^19 would not fit a signed 64-bit integer, hence the
// bound of 18 that the callers check first.
constexpr std::int64_t powers_of_ten[19] = {1,
                                            10,
                                            100,
                                            1000,
                                            10000,
                                            100000,
                                            1000000,
                                            10000000,
                                            100000000,
                                            1000000000,
                                            10000000000,
                                            100000000000,
                                            1000000000000,
                                            10000000000000,
                                            100000000000000,
                                            1000000000000000,
                                            10000000000000000,
                                            100000000000000000,
                                            1000000000000000000};

// The units of a decimal text at `decimals` decimals; false when it is no
// decimal ("-", digits, then "." and digits), has more decimals or is
// beyond 64 bits.
bool decimal_units(std::string_view text, int decimals, std::int64_t& units, Refusal& fault) {
    // The fault for every malformed text; the returns for excess decimals and for overflow replace
    // it.
    fault = Refusal::not_an_integer;
    std::size_t at = 0;
    const bool negative = at < text.size() && text[at] == '-';
    if (negative) ++at;
    std::uint64_t magnitude = 0;
    int places = -1;  // decimals seen; -1 before the point
    bool digit_seen = false;
    const std::uint64_t limit = std::uint64_t{1} << 63;
    for (; at < text.size(); ++at) {
        const char byte = text[at];
        // A second point fails this test, falls through to the digit check and is refused there.
        if (byte == '.' && places < 0) {
            places = 0;
            continue;
        }
        const unsigned digit = static_cast<unsigned char>(byte) - unsigned{'0'};
        if (digit > 9) return false;
        digit_seen = true;
        // Decimals are counted as written, trailing zeros included: "1.50" at one decimal is
        // refused, not shortened.
        if (places >= 0 && ++places > decimals) {
            fault = Refusal::too_many_decimals;
            return false;
        }
        if (magnitude > (limit - digit) / 10) {
            fault = Refusal::beyond_64_bits;
            return false;
        }
        magnitude = magnitude * 10 + digit;
    }
    // Refuses "", "-" and ".", while "5." and ".5" pass, having a digit on one side of the point.
    if (!digit_seen) return false;
    // Pads the decimals not written: "1.5" at three decimals arrives as 15 with one place seen and
    // leaves as 1500. A text without a point is padded from zero places.
    for (int i = places < 0 ? 0 : places; i < decimals; ++i) {
        if (magnitude > limit / 10) {
            fault = Refusal::beyond_64_bits;
            return false;
        }
        magnitude *= 10;
    }
    // 2^63 is in range only as a negative number.
    if (!negative && magnitude == limit) {
        fault = Refusal::beyond_64_bits;
        return false;
    }
    units = negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
    return true;
}

}  // namespace

// The seed is a copy that splitmix64 moves on between words. Its mixing is one to one, so the four
// words differ and the state cannot be all zeros, from which bits() would never leave.
Random::Random(std::uint64_t seed) {
    for (std::uint64_t& word : state) word = splitmix64(seed);
}

Random::Random(int argc, char** argv) {
    // Kept before anything else, since argument() and its kin read the command line kept here.
    platform::keep_command_line(argc, argv);
    const ShortText language_fault = checker_pieces::choose_language(JudgeFlags{});
    if (language_fault.length > 0) {
        checker_pieces::console_write(checker_pieces::colour_light_grey, language_fault + outside_text("\n"));
        platform::end_process(generator_failed);
    }
    *this = Random(arguments_seed(argc, argv));
}

// One step of xoshiro256**. The result and `t` are taken from the state before it moves on, and
// each exclusive-or uses words the lines above have already changed, so reordering them would
// change every draw that follows.
std::uint64_t Random::bits() {
    const std::uint64_t result = rotate_left(state[1] * 5, 7) * 9;
    const std::uint64_t t = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = rotate_left(state[3], 45);
    return result;
}

std::int64_t Random::integer(std::int64_t low, std::int64_t high) {
    if (low > high) refuse("random.integer", {low, high}, Refusal::low_above_high);
    // Subtracted as unsigned, since the distance between the ends can exceed the signed range:
    // from the lowest to the highest integer it is 2^64 - 1.
    const std::uint64_t span = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low);
    // For the full range span + 1 would wrap to 0, which below() cannot take, and any 64 bits will
    // do. With low equal to high the span is 0 and no draw is used.
    const std::uint64_t offset = span == UINT64_MAX ? bits() : below(*this, span + 1);
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(low) + offset);
}

std::size_t Random::index(std::size_t count) {
    if (count == 0) refuse("random.index", {0}, Refusal::empty_list);
    return static_cast<std::size_t>(below(*this, count));
}

FixedReal Random::real(std::int64_t low, std::int64_t high, int decimals) {
    // Checked before `decimals` is used as an index into powers_of_ten.
    if (decimals < 0 || decimals > 18) refuse("random.real", {low, high, decimals}, Refusal::too_many_decimals);
    if (low > high) refuse("random.real", {low, high, decimals}, Refusal::low_above_high);
    std::int64_t low_units = 0;
    std::int64_t high_units = 0;
    // Both ends are scaled to units of the last decimal, and the draw is an integer between them:
    // 1 to 2 at two decimals draws from 100 to 200, both ends included. An end of 10 at 18
    // decimals overflows and is refused.
    if (__builtin_mul_overflow(low, powers_of_ten[decimals], &low_units) ||
        __builtin_mul_overflow(high, powers_of_ten[decimals], &high_units)) {
        refuse("random.real", {low, high, decimals}, Refusal::beyond_64_bits);
    }
    return FixedReal{integer(low_units, high_units), decimals};
}

FixedReal Random::real(std::string_view low, std::string_view high, int decimals) {
    if (decimals < 0 || decimals > 18) refuse("random.real", {decimals}, Refusal::too_many_decimals);
    std::int64_t low_units = 0;
    std::int64_t high_units = 0;
    Refusal fault{};
    // Bounds given as text may have decimals of their own, which the integer overload cannot
    // express; they are turned into units exactly, never through a double.
    if (!decimal_units(low, decimals, low_units, fault)) generator_detail::refuse_text("random.real", low, fault);
    if (!decimal_units(high, decimals, high_units, fault)) generator_detail::refuse_text("random.real", high, fault);
    if (low_units > high_units) {
        std::string ends(low);
        ends.append("\", \"").append(high);
        generator_detail::refuse_text("random.real", ends, Refusal::low_above_high);
    }
    return FixedReal{integer(low_units, high_units), decimals};
}

// The longest text, a sign, 19 digits and a point, is well within the 64 bytes that callers
// provide.
std::size_t generator_detail::fixed_real_text(FixedReal real, char* into) {
    if (real.decimals < 0 || real.decimals > 18) {
        refuse("FixedReal", {static_cast<long long>(real.units), real.decimals}, Refusal::too_many_decimals);
    }
    const bool negative = real.units < 0;
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(real.units) : static_cast<std::uint64_t>(real.units);
    char digits[24];
    int count = static_cast<int>(std::to_chars(digits, digits + sizeof digits, magnitude).ptr - digits);
    char* at = into;
    if (negative) *at++ = '-';
    // How many digits stand before the point; zero or less when the value is below one. Units -5
    // at three decimals have one digit and give -2: "-0." is written, then a zero for each of the
    // places -2 and -1, then the 5, making "-0.005".
    const int whole = count - real.decimals;
    if (whole <= 0) {
        *at++ = '0';
    } else {
        for (int i = 0; i < whole; ++i) *at++ = digits[i];
    }
    if (real.decimals > 0) {
        *at++ = '.';
        for (int i = whole; i < count; ++i) *at++ = i < 0 ? '0' : digits[i];
    }
    return static_cast<std::size_t>(at - into);
}

// Goes through the decimal text so that the result is rounded once, to the nearest double.
// Dividing the units by a power of ten could round twice, as units above 2^53 may not fit a double
// exactly.
double fixed_real_value(FixedReal real) {
    char text[64];
    const std::size_t length = generator_detail::fixed_real_text(real, text);
    double value = 0;
    std::from_chars(text, text + length, value, std::chars_format::fixed);
    return value;
}

std::size_t Random::weighted_index(const std::vector<std::uint64_t>& weights) {
    if (weights.empty()) refuse("random.weighted_index", {0}, Refusal::empty_list);
    std::uint64_t sum = 0;
    for (std::uint64_t weight : weights) {
        if (__builtin_add_overflow(sum, weight, &sum)) {
            refuse("random.weighted_index", {static_cast<long long>(weights.size())}, Refusal::weights_overflow);
        }
    }
    // A sum of 0 would have below() divide by zero.
    if (sum == 0) refuse("random.weighted_index", {static_cast<long long>(weights.size())}, Refusal::weights_zero);
    const std::uint64_t drawn = below(*this, sum);
    std::uint64_t running = 0;
    std::size_t at = 0;
    // Finds the weight whose stretch of the sum holds the drawn number. With weights 2, 0, 3,
    // draws 0 and 1 give index 0 and draws 2 to 4 give index 2; a zero weight is never chosen.
    // Since the draw is below the sum, the loop stops before the end of the list.
    for (; running + weights[at] <= drawn; ++at) running += weights[at];
    return at;
}

std::vector<std::int64_t> Random::permutation(std::int64_t n, std::int64_t first) {
    if (n < 0) refuse("random.permutation", {n, first}, Refusal::negative_count);
    // Tests that the last value, first + n - 1, fits, without computing it. An empty permutation
    // skips the test, whose own subtraction would overflow at n = 0.
    if (n > 0 && first > INT64_MAX - (n - 1)) refuse("random.permutation", {n, first}, Refusal::beyond_64_bits);
    std::vector<std::int64_t> values(static_cast<std::size_t>(n));
    for (std::int64_t i = 0; i < n; ++i) values[static_cast<std::size_t>(i)] = first + i;
    shuffle(values);
    return values;
}

namespace {

// Floyd's sampling of `count` offsets below `size` (0 for 2^64), each
// given to `take` once, `taken` telling whether one is.
template <typename Taken, typename Take>
void floyd(Random& random, std::uint64_t size, std::uint64_t count, Taken taken, Take take) {
    // With size 5 and count 2, j is 3 and then 4. If 1 is drawn both times, the second round takes
    // 4 instead, which must be free because earlier rounds took nothing above 3. The loop compares
    // with != because a size of 0 makes j start near 2^64 and wrap round to 0.
    for (std::uint64_t j = size - count; j != size; ++j) {
        // At the last offset of the full range j + 1 wraps to 0, and raw bits take the place of
        // below().
        const std::uint64_t t = j + 1 == 0 ? random.bits() : below(random, j + 1);
        take(taken(t) ? j : t);
    }
}

}  // namespace

std::vector<std::int64_t> Random::sample(std::int64_t count, std::int64_t low, std::int64_t high) {
    if (count < 0) refuse("random.sample", {count, low, high}, Refusal::negative_count);
    if (low > high) refuse("random.sample", {count, low, high}, Refusal::low_above_high);
    // The range's size, 0 standing for 2^64.
    const std::uint64_t size = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low) + 1;
    const auto wanted = static_cast<std::uint64_t>(count);
    if (size != 0 && wanted > size) refuse("random.sample", {count, low, high}, Refusal::more_than_the_range);
    std::vector<std::int64_t> values;
    values.reserve(static_cast<std::size_t>(count));
    auto value_at = [low](std::uint64_t offset) {
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(low) + offset);
    };
    // Here the range is less than twice the count, so a flag for each offset costs memory in
    // proportion to the result. The two ways use the source differently: moving this boundary
    // would change what existing seeds give.
    if (size != 0 && wanted > size / 2) {
        // Those left out are fewer: draw them, keep the rest.
        std::vector<unsigned char> left_out(static_cast<std::size_t>(size), 0);
        floyd(
            *this, size, size - wanted, [&](std::uint64_t t) { return left_out[static_cast<std::size_t>(t)] != 0; },
            [&](std::uint64_t t) { left_out[static_cast<std::size_t>(t)] = 1; });
        // Walks the offsets upward, so this result is already sorted, as the other way's is after
        // its sort.
        for (std::uint64_t offset = 0; offset < size; ++offset) {
            if (left_out[static_cast<std::size_t>(offset)] == 0) values.push_back(value_at(offset));
        }
        return values;
    }
    std::unordered_set<std::uint64_t> taken;
    taken.reserve(static_cast<std::size_t>(count));
    floyd(
        *this, size, wanted, [&](std::uint64_t t) { return taken.count(t) != 0; },
        [&](std::uint64_t t) { taken.insert(t); });
    for (std::uint64_t offset : taken) values.push_back(value_at(offset));
    // The set's order of iteration depends on the library; sorting makes the result the same
    // everywhere, and partition relies on the ascending order.
    std::sort(values.begin(), values.end());
    return values;
}

std::vector<std::int64_t> Random::partition(std::int64_t n, std::int64_t parts, std::int64_t minimum) {
    std::int64_t least = 0;
    if (parts <= 0 || minimum < 0) refuse("random.partition", {n, parts, minimum}, Refusal::negative_count);
    // Since `least` is not negative, this also refuses a negative n.
    if (__builtin_mul_overflow(parts, minimum, &least) || least > n) {
        refuse("random.partition", {n, parts, minimum}, Refusal::more_than_the_range);
    }
    // The free part as `free` stars among parts - 1 bars: the bars' places
    // among free + parts - 1.
    if (parts == 1) return {n};
    const std::int64_t free = n - least;
    // Ensures that free + parts, the place of the closing bar below, fits in 64 bits.
    if (free > INT64_MAX - parts) refuse("random.partition", {n, parts, minimum}, Refusal::beyond_64_bits);
    const std::vector<std::int64_t> bars = sample(parts - 1, 1, free + parts - 1);
    std::vector<std::int64_t> result(static_cast<std::size_t>(parts));
    std::int64_t previous = 0;
    for (std::size_t i = 0; i < result.size(); ++i) {
        // After the last drawn bar comes a closing one just past the places. For n = 10, 3 parts
        // and minimum 2, `free` is 4; bars at 2 and 5 with the closing one at 7 enclose 1, 2 and 1
        // stars, giving parts 3, 4 and 3.
        const std::int64_t bar = i < bars.size() ? bars[i] : free + parts;
        result[i] = bar - previous - 1 + minimum;
        previous = bar;
    }
    return result;
}
