// What juries check most of values already read, in a validator of test data
// or a checker: order, distinctness, a value within a set. A value out of
// place ends the run as a wrong answer, which a validator reports as
// invalid data; the message names the values by the jury's name and their
// numbers from 1, and no place in the file, since they were read before.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "runtime/readers.h"

enum Order : unsigned char {
    order_ascending,
    order_strictly_ascending,
    order_descending,
    order_strictly_descending,
};

// values[0..count) in `order`; the first pair out of it is named.
void expect_sorted(const std::int64_t* values, std::int64_t count, ValueName name, Order order);
// No value twice: the first value, in their order, equal to one before it is
// named with that one. Takes memory for count numbers.
void expect_distinct(const std::int64_t* values, std::int64_t count, ValueName name);
// `value` one of `allowed`.
void expect_one_of(std::int64_t value, std::initializer_list<std::int64_t> allowed, ValueName name);
