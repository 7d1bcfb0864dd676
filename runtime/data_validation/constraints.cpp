#include "runtime/data_validation/constraints.h"

#include <cstring>
#include <initializer_list>

#include "platform/platform.h"
#include "runtime/streams/excerpts.h"
#include "runtime/texts/language.h"
#include "runtime/readers.h"
#include "runtime/readers/reading_rules.h"
#include "runtime/report/report.h"
#include "runtime/short_text.h"
#include "runtime/texts.h"
#include "runtime/verdict.h"

namespace runtime_detail {
namespace {

// A name as the file writes it: its first 255 bytes, copied, since the
// jury's may be built at run time in storage that it reuses or frees.
struct BoundsName {
    char bytes[256];
};

struct Bounds {
    BoundsName name;
    std::int64_t low;
    std::int64_t high;
    std::int64_t smallest;
    std::int64_t largest;
};

// A real's: the widest bounds and the extreme values, each with whether
// digits other than zero follow the ones held (the bounds hold all theirs).
struct RealBounds {
    BoundsName name;
    Decimal low;
    Decimal high;
    Decimal smallest;
    Decimal largest;
    bool smallest_more;
    bool largest_more;
};

// Fixed capacity: a validator names a few dozen values at most.
constexpr int bounds_capacity = 256;
MadeLater<Bounds> bounds[bounds_capacity];
int bounds_count = 0;
constexpr int real_bounds_capacity = 64;
MadeLater<RealBounds> real_bounds[real_bounds_capacity];
int real_bounds_count = 0;
// The argument that names the file, 0 for none.
int constraints_argument = 0;

BoundsName name_of(const char* name) {
    BoundsName copy{};
    std::strncpy(copy.bytes, name, sizeof copy.bytes - 1);
    return copy;
}

// A line's fields are split at blanks: a name with one would shift them.
void refuse_blank(const BoundsName& name) {
    bool blank = false;
    Head head;
    for (const char* at = name.bytes; *at != 0; ++at) {
        blank = blank || blank_chars.contains(static_cast<unsigned char>(*at));
        head.put(static_cast<unsigned char>(*at));
    }
    if (blank) finish(verdict_checker_error, text_name_with_blank + quoted(head));
}

// The entry of `name` in a table, or a new one (`fresh`) at its end, the
// names compared by their bytes.
template <typename Entry>
Entry& entry_of(MadeLater<Entry>* table, int& count, int capacity, const char* name, bool& fresh) {
    fresh = false;
    const BoundsName wanted = name_of(name);
    for (int i = 0; i < count; ++i) {
        if (std::strcmp(table[i].value.name.bytes, wanted.bytes) == 0) return table[i].value;
    }
    if (count == capacity) finish(verdict_checker_error, text_too_many_names);
    refuse_blank(wanted);
    fresh = true;
    Entry& made = table[count++].make();
    made.name = wanted;
    return made;
}

// -1, 0 or 1 as the value held in x (and `x_more`) is below, equal to or
// above that in y.
int compare_held(const Decimal& x, bool x_more, const Decimal& y, bool y_more) {
    int order = compare_values(x, y);
    if (order != 0 || x_more == y_more) return order;
    // The same digits held: the one with more is the larger in magnitude.
    int larger = x.negative ? -1 : 1;
    return x_more ? larger : -larger;
}

// The exact decimal text of `value`: positional within a few zeros of its
// digits ("100", "0.25", "0.000001"), else scientific ("1e300",
// "-2.5e-12").
void append_decimal(unsigned char* line, std::size_t& length, const Decimal& value) {
    constexpr std::int64_t most_zeros = 6;
    line[length++] = ' ';
    if (value.count == 0) {
        line[length++] = '0';
        return;
    }
    if (value.negative) line[length++] = '-';
    auto digit = [&](int i) { line[length++] = static_cast<unsigned char>('0' + value.digits[i]); };
    const std::int64_t whole = value.exponent;  // digits before the point
    if (whole >= value.count && whole - value.count <= most_zeros) {
        for (int i = 0; i < value.count; ++i) digit(i);
        for (std::int64_t i = value.count; i < whole; ++i) line[length++] = '0';
    } else if (whole > 0 && whole < value.count) {
        for (int i = 0; i < value.count; ++i) {
            if (i == whole) line[length++] = '.';
            digit(i);
        }
    } else if (whole <= 0 && -whole <= most_zeros) {
        line[length++] = '0';
        line[length++] = '.';
        for (std::int64_t i = whole; i < 0; ++i) line[length++] = '0';
        for (int i = 0; i < value.count; ++i) digit(i);
    } else {
        for (int i = 0; i < value.count; ++i) {
            digit(i);
            if (i == 0 && value.count > 1) line[length++] = '.';
        }
        line[length++] = 'e';
        ShortText exponent = decimal_text(whole - 1);
        std::memcpy(line + length, exponent.bytes, static_cast<std::size_t>(exponent.length));
        length += static_cast<std::size_t>(exponent.length);
    }
}

// The two names that begin a line.
void append_names(unsigned char* line, std::size_t& length, const BoundsName& name) {
    std::size_t name_length = std::strlen(name.bytes);
    for (int copy = 0; copy < 2; ++copy) {
        if (copy == 1) line[length++] = ' ';
        std::memcpy(line + length, name.bytes, name_length);
        length += name_length;
    }
}

void append_number(unsigned char* line, std::size_t& length, std::int64_t number) {
    ShortText text = decimal_text(number);
    line[length++] = ' ';
    std::memcpy(line + length, text.bytes, static_cast<std::size_t>(text.length));
    length += static_cast<std::size_t>(text.length);
}

}  // namespace

void note_bounds(const char* name, std::int64_t low, std::int64_t high, std::int64_t value) {
    if (constraints_argument == 0) return;
    bool fresh = false;
    Bounds& seen = entry_of(bounds, bounds_count, bounds_capacity, name, fresh);
    if (fresh) seen = Bounds{seen.name, INT64_MAX, INT64_MIN, INT64_MAX, INT64_MIN};
    if (low < seen.low) seen.low = low;
    if (high > seen.high) seen.high = high;
    if (value < seen.smallest) seen.smallest = value;
    if (value > seen.largest) seen.largest = value;
}

bool recording_constraints() { return constraints_argument != 0; }

void note_real_bounds(const char* name, const Decimal& low, const Decimal& high, const Decimal& value, bool more) {
    if (constraints_argument == 0) return;
    bool fresh = false;
    RealBounds& seen = entry_of(real_bounds, real_bounds_count, real_bounds_capacity, name, fresh);
    if (fresh || compare_values(low, seen.low) < 0) assign(seen.low, low);
    if (fresh || compare_values(high, seen.high) > 0) assign(seen.high, high);
    if (fresh || compare_held(value, more, seen.smallest, seen.smallest_more) < 0) {
        assign(seen.smallest, value);
        seen.smallest_more = more;
    }
    if (fresh || compare_held(value, more, seen.largest, seen.largest_more) > 0) {
        assign(seen.largest, value);
        seen.largest_more = more;
    }
}

void find_constraints_flag() {
    const JudgeFlags flags = judge_flags();
    for (int i = 0; i < flags.count; ++i) {
        if (std::strcmp(judge_flag(flags, i), "--constraints_file") != 0) continue;
        if (i + 1 == flags.count) finish(verdict_checker_error, text_constraints_flag);
        constraints_argument = judge_flag_argument(flags, i + 1);
    }
}

bool write_constraints() {
    if (constraints_argument == 0) return true;
    // Each line: two names of up to 255 bytes and six numbers, of up to 20
    // bytes for an integer, or a real's digits with its sign, point, zeros
    // and exponent.
    constexpr std::size_t line_capacity = 2 * 256 + 6 * 21 + 1;
    constexpr std::size_t real_capacity = Decimal::capacity + 2 + 6 + 2 + 21;
    constexpr std::size_t real_line_capacity = 2 * 256 + 2 * 2 + 4 * real_capacity + 1;
    static unsigned char text[bounds_capacity * line_capacity + real_bounds_capacity * real_line_capacity];
    std::size_t length = 0;
    for (int i = 0; i < bounds_count; ++i) {
        const Bounds& b = bounds[i].value;
        append_names(text, length, b.name);
        append_number(text, length, b.smallest == b.low ? 1 : 0);
        append_number(text, length, b.largest == b.high ? 1 : 0);
        for (std::int64_t number : {b.smallest, b.largest, b.low, b.high}) append_number(text, length, number);
        text[length++] = '\n';
    }
    for (int i = 0; i < real_bounds_count; ++i) {
        const RealBounds& b = real_bounds[i].value;
        append_names(text, length, b.name);
        append_number(text, length, compare_prefix(b.smallest, b.smallest_more, b.low) == 0 ? 1 : 0);
        append_number(text, length, compare_prefix(b.largest, b.largest_more, b.high) == 0 ? 1 : 0);
        for (const Decimal* number : {&b.smallest, &b.largest, &b.low, &b.high}) append_decimal(text, length, *number);
        text[length++] = '\n';
    }
    return write_report_file(platform::JudgeName{constraints_argument}, text, length, platform::Links::followed);
}

}  // namespace runtime_detail
