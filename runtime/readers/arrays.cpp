// Many integers at once: read into the jury's storage, and checked as a
// permutation.
#include <cstdint>

#include "runtime/heads.h"
#include "runtime/readers.h"
#include "runtime/readers/shared.h"
#include "runtime/strict_reading.h"

using namespace runtime_detail;

namespace {

// The name of value `k`, from 0, of those that `name` numbers.
ValueName element(const ValueName& name, std::int64_t k) {
    return ValueName{name.name, (name.number >= 0 ? name.number : 1) + k};
}

// A number of the jury's storage, quoted as a value read is.
ShortText quoted_number(std::int64_t number) {
    const ShortText digits = decimal_text(number);
    Head head;
    for (int i = 0; i < digits.length; ++i) head.put(digits.bytes[i]);
    return quoted(head);
}

// Value `k` is `value`, as value `j` before it was.
[[noreturn]] void fail_repeated(TestStream& stream, const ValueName& name, std::int64_t k, std::int64_t value,
                                const std::int64_t* values) {
    std::int64_t j = 0;
    while (values[j] != value && values[j] != -value) ++j;
    stream.report_failure(verdict_wrong_answer,
                          label(element(name, k)) + quoted_number(value) + text_repeats + name_text(element(name, j)));
}

}  // namespace

void read_integers(TestStream& stream, ValueName name, std::int64_t* into, std::int64_t count, std::int64_t low,
                   std::int64_t high, IntegerForm form) {
    for (std::int64_t k = 0; k < count; ++k) {
        if (k > 0 && strict_reading.on) expect_blank(stream);
        into[k] = read_integer(stream, element(name, k), low, high, form);
    }
}

void expect_permutation(TestStream& stream, ValueName name, std::int64_t* values, std::int64_t count) {
    for (std::int64_t k = 0; k < count; ++k) {
        if (values[k] < 1 || values[k] > count) {
            fail_out_of_range(stream, element(name, k), quoted_number(values[k]), decimal_text(1), decimal_text(count));
        }
    }
    // Value v, once met, is marked by the sign of values[v - 1]: no storage
    // beyond the jury's. A permutation marks every place once, so that all
    // the signs are turned back at the end.
    for (std::int64_t k = 0; k < count; ++k) {
        const std::int64_t value = values[k] < 0 ? -values[k] : values[k];
        if (values[value - 1] < 0) fail_repeated(stream, name, k, value, values);
        values[value - 1] = -values[value - 1];
    }
    for (std::int64_t k = 0; k < count; ++k) values[k] = -values[k];
}
