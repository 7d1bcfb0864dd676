/*
 * Keeps, for each value name, the widest bounds it was read with and the smallest and largest
 * value seen, and writes them out as one line of text per name. find_constraints_flag has to run
 * before the first note_bounds, which records nothing until the flag's argument is known.
 * write_constraints comes last and turns the table into the file, in the order the names were
 * first noted.
 */
#include "runtime/constraints.h"

#include <cstring>
#include <initializer_list>

#include "platform/platform.h"
#include "runtime/language.h"
#include "runtime/readers.h"
#include "runtime/report.h"
#include "runtime/short_text.h"
#include "runtime/texts.h"
#include "runtime/verdict.h"

namespace runtime_detail {
namespace {

constexpr RuntimeText text_constraints_flag{&Texts::constraints_flag};
constexpr RuntimeText text_too_many_names{&Texts::too_many_names};

struct Bounds {
    // Only the pointer is kept, so the string must stay alive and unchanged until
    // write_constraints has run.
    const char* name;
    std::int64_t low;
    std::int64_t high;
    std::int64_t smallest;
    std::int64_t largest;
};

// Fixed capacity: a validator names a few dozen values at most.
constexpr int bounds_capacity = 256;
Bounds bounds[bounds_capacity];
int bounds_count = 0;
// The argument that names the file, 0 for none.
int constraints_argument = 0;

Bounds& bounds_of(const char* name) {
    // The same literal is usually the same pointer: compared first.
    for (int i = 0; i < bounds_count; ++i) {
        if (bounds[i].name == name) return bounds[i];
    }
    // Equal names may still lie at different addresses, so the text decides before a new entry is
    // made.
    for (int i = 0; i < bounds_count; ++i) {
        if (std::strcmp(bounds[i].name, name) == 0) return bounds[i];
    }
    if (bounds_count == bounds_capacity) finish(verdict_checker_error, text_too_many_names);
    // Each range starts inverted, so the first value noted replaces all four numbers.
    return bounds[bounds_count++] = Bounds{name, INT64_MAX, INT64_MIN, INT64_MAX, INT64_MIN};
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
    Bounds& seen = bounds_of(name);
    if (low < seen.low) seen.low = low;
    if (high > seen.high) seen.high = high;
    if (value < seen.smallest) seen.smallest = value;
    if (value > seen.largest) seen.largest = value;
}

void find_constraints_flag() {
    const JudgeFlags flags = judge_flags();
    for (int i = 0; i < flags.count; ++i) {
        if (std::strcmp(judge_flag(flags, i), "--constraints_file") != 0) continue;
        if (i + 1 == flags.count) finish(verdict_checker_error, text_constraints_flag);
        // The search goes on, so of several such flags the last one counts.
        constraints_argument = judge_flag_argument(flags, i + 1);
    }
}

bool write_constraints() {
    if (constraints_argument == 0) return true;
    // Each line: two names of up to 255 bytes and six numbers of up to 20.
    constexpr std::size_t line_capacity = 2 * 256 + 6 * 21 + 1;
    static unsigned char text[bounds_capacity * line_capacity];
    std::size_t length = 0;
    for (int i = 0; i < bounds_count; ++i) {
        const Bounds& b = bounds[i];
        std::size_t name_length = std::strlen(b.name);
        // The cut keeps a line within line_capacity.
        if (name_length > 255) name_length = 255;
        for (int copy = 0; copy < 2; ++copy) {
            if (copy == 1) text[length++] = ' ';
            std::memcpy(text + length, b.name, name_length);
            length += name_length;
        }
        // Reached is judged against the widest bounds: 1 read within [1, 10], then 5 within [0,
        // 10], leaves smallest 1 and low 0, so the field is 0.
        append_number(text, length, b.smallest == b.low ? 1 : 0);
        append_number(text, length, b.largest == b.high ? 1 : 0);
        for (std::int64_t number : {b.smallest, b.largest, b.low, b.high}) append_number(text, length, number);
        text[length++] = '\n';
    }
    return write_report_file(platform::JudgeName{constraints_argument}, text, length, platform::Links::followed);
}

}  // namespace runtime_detail
