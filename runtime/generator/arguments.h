// The generator's command line: its arguments as typed values.
#pragma once

#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>

// Argument `index` (1 is the first after the program's name) as a value of
// T, an integer type or double, read as the runtime's readers read one: an
// integer is an optional "-" and digits, within T; a real is the readers'
// real, the double nearest to its decimal text. Anything else, or no such
// argument, ends the generator with a message. Random(argc, argv) must be
// made first: it keeps the command line.
template <typename T>
T argument(int index);
// The same, an integer that must lie in [low, high].
std::int64_t argument(int index, std::int64_t low, std::int64_t high);
// Argument `index` as it was given.
std::string_view argument_text(int index);
// The number of arguments, the program's name not counted.
int argument_count();

namespace generator_detail {
std::int64_t integer_argument(int index, std::int64_t low, std::int64_t high);
double real_argument(int index);
}  // namespace generator_detail

template <typename T>
T argument(int index) {
    if constexpr (std::is_same_v<T, double>) {
        return generator_detail::real_argument(index);
    } else {
        static_assert(std::is_integral_v<T> && sizeof(T) <= 8 && !std::is_same_v<T, bool>,
                      "argument<T>: an integer type of at most 64 bits, or double");
        using Limits = std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>;
        constexpr Limits least = std::numeric_limits<T>::min();
        constexpr Limits most = std::numeric_limits<T>::max();
        // An unsigned 64-bit argument is read within the signed range.
        const std::int64_t high = static_cast<std::uint64_t>(most) > INT64_MAX ? INT64_MAX : static_cast<std::int64_t>(most);
        return static_cast<T>(generator_detail::integer_argument(index, static_cast<std::int64_t>(least), high));
    }
}
