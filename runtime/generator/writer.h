// The generator's writer: its test on standard output.
//
// The test goes to standard output through one buffer, written in large
// blocks. Integers are written in decimal, a FixedReal with its decimals, a
// double with the decimals asked for (std::to_chars' exact rounding of the
// double's binary value), texts and characters as they are. When the
// program ends (main returns or exit() is called) what is left is written;
// a write that fails ends the generator with generator_failed. Nothing else
// may write standard output: printf and std::cout have buffers of their own.
#pragma once

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "runtime/generator/values.h"

namespace generator_detail {
void write_integer(long long value);
void write_unsigned(unsigned long long value);
// The same with one byte after the value, in one call: a line of integers
// costs a call a value.
void write_integer_then(long long value, char byte);
void write_unsigned_then(unsigned long long value, char byte);
void write_bytes(const char* bytes, std::size_t count);
void write_byte(char byte);
}  // namespace generator_detail

template <typename T>
    requires std::is_integral_v<T>
void write(T value) {
    if constexpr (std::is_same_v<T, char>) {
        generator_detail::write_byte(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        generator_detail::write_byte(value ? '1' : '0');
    } else if constexpr (std::is_signed_v<T>) {
        generator_detail::write_integer(static_cast<long long>(value));
    } else {
        generator_detail::write_unsigned(static_cast<unsigned long long>(value));
    }
}
void write(FixedReal real);
void write(std::string_view text);
inline void write(const char* text) { write(std::string_view(text)); }
inline void write(const std::string& text) { write(std::string_view(text)); }
// A double with exactly `decimals` decimals (0 to 100).
void write_fixed(double value, int decimals);
namespace generator_detail {
template <typename T>
void write_then(const T& value, char byte) {
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, char> && !std::is_same_v<T, bool>) {
        if constexpr (std::is_signed_v<T>) {
            write_integer_then(static_cast<long long>(value), byte);
        } else {
            write_unsigned_then(static_cast<unsigned long long>(value), byte);
        }
    } else {
        write(value);
        write_byte(byte);
    }
}
}  // namespace generator_detail

// The values with a space between each two and a line feed after them.
template <typename... Values>
void write_line(const Values&... values) {
    std::size_t left = sizeof...(Values);
    (generator_detail::write_then(values, --left == 0 ? '\n' : ' '), ...);
    if constexpr (sizeof...(Values) == 0) generator_detail::write_byte('\n');
}
// A list's values on one line, a space between each two.
template <typename Items>
void write_items(const Items& items) {
    const auto end = std::end(items);
    for (auto at = std::begin(items); at != end;) {
        const auto& item = *at;
        generator_detail::write_then(item, ++at == end ? '\n' : ' ');
    }
    if (std::begin(items) == end) generator_detail::write_byte('\n');
}
// Edges and points, a line each: "from to", "x y".
void write_lines(const std::vector<Edge>& edges);
void write_lines(const std::vector<Point>& points);
// Writes out what the buffer holds; a failure ends the generator.
void flush_output();
