/*
 * Judges values that were read earlier and now lie in memory: the order of an array, the absence
 * of repeats in it, or one value's membership in a list. A check that holds simply returns; one
 * that does not builds a message naming the values and ends with a wrong answer through
 * fail_values. Array indexes count from 0 in the code and from 1 in the messages.
 */
#include "runtime/value_checks.h"

#include <algorithm>
#include <vector>

#include "runtime/readers/toolbox.h"
#include "runtime/readers/reading_rules.h"
#include "runtime/texts.h"
#include "runtime/verdict.h"

using namespace runtime_detail;

namespace {

constexpr ShortText text_equals = cp866(" = ");

// "a[3] = 7", the value numbered from 1.
ShortText named_value(const ValueName& name, std::int64_t index, std::int64_t value) {
    ShortText text = label(ValueName{name.name, index + 1});
    text.length -= 2;  // the label's ": "
    return text + text_equals + decimal_text(value);
}

[[noreturn]] void fail_values(const ShortText& message) {
    // The last place read need not be where the faulty value stood, so it is dropped before the
    // message is given.
    forget_read_place();
    finish(verdict_wrong_answer, message);
}

// Whether `next` may follow `previous` in `order`, and what is said if not.
bool in_order(std::int64_t previous, std::int64_t next, Order order, ShortText& relation) {
    // `relation` is set even when the order holds, and words the fault, not the rule; the caller
    // uses it only after false.
    switch (order) {
        case order_ascending: relation = text_less; return next >= previous;
        case order_strictly_ascending: relation = text_not_greater; return next > previous;
        case order_descending: relation = text_greater; return next <= previous;
        case order_strictly_descending: relation = text_not_less; return next < previous;
    }
    return true;
}

}  // namespace

// Comparing neighbours is enough, and the first bad pair is reported. For 3, 5, 4 ascending, the
// message sets a[3] = 4 against a[2] = 5. Fewer than two values pass.
void expect_sorted(const std::int64_t* values, std::int64_t count, ValueName name, Order order) {
    ShortText relation;
    for (std::int64_t i = 1; i < count; ++i) {
        if (!in_order(values[i - 1], values[i], order, relation)) {
            fail_values(named_value(name, i, values[i]) + relation + named_value(name, i - 1, values[i - 1]));
        }
    }
}

// Sorts indexes instead of values, so the caller's array stays as it is and the places survive for
// the message. A negative count is taken as empty.
void expect_distinct(const std::int64_t* values, std::int64_t count, ValueName name) {
    std::vector<std::int64_t> order(static_cast<std::size_t>(count > 0 ? count : 0));
    for (std::int64_t i = 0; i < count; ++i) order[static_cast<std::size_t>(i)] = i;
    std::sort(order.begin(), order.end(), [&](std::int64_t x, std::int64_t y) {
        return values[x] != values[y] ? values[x] < values[y] : x < y;
    });
    // Among the runs of equal values, each in the order read, the one whose
    // second value comes first.
    std::int64_t first = -1;
    std::int64_t second = -1;
    for (std::size_t i = 1; i < order.size(); ++i) {
        // Only the first two members of a run matter. For 5, 7, 7, 5 the sorted indexes are 0, 3,
        // 1, 2: the fives give second = 3, then the sevens give 2, which is earlier, so a[3] is
        // reported as equal to a[2].
        bool starts_run = values[order[i]] == values[order[i - 1]] && (i == 1 || values[order[i - 1]] != values[order[i - 2]]);
        if (starts_run && (second < 0 || order[i] < second)) {
            first = order[i - 1];
            second = order[i];
        }
    }
    if (second >= 0) fail_values(named_value(name, second, values[second]) + text_same_as +
                                 named_value(name, first, values[first]));
}

void expect_one_of(std::int64_t value, std::initializer_list<std::int64_t> allowed, ValueName name) {
    // An empty list allows nothing, so any value fails against it.
    if (std::find(allowed.begin(), allowed.end(), value) != allowed.end()) return;
    ShortText text = label(name) + decimal_text(value) + text_not_allowed;
    fail_values(text);
}
