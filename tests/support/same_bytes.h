// A GoogleTest predicate formatter that compares whole byte strings and, when
// they differ, prints both sides once, escaped:
//     EXPECT_PRED_FORMAT2(test_support::same_bytes, expected, actual) << "what";
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "support/escaped.h"

namespace test_support {

inline ::testing::AssertionResult same_bytes(const char*, const char*, std::string_view expected,
                                             std::string_view actual) {
    if (expected == actual) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected " << escaped(expected) << "\n"
                                         << "     got " << escaped(actual);
}

// The same for a file that may be absent.
inline ::testing::AssertionResult same_file(const char*, const char*,
                                            const std::optional<std::string>& expected,
                                            const std::optional<std::string>& actual) {
    if (expected == actual) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected " << escaped_file(expected) << "\n"
                                         << "     got " << escaped_file(actual);
}

}  // namespace test_support
