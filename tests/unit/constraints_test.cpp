// The constraints file of an input validator: a run of the validator's
// runtime on its input with "--constraints_file <path>", a death test whose
// file the test then reads. The examples' table (tests/e2e/
// data_validator_runs.cpp) has the file of their validators; here are the
// names a main body builds at run time and the reals' exact texts.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "runtime/readers.h"
#include "runtime/start_up.h"
#include "runtime/verdict.h"
#include "support/folder.h"
#include "support/test_folder.h"

namespace {

struct Row {
    const char* name;
    std::string input;
    std::function<void()> read;
    // The file's bytes.
    std::string constraints;
    // A judge error's line instead.
    std::string error = "";
};

// "x1" in [10, 15], then "x2" in [20, 25], the names built in one string.
void reused_name() {
    std::string name = "x0";
    for (int i = 1; i <= 2; ++i) {
        name[1] = static_cast<char>('0' + i);
        if (i > 1) expect_blank(input_stream);
        read_integer(input_stream, name.c_str(), 10 * i, 10 * i + 5);
    }
    expect_line_end(input_stream);
    expect_end(input_stream);
}
// A name from a temporary, gone before the file is written; then the same
// name again, which is the same line.
void temporary_names() {
    for (int i = 0; i < 2; ++i) {
        if (i > 0) expect_blank(input_stream);
        read_real(input_stream, std::string("r").c_str(), "-5", "5");
    }
    expect_line_end(input_stream);
    expect_end(input_stream);
}
// A name with a blank in it, which would shift the line's fields.
void name_with_blank() {
    read_integer(input_stream, "row count", 1, 10);
    expect_line_end(input_stream);
    expect_end(input_stream);
}
// Reals written as their decimal texts: positional up to six zeros.
void reals() {
    for (int i = 0; !at_line_end(input_stream); ++i) {
        if (i > 0) expect_blank(input_stream);
        read_real(input_stream, "v", "-1e300", "1e300");
    }
    expect_line_end(input_stream);
    expect_end(input_stream);
}

class Constraints : public test_support::FolderTest {};

TEST_F(Constraints, Table) {
#ifdef _WIN32
    GTEST_SKIP() << "the flags are arguments, and Windows reads a process's own command line";
#endif
    const std::vector<Row> rows = {
        {"names_built_in_one_string", "12 22\n", reused_name, "x1 x1 0 0 12 12 10 15\nx2 x2 0 0 22 22 20 25\n"},
        {"name_from_a_temporary", "-1 5\n", temporary_names, "r r 0 1 -1 5 -5 5\n"},
        {"reals_of_six_zeros_positional", "1000000 0.0000001\n", reals,
         "v v 0 0 0.0000001 1000000 -1e300 1e300\n"},
        {"reals_of_seven_zeros_scientific", "-10000000 0.00000001\n", reals,
         "v v 0 0 -1e7 1e-8 -1e300 1e300\n"},
        {"name_with_blank_refused", "5\n", name_with_blank, "<none>",
         "ОШИБКА В имени значения для файла ограничений пробельный символ: \"row count\""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string input = fixture(row.input);
        const std::string file = folder + "/" + row.name;
        std::string words[] = {"validator", "--constraints_file", file};
        char* arguments[] = {words[0].data(), words[1].data(), words[2].data()};
        auto validate = [&] {
            if (std::freopen(input.c_str(), "rb", stdin) == nullptr) std::abort();
            platform::keep_command_line(3, arguments);
            start_up();
            row.read();
            finish(verdict_ok, ShortText{});
        };
        if (row.error.empty()) {
            EXPECT_EXIT(validate(), ::testing::ExitedWithCode(42), "^$");
        } else {
            EXPECT_EXIT(validate(), ::testing::ExitedWithCode(1), "^" + row.error + "\n$");
        }
        EXPECT_EQ(test_support::read_file(file).value_or("<none>"), row.constraints);
    }
}

}  // namespace
