// read_real's way at hand under strict reading, held to the exact way: for
// each kernel of the short reals, the edges of a range and of the forms and
// random tokens are read as a validator reads them, each followed by a line
// feed, which puts it in the way at hand's reach; the exact way's pieces (the
// grammar, the strict form, the range, the nearest double) say what each
// must give. A token the exact way refuses must end the run as invalid.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "runtime/readers.h"
#include "runtime/readers/toolbox.h"
#include "runtime/reals/short_reals.h"
#include "runtime/reals/strict_form.h"
#include "runtime/start_up.h"
#include "runtime/verdict.h"
#include "real_tokens.h"
#include "support/test_folder.h"
#include "support/usable_kernels.h"

namespace {

using namespace runtime_detail;

struct Expected {
    bool valid = false;
    double value = 0;
};

// The exact way's answer for a token of the jury's data.
Expected exactly(const std::string& token, const RealForm& form) {
    static Decimal value;
    static Decimal low;
    static Decimal high;
    StrictRealForm written{form};
    for (char byte : token) feed_strict_form(written, static_cast<unsigned char>(byte));
    Expected expected;
    if (!strict_form_kept(written) || !parse_decimal(token.c_str(), value) || !parse_decimal(real_tokens::low, low) ||
        !parse_decimal(real_tokens::high, high)) {
        return expected;
    }
    expected.valid = within_bounds(value, false, low, high);
    expected.value = nearest_double(value, false, token[0] == '-');
    return expected;
}

class RealAtHand : public test_support::FolderTest {};

TEST_F(RealAtHand, StrictReadingGivesWhatTheExactWayGives) {
    const RealForm forms[] = {{}, {.decimals = 6}, {.most_decimals = 3, .trailing_zeros = false}, {.exponent = true}};
    std::vector<std::string> tokens = real_tokens::edges();
    for (const std::string& token : real_tokens::random_tokens(3000 / real_tokens::random_share, 43)) tokens.push_back(token);
    for (const ShortRealKernel& kernel : test_support::usable_kernels(short_real_kernels())) {
        for (const RealForm& form : forms) {
            SCOPED_TRACE(std::string(kernel.name) + ", decimals " + std::to_string(form.decimals));
            std::vector<std::string> valid;
            std::vector<double> values;
            std::vector<std::string> invalid;
            for (const std::string& token : tokens) {
                Expected expected = exactly(token, form);
                if (expected.valid) {
                    valid.push_back(token);
                    values.push_back(expected.value);
                } else {
                    invalid.push_back(token);
                }
            }
            // Every valid token in one run, a line each: each value must be
            // the exact way's double, to the bit and the sign.
            std::string lines;
            for (const std::string& token : valid) lines += token + "\n";
            const std::string path = fixture(lines);
            auto validate_all = [&] {
                if (std::freopen(path.c_str(), "rb", stdin) == nullptr || !force_short_reals(kernel.name)) std::abort();
                start_up();
                for (std::size_t i = 0; i < valid.size(); ++i) {
                    double value = read_real(input_stream, "x", real_tokens::low, real_tokens::high, form);
                    if (std::memcmp(&value, &values[i], sizeof value) != 0) {
                        std::fprintf(stderr, "%s read as %.17g\n", valid[i].c_str(), value);
                        std::exit(3);
                    }
                    expect_line_end(input_stream);
                }
                expect_end(input_stream);
                finish(verdict_ok, ShortText{});
            };
            EXPECT_EXIT(validate_all(), ::testing::ExitedWithCode(42), "^$");
            // A run for each refused token, of the first few: it ends as
            // invalid data however far the way at hand read it.
            for (std::size_t i = 0; i < invalid.size() && i < static_cast<std::size_t>(real_tokens::ending_runs); ++i) {
                const std::string one = fixture(invalid[i] + "\n");
                auto validate_one = [&] {
                    if (std::freopen(one.c_str(), "rb", stdin) == nullptr || !force_short_reals(kernel.name)) std::abort();
                    start_up();
                    read_real(input_stream, "x", real_tokens::low, real_tokens::high, form);
                    std::exit(3);
                };
                EXPECT_EXIT(validate_one(), ::testing::ExitedWithCode(43), "") << invalid[i];
            }
        }
    }
}

}  // namespace
