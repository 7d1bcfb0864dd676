// What the readers' tables share: the fixture that opens streams over small
// files in the language the tests are run in, and the expected messages'
// pieces. A reader's failure ends the process through `finish`, so failures
// are death tests: exit status and console bytes. Each table stands in the
// file of the reader file it tests (readers_<file>_test.cpp), on the output
// and, where the role changes the verdict, on the answer.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "runtime/readers.h"
#include "runtime/texts.h"
#include "support/death_test_bytes.h"
#include "support/language.h"
#include "support/report.h"
#include "support/short_text_bytes.h"
#include "support/test_folder.h"

namespace readers_table {

using namespace test_support::texts;
using test_support::bytes_of;
using test_support::cp866;
using test_support::named;

inline const std::string expected_integer = cp866("ожидалось целое число");
inline const std::string expected_real = cp866("ожидалось вещественное число");
inline const std::string expected_token = cp866("ожидалась лексема");
inline const std::string end_of_file = cp866("конца файла");
inline const std::string out_of_range = cp866(" вне диапазона [");
inline const std::string first_difference = cp866(", различие в байте ");
inline const std::string long_number = cp866("слишком длинное число");

inline std::string console(const std::string& verdict, const std::string& comment) {
    return test_support::as_a_death_test_sees(test_support::console_line(verdict, comment));
}

// What a failure of the given verdict code shows for the file `name` in a
// stream of `role`: the output's own verdict, or a checker error naming the
// file.
struct Failure {
    int status;
    std::string text;
};
inline Failure failure_of(int code, const std::string& message, StreamRole role, const std::string& name) {
    if (role != role_output) return {5, console(checker_error, named(message, name))};
    if (code == 1) return {1, console(wrong_answer, message)};
    return {2, console(presentation_error, message)};
}

// `head` and then `count` bytes `fill`: built by appending, which the
// compiler's overlap warning leaves alone.
inline std::string followed(const char* head, std::size_t count, char fill) {
    std::string bytes(head);
    bytes.append(count, fill);
    return bytes;
}

// Each table runs twice: with its values last in their files, where the
// readers take them byte by byte, and with a line end after them, where a
// value held whole in the reader's span takes the way at hand. Both must agree.
inline const char* const endings[] = {"", "\n"};
inline std::string row_trace(const char* name, const char* ending) {
    return std::string(name) + (*ending ? " with a line end" : "");
}

// The values read first and judged after give the one-call readers'
// verdicts and messages: tables of those readers run through them too.
enum Route { one_call, value_first };
inline const Route routes[] = {one_call, value_first};
inline const char* route_name(Route route) { return route == one_call ? "one call" : "value first"; }

// Both values, the answer's first, as a jury reads them.
struct ValuePair {
    NumberValue output;
    NumberValue answer;
};
inline void read_integer_pair(TestStream& output, TestStream& answer, ValueName name, IntegerForm form, ValuePair& pair) {
    read_integer_value(answer, name, pair.answer, form);
    read_integer_value(output, name, pair.output, form);
}
inline void read_real_pair(TestStream& output, TestStream& answer, ValueName name, ValuePair& pair) {
    read_real_value(answer, name, pair.answer);
    read_real_value(output, name, pair.output);
}

class ReadersTest : public test_support::FolderTest {
protected:
    // The tables in the language that CHECKER_LANGUAGE names for the tests,
    // as a main body chooses one: Russian, or English when it is "en" (the
    // build runs them in both).
    void SetUp() override {
        FolderTest::SetUp();
        const char* chosen = std::getenv("CHECKER_LANGUAGE");
        const bool english = chosen != nullptr && std::strcmp(chosen, "en") == 0;
        use_language(english ? language_english : language_russian);
        test_support::table_language = english ? test_support::Language::english : test_support::Language::russian;
    }
    void TearDown() override {
        use_language(language_russian);
        test_support::table_language = test_support::Language::russian;
        FolderTest::TearDown();
    }

    // A stream over a new fixture holding `bytes`.
    TestStream& stream_of(TestStream& stream, const std::string& bytes, StreamRole role) {
        last_name = fixture(bytes);
        stream.open(last_name.c_str(), role);
        return stream;
    }
    std::string last_name;

    // The output's and the answer's streams over new fixtures, `ending`
    // after the bytes of each; last_name is the answer's.
    void open_pair(TestStream& output, const std::string& output_bytes, TestStream& answer,
                   const std::string& answer_bytes, const char* ending) {
        stream_of(output, output_bytes + ending, role_output);
        stream_of(answer, answer_bytes + ending, role_answer);
    }

    // A row of a reader of two streams that ends the run: the verdict's exit
    // status and the message, which names the answer file when it is the
    // answer's fault.
    struct PairFailure {
        const char* name;
        std::string output;
        std::string answer;
        int status;
        std::string message;
        bool answer_named;
    };
    template <typename Reader>
    void expect_pair_failures(const std::vector<PairFailure>& rows, Reader reader) {
        for (const PairFailure& row : rows) {
            for (const char* ending : endings) {
                SCOPED_TRACE(row_trace(row.name, ending));
                TestStream output;
                TestStream answer;
                open_pair(output, row.output, answer, row.answer, ending);
                std::string text = row.answer_named ? console(checker_error, named(row.message, last_name))
                                   : row.status == 1 ? console(wrong_answer, row.message)
                                                     : console(presentation_error, row.message);
                EXPECT_EXIT(reader(output, answer), ::testing::ExitedWithCode(row.status), ::testing::Eq(text));
                output.close();
                answer.close();
            }
        }
    }
};

}  // namespace readers_table
