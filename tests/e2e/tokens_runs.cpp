// The token comparison's table: every row runs the built tokens-validator
// once, as a judge runs its default output validator,
//     tokens-validator <input> <answer> <feedback directory>/ [<flags>...] < <output>
// and, when the table runs as root, as an unprivileged user on root-owned
// 0644 test files. It compares byte for byte the exit status, every file in
// the feedback directory, standard error and standard output (always empty).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/folder.h"
#include "support/language.h"
#include "support/launcher.h"
#include "support/report.h"
#include "support/vocabulary.h"
#include "support/same_bytes.h"

namespace {

using test_support::same_bytes;
namespace fs = std::filesystem;

const std::string input_name = "input.txt";
// The expected messages spell this name out, as in "Отсутствует файл answer.txt", so a change here
// has to be made in those texts too.
const std::string answer_name = "answer.txt";
const std::string output_name = "output.txt";
// Kept without the slash that the command line adds, because the test also creates and lists the
// directory under this name.
const std::string feedback_name = "feedback";

// The rows name the fields they set, and C++ wants such initialisers in the order of declaration,
// so moving a field here breaks the rows that set it. Fields with a default are left out where the
// default fits.
struct Row {
    // Becomes the test's name, so it is unique in the table and holds letters, digits and
    // underscores alone.
    std::string name;
    std::string output;
    // No value means that the file is not created at all, which is a judge error; an empty string
    // is an existing empty file, which is a valid answer without tokens.
    std::optional<std::string> answer;
    // Each element is one argument of the command line, so a tolerance takes two: the flag and its
    // value. They follow the arguments below.
    std::vector<std::string> flags = {};
    // The output from a pipe rather than a file.
    bool piped = false;
    // False leaves the directory readable but lets no file be created in it, for the row where the
    // verdict cannot be written down.
    bool feedback_writable = true;
    // The names are relative to the folder of the run, which keeps that folder's path out of the
    // expected messages. A row replaces the whole list to name a feedback directory that does not
    // exist.
    std::vector<std::string> arguments = {input_name, answer_name, feedback_name + "/"};
    // 42 accepts the output, 43 rejects it and 1 reports an error on the judge's side, such as an
    // unusable flag or a missing answer.
    int status = 0;
    // File names and their whole contents. The directory is compared as a whole, so an empty map
    // demands that the program leaves nothing in it.
    std::map<std::string, std::string> feedback = {};
    // Stays empty for both verdicts; the rows with status 1 are the ones that expect text on
    // standard error.
    std::string console = "";
    test_support::Language language = test_support::Language::russian;  // set by in_language
};

// GoogleTest finds this function by the type of its argument; without it a failed test would
// describe its row by a dump of the object's raw bytes.
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

// The table uses this path too: the row with the missing feedback directory expects a usage text
// with the program's file name, so an override of the path changes that text along with the run.
std::string validator_path() { return test_support::program_path("TOKENS_VALIDATOR_EXE", TOKENS_VALIDATOR_PATH); }

// The comments are the program's own texts beside bytes of the test files,
// given here in UTF-8 as judgemessage.txt holds them; the verdicts come from
// the report oracle.
const std::map<std::string, std::string> accepted = {
    {test_support::judge_message_name, test_support::feedback_file(test_support::texts::accepted, "")}};
std::map<std::string, std::string> wrong(const std::string& comment) {
    // feedback_file is given an empty comment and the real one is joined on here after a single
    // space. The comment is passed in Russian and goes through in_table_language, so callers write
    // each text once.
    return {{test_support::judge_message_name,
             test_support::feedback_file(test_support::texts::wrong_answer, "") + " " +
                 test_support::in_table_language(comment)}};
}
std::map<std::string, std::string> judge_error(const std::string& comment) {
    // A judge error goes to a file of its own name. As the whole directory is compared, these rows
    // also check that no judge message is left beside it.
    return {{test_support::judge_error_name,
             test_support::feedback_file(test_support::texts::checker_error, "") + " " +
                 test_support::in_table_language(comment)}};
}
// The console of a judge error: code page 866 in the table's C locale.
std::string error_console(const std::string& comment) {
    // The same comment is expected in two encodings: UTF-8 in the feedback file and code page 866
    // here. A row therefore passes one text to both judge_error and error_console.
    return test_support::console_line(test_support::texts::checker_error, test_support::cp866(comment));
}

// A judge error, in the feedback directory and on the console.
Row judge_error_row(std::string name, std::vector<std::string> flags, const std::string& comment) {
    // Output and answer are alike, so these rows would be accepted if the flags were usable;
    // status 1 can then come from nothing but the flags.
    return {.name = std::move(name),
            .output = "1\n",
            .answer = "1\n",
            .flags = std::move(flags),
            .status = 1,
            .feedback = judge_error(comment),
            .console = error_console(comment)};
}

std::string place(int token, int output_line, int answer_line) {
    return "лексема " + std::to_string(token) + " (строка " + std::to_string(output_line) + " вывода, строка " +
           std::to_string(answer_line) + " ответа): ";
}

// Two tokens of equal length that differ in their last byte alone, so the comparison has to reach
// byte 1000000 to tell them apart.
const std::string megabyte_token(1'000'000, 'x');
const std::string megabyte_token_other_end = std::string(999'999, 'x') + "y";
// Also 1000000 bytes long: two in front, 999997 zeros and the closing 1. The value exceeds 1 by
// far less than the tolerance, yet a reader that gave up on long numbers would not accept it.
const std::string megabyte_real = "1." + std::string(999'997, '0') + "1";
// Exactly 1 more than megabyte_real, and with as many digits. Used as the answer it brings a judge
// error, while megabyte_real against itself is accepted, so length alone does not decide.
const std::string megabyte_answer_real = "2." + std::string(999'997, '0') + "1";
// 60000 tokens on 20000 lines, alike in both: taken by the quick way.
std::string long_alike_stretch() {
    std::string lines;
    for (int i = 0; i < 20000; ++i) lines += "1 2 3\n";
    return lines;
}
const std::string alike = long_alike_stretch();
// Lines of "1 2 3" and one empty line, 1 MiB less 3 bytes: a token that
// follows crosses the edge of the first window after its third byte.
std::string up_to_a_window_edge() {
    std::string lines;
    // 174762 lines of 6 bytes are 1048572 bytes, and the empty line makes 1048573. Of a following
    // "abcdef" the bytes "abc" lie before the edge at 1048576 and "def" behind it, so the
    // difference in byte 5 is found in the second window.
    for (int i = 0; i < 174762; ++i) lines += "1 2 3\n";
    return lines + "\n";
}
const std::string before_edge = up_to_a_window_edge();
// A count of 0 gives an empty string. The row with sixteen digits uses it to put 160 further bytes
// behind its first token.
std::string repeated(const std::string& piece, int count) {
    std::string bytes;
    for (int i = 0; i < count; ++i) bytes += piece;
    return bytes;
}
// Reals on lines of their own over some windows, those of the answer with
// more digits, all within 1e-6 of the output's.
std::string many_reals(bool answer) {
    // Both files come from the same loop, and sign, whole part and first digits depend on i alone,
    // so line i of one always pairs with line i of the other. The argument changes nothing but the
    // digits added at the end.
    std::string lines;
    // At no less than 9 bytes a line this makes more than 2 MiB, and the longer lines of the
    // answer put its window edges at other tokens than the output's.
    for (int i = 0; i < 250000; ++i) {
        // The product must fit an int: the largest, 249999 * 7919 = 1979742081, stays below
        // 2147483647. A much longer loop would need a wider type.
        int value = (i * 7919) % 1000000;
        // Every third number is negative, beginning with "-0.100000" at i = 0, whose whole part is
        // a zero with a sign.
        if (i % 3 == 0) lines += '-';
        // Adding 100000 gives at least six digits after the point, which the bound on the
        // difference rests on. For i = 1 the value is 7919 and the line "919.107919".
        lines += std::to_string(value % 1000) + "." + std::to_string(100000 + value);
        // With six digits before them, "999" adds 0.999e-6, just inside 1e-6, and "000001" adds
        // 1e-12. So i = 2 pairs 838.115838 with 838.115838999 and i = 1 pairs 919.107919 with
        // 919.107919000001.
        if (answer) lines += i % 2 == 0 ? "999" : "000001";
        lines += '\n';
    }
    return lines;
}
const std::string output_reals = many_reals(false);
const std::string answer_reals = many_reals(true);
// Accepts a difference within either bound, the absolute or the one relative to the answer.
// 1000000.9 against 1e6 is 0.9 off and passes as the relative bound is 1; 1.5 against 1.500002 is
// 2e-6 off and fails, as the larger bound is 1.500002e-6.
const std::vector<std::string> tolerance_6 = {"float_tolerance", "1e-6"};
// The same bound whatever the size of the answer: 1.000001 against 1 lies on it and passes, one
// more digit far behind fails.
const std::vector<std::string> absolute_6 = {"float_absolute_tolerance", "1e-6"};
// The bound grows with the answer: for 200 it is 2e-4, so 200.0002 passes and 200.00021 does not.
// For an answer of 0 it is 0, and even 1e-300 is rejected.
const std::vector<std::string> relative_6 = {"float_relative_tolerance", "1e-6"};

// A function, so each call builds the comments anew through in_table_language. In them a
// difference is given as a byte counted from 1, not as a character: "ЖУК" and "жук" share the
// first byte of their first letter and differ in byte 2. A quoted token is cut to its first 32
// bytes with "..." behind, and control bytes, high bytes that are not text and the backslash
// appear as \xNN.
std::vector<Row> rows() {
    // Two habits of the literals below matter. Bytes with a zero among them need std::string with
    // a length, since a plain literal would end at the zero. A hexadecimal escape takes in every
    // hexadecimal digit after it, so "\x1a" followed by a digit is split into two literals. A new
    // row sets status, feedback and, for a judge error, console together, as all three are
    // compared.
    return {
        // Tokens and whitespace, without flags.
        {.name = "every_whitespace_kind_between_tokens", .output = "\v a\f\fb\t\r\nc\r", .answer = "a b\nc\n",
         .status = 42, .feedback = accepted},
        {.name = "letters_in_either_case", .output = "HeLLo wORLD", .answer = "hello World", .status = 42,
         .feedback = accepted},
        // Letters of either case eight bytes at a time, and the bytes next to
        // them that are no letters: '@' and '[' differ from '`' and '{' by the
        // case bit alone, and so do 0xC1 and 0xE1. Each stands eight bytes or
        // more before its token's end, where the words are compared.
        {.name = "every_letter_in_either_case_in_long_tokens",
         .output = "@ABCDEFGHIJKLMNOPQRSTUVWXYZ[01234567 abcdefghijklmnopqrstuvwxyz01234567\n",
         .answer = "@abcdefghijklmnopqrstuvwxyz[01234567\nABCDEFGHIJKLMNOPQRSTUVWXYZ01234567 ", .status = 42,
         .feedback = accepted},
        // Every letter of either case a byte at a time: tokens that differ
        // only at their end are compared byte by byte from their start.
        {.name = "every_letter_in_either_case_before_a_difference",
         .output = "@ABCDEFGHIJKLMNOPQRSTUVWXYZ[`abcdefghijklmnopqrstuvwxyz{!",
         .answer = "@abcdefghijklmnopqrstuvwxyz[`ABCDEFGHIJKLMNOPQRSTUVWXYZ{?", .status = 43,
         .feedback = wrong(place(1, 1, 1) + "\"@ABCDEFGHIJKLMNOPQRSTUVWXYZ[`abc...\" вместо "
                                            "\"@abcdefghijklmnopqrstuvwxyz[`ABC...\", различие в байте 57")},
        {.name = "bracket_is_no_letter_in_a_long_token", .output = "abcdefgh[ijklmnop q", .answer = "ABCDEFGH{IJKLMNOP q",
         .status = 43,
         .feedback = wrong(place(1, 1, 1) + "\"abcdefgh[ijklmnop\" вместо \"ABCDEFGH{IJKLMNOP\", различие в байте 9")},
        {.name = "at_sign_is_no_letter_in_a_long_token", .output = "x abcdefg@01234567\n",
         .answer = "x\nABCDEFG`01234567 ",
         .status = 43,
         .feedback = wrong(place(2, 1, 2) + "\"abcdefg@01234567\" вместо \"ABCDEFG`01234567\", различие в байте 8")},
        {.name = "high_bytes_are_no_letters_in_a_long_token", .output = "abcdefgh\xc1\xc1xxxxxx z",
         .answer = "abcdefgh\xe1\xe1xxxxxx z", .status = 43,
         .feedback = wrong(place(1, 1, 1) + "\"abcdefgh\\xC1\\xC1xxxxxx\" вместо \"abcdefgh\\xE1\\xE1xxxxxx\", "
                                            "различие в байте 9")},
        // A token that ends inside a word of eight bytes: its last byte, and
        // whether the output's ends there too.
        {.name = "last_byte_of_a_token_inside_a_word", .output = "abcdefghiX 0123456789\n",
         .answer = "ABCDEFGHIY 0123456789\n", .status = 43,
         .feedback = wrong(place(1, 1, 1) + "\"abcdefghiX\" вместо \"ABCDEFGHIY\", различие в байте 10")},
        {.name = "output_token_longer_inside_a_word", .output = "abcdefghijk 0123456789\n",
         .answer = "abcdefghij 0123456789\n", .status = 43,
         .feedback = wrong(place(1, 1, 1) + "\"abcdefghijk\" вместо \"abcdefghij\", различие в байте 11")},
        {.name = "no_case_beyond_ascii", .output = "ЖУК", .answer = "жук", .status = 43,
         .feedback = wrong(place(1, 1, 1) + "\"ЖУК\" вместо \"жук\", различие в байте 2")},
        {.name = "differing_token_on_later_lines", .output = "a\nb\nc d\n", .answer = "a\n\nb\n\nc e\n",
         .status = 43, .feedback = wrong(place(4, 3, 5) + "\"d\" вместо \"e\", различие в байте 1")},
        {.name = "control_bytes_escaped_in_heads", .output = "a\x01z", .answer = "a\x7fz", .status = 43,
         .feedback = wrong(place(1, 1, 1) + "\"a\\x01z\" вместо \"a\\x7Fz\", различие в байте 2")},
        {.name = "backslash_escaped_in_heads", .output = "a\\x00b", .answer = std::string("a\0b", 3), .status = 43,
         .feedback = wrong(place(1, 1, 1) + "\"a\\x5Cx00b\" вместо \"a\\x00b\", различие в байте 2")},
        {.name = "token_a_prefix_of_the_answers", .output = "abc", .answer = "abcd", .status = 43,
         .feedback = wrong(place(1, 1, 1) + "\"abc\" вместо \"abcd\", различие в байте 4")},
        {.name = "missing_token", .output = "a\n", .answer = "a\nb\n", .status = 43,
         .feedback = wrong(place(2, 2, 2) + "конец вывода вместо \"b\"")},
        {.name = "one_token_too_many", .output = "a b", .answer = "a\n", .status = 43,
         .feedback = wrong(place(2, 1, 2) + "\"b\" вместо конца ответа")},
        {.name = "both_empty", .output = "", .answer = "", .status = 42, .feedback = accepted},
        {.name = "empty_output", .output = "", .answer = " \n", .status = 42, .feedback = accepted},
        {.name = "empty_output_against_a_token", .output = "", .answer = "7\n", .status = 43,
         .feedback = wrong(place(1, 1, 1) + "конец вывода вместо \"7\"")},
        {.name = "empty_answer_against_a_token", .output = "\n\n7", .answer = "", .status = 43,
         .feedback = wrong(place(1, 3, 1) + "\"7\" вместо конца ответа")},
        {.name = "from_a_pipe", .output = "1 2 3\n", .answer = "1 2 3", .piped = true, .status = 42,
         .feedback = accepted},
        // A byte 26 is a byte like any other, but for a single one that
        // closes a file, as files written under DOS were closed.
        {.name = "byte_26_amid_the_output_is_a_byte_of_it", .output = "1 2\x1a 3", .answer = "1 2\n", .status = 43,
         .feedback = wrong(place(2, 1, 1) + "\"2\\x1A\" вместо \"2\", различие в байте 2")},
        {.name = "byte_26_within_a_token_is_a_byte_of_it", .output = "12\x1a" "3", .answer = "123", .piped = true,
         .status = 43, .feedback = wrong(place(1, 1, 1) + "\"12\\x1A3\" вместо \"123\", различие в байте 3")},
        {.name = "byte_26_before_more_of_the_token", .output = "1\x1a" "2\n", .answer = "1", .status = 43,
         .feedback = wrong(place(1, 1, 1) + "\"1\\x1A2\" вместо \"1\", различие в байте 2")},
        {.name = "byte_26_amid_the_answer_is_a_byte_of_it", .output = "1", .answer = "1\x1a 2", .status = 43,
         .feedback = wrong(place(1, 1, 1) + "\"1\" вместо \"1\\x1A\", различие в байте 2")},
        {.name = "byte_26_closing_the_output_ends_it", .output = "1 2\r\n\x1a", .answer = "1 2\n", .status = 42,
         .feedback = accepted},
        {.name = "byte_26_closing_the_output_ends_its_token", .output = "1 2\x1a", .answer = "1 2", .piped = true,
         .status = 42, .feedback = accepted},
        {.name = "byte_26_closing_the_answer_ends_it", .output = "1 2\n", .answer = "1 2\x1a", .status = 42,
         .feedback = accepted},
        {.name = "two_bytes_26_closing_the_output", .output = "1\x1a\x1a", .answer = "1", .status = 43,
         .feedback = wrong(place(1, 1, 1) + "\"1\\x1A\" вместо \"1\", различие в байте 2")},
        {.name = "megabyte_tokens_alike", .output = megabyte_token + " " + megabyte_token,
         .answer = megabyte_token + "\n" + megabyte_token, .status = 42, .feedback = accepted},
        {.name = "megabyte_tokens_differing_in_the_last_byte", .output = megabyte_token_other_end,
         .answer = megabyte_token, .status = 43,
         .feedback = wrong(place(1, 1, 1) + "\"" + std::string(32, 'x') + "...\" вместо \"" + std::string(32, 'x') +
                           "...\", различие в байте 1000000")},

        {.name = "difference_after_a_long_alike_stretch", .output = alike + "4 x", .answer = alike + "5 x",
         .status = 43, .feedback = wrong(place(60001, 20001, 20001) + "\"4\" вместо \"5\", различие в байте 1")},
        {.name = "long_alike_stretch_and_case", .output = alike + "ABC", .answer = alike + "abc", .status = 42,
         .feedback = accepted},
        {.name = "long_alike_stretch_and_a_shorter_answer", .output = alike + "7", .answer = alike, .status = 43,
         .feedback = wrong(place(60001, 20001, 20001) + "\"7\" вместо конца ответа")},

        {.name = "difference_in_a_token_across_a_window_edge", .output = before_edge + "abcdef 1",
         .answer = before_edge + "abcdxf 1", .status = 43,
         .feedback = wrong(place(524287, 174764, 174764) + "\"abcdef\" вместо \"abcdxf\", различие в байте 5")},
        {.name = "difference_in_a_token_across_a_window_edge_piped", .output = before_edge + "abcdef 1",
         .answer = before_edge + "abcdxf 1", .piped = true, .status = 43,
         .feedback = wrong(place(524287, 174764, 174764) + "\"abcdef\" вместо \"abcdxf\", различие в байте 5")},
        {.name = "zero_bytes_within_long_alike_stretches", .output = alike + std::string("a\0b \0 ", 6) + alike + "7",
         .answer = alike + std::string("a\0b \0 ", 6) + alike + "8", .status = 43,
         .feedback = wrong(place(120003, 40001, 40001) + "\"7\" вместо \"8\", различие в байте 1")},
        {.name = "byte_26_after_a_long_alike_stretch_alike_in_both", .output = alike + "1\x1a 2",
         .answer = alike + "1\x1a 3", .status = 43,
         .feedback = wrong(place(60002, 20001, 20001) + "\"2\" вместо \"3\", различие в байте 1")},
        {.name = "byte_26_after_a_long_alike_stretch_in_the_output_alone", .output = alike + "1\x1a 2",
         .answer = alike + "1 2", .status = 43,
         .feedback = wrong(place(60001, 20001, 20001) + "\"1\\x1A\" вместо \"1\", различие в байте 2")},
        {.name = "byte_26_closing_both_after_a_long_alike_stretch", .output = alike + "1 2\x1a",
         .answer = alike + "1 2\x1a", .status = 42, .feedback = accepted},

        // case_sensitive.
        {.name = "case_sensitive_letters", .output = "Hello", .answer = "hello", .flags = {"case_sensitive"},
         .status = 43, .feedback = wrong(place(1, 1, 1) + "\"Hello\" вместо \"hello\", различие в байте 1")},
        {.name = "case_sensitive_alike", .output = "Hello\n", .answer = "Hello", .flags = {"case_sensitive"},
         .status = 42, .feedback = accepted},

        // space_change_sensitive: every whitespace byte, leading and trailing too.
        {.name = "space_change_sensitive_alike", .output = " a\t b\r\n", .answer = " a\t b\r\n",
         .flags = {"space_change_sensitive"}, .status = 42, .feedback = accepted},
        {.name = "space_change_sensitive_two_blanks_for_one", .output = "a  b\n", .answer = "a b\n",
         .flags = {"space_change_sensitive"}, .status = 43,
         .feedback = wrong("пробелы после лексемы 1 (строка 1 вывода, строка 1 ответа): \"  \" вместо \" \", "
                           "различие в байте 2")},
        {.name = "space_change_sensitive_leading", .output = " a", .answer = "a",
         .flags = {"space_change_sensitive"}, .status = 43,
         .feedback = wrong("пробелы в начале (строка 1 вывода, строка 1 ответа): \" \" вместо \"\", различие в "
                           "байте 1")},
        {.name = "space_change_sensitive_trailing_line_end", .output = "a\nb", .answer = "a\nb\r\n",
         .flags = {"space_change_sensitive"}, .status = 43,
         .feedback = wrong("пробелы после лексемы 2 (строка 2 вывода, строка 2 ответа): \"\" вместо \"\\x0D\\x0A\", "
                           "различие в байте 1")},
        {.name = "space_change_sensitive_lf_for_crlf", .output = "a\nb", .answer = "a\r\nb",
         .flags = {"space_change_sensitive"}, .status = 43,
         .feedback = wrong("пробелы после лексемы 1 (строка 1 вывода, строка 1 ответа): \"\\x0A\" вместо "
                           "\"\\x0D\\x0A\", различие в байте 1")},
        {.name = "space_change_sensitive_after_a_long_alike_stretch", .output = alike + "a  b", .answer = alike + "a b",
         .flags = {"space_change_sensitive"}, .status = 43,
         .feedback = wrong("пробелы после лексемы 60001 (строка 20001 вывода, строка 20001 ответа): \"  \" вместо "
                           "\" \", различие в байте 2")},
        {.name = "space_change_sensitive_with_case_sensitive", .output = "A b", .answer = "a b",
         .flags = {"space_change_sensitive", "case_sensitive"}, .status = 43,
         .feedback = wrong(place(1, 1, 1) + "\"A\" вместо \"a\", различие в байте 1")},

        // Reals under a tolerance, decided on the decimals as written.
        {.name = "absolute_on_the_bound", .output = "1.000001 0.999999", .answer = "1 1", .flags = absolute_6,
         .status = 42, .feedback = accepted},
        {.name = "absolute_past_the_bound", .output = "1.0000010000000000000001", .answer = "1",
         .flags = absolute_6, .status = 43,
         .feedback = wrong(place(1, 1, 1) + "\"1.0000010000000000000001\" вместо \"1\", разность "
                                            "1.00000000000...e-6 больше допуска 1e-6")},
        {.name = "relative_on_the_bound", .output = "200.0002 -199.9998", .answer = "200 -200", .flags = relative_6,
         .status = 42, .feedback = accepted},
        {.name = "relative_past_the_bound", .output = "200.00021", .answer = "2e2", .flags = relative_6,
         .status = 43,
         .feedback = wrong(place(1, 1, 1) + "\"200.00021\" вместо \"2e2\", разность 2.1e-4 больше допуска 1e-6 "
                                          "(для этого ответа 2e-4)")},
        {.name = "relative_against_an_answer_of_0", .output = "0.0 -0 1e-300", .answer = "0 0 0",
         .flags = relative_6, .status = 43,
         .feedback = wrong(place(3, 1, 1) + "\"1e-300\" вместо \"0\", разность 1e-300 больше допуска 1e-6 "
                                          "(для этого ответа 0)")},
        // Sixteen digits and no point, then more than a window's bytes.
        {.name = "sixteen_digits_without_a_point", .output = "1234567890123456" + repeated(" 1.5", 40),
         .answer = "1234567890123457" + repeated(" 1.5", 40), .flags = {"float_absolute_tolerance", "0.5"},
         .status = 43,
         .feedback = wrong(place(1, 1, 1) +
                           "\"1234567890123456\" вместо \"1234567890123457\", разность 1 больше допуска 5e-1")},
        {.name = "tolerance_both_ways", .output = "1.000001 1000000.9", .answer = "1 1e6", .flags = tolerance_6,
         .status = 42, .feedback = accepted},
        {.name = "absolute_and_relative_the_larger_bound", .output = "1000000.9 0.0011", .answer = "1e6 0",
         .flags = {"float_absolute_tolerance", "1e-3", "float_relative_tolerance", "1e-6"}, .status = 43,
         .feedback = wrong(place(2, 1, 1) + "\"0.0011\" вместо \"0\", разность 1.1e-3 больше допуска 1e-3 и 1e-6 "
                                          "(для этого ответа 1e-3)")},
        {.name = "exponents_and_forms_of_one_value", .output = "1E3 .5 +2 3. -0 0.1e1",
         .answer = "1000.0 0.50 2 3 0 1", .flags = {"float_tolerance", "0"}, .status = 42, .feedback = accepted},
        {.name = "reals_with_more_digits_over_windows", .output = output_reals + "1.5\n",
         .answer = answer_reals + "1.500002\n", .flags = tolerance_6, .status = 43,
         .feedback = wrong(place(250001, 250001, 250001) +
                           "\"1.5\" вместо \"1.500002\", разность 2e-6 больше допуска 1e-6 "
                           "(для этого ответа 1.500002e-6)")},
        {.name = "reals_with_more_digits_over_windows_piped", .output = output_reals + "1.5\n",
         .answer = answer_reals + "1.500002\n", .flags = tolerance_6, .piped = true, .status = 43,
         .feedback = wrong(place(250001, 250001, 250001) +
                           "\"1.5\" вместо \"1.500002\", разность 2e-6 больше допуска 1e-6 "
                           "(для этого ответа 1.500002e-6)")},
        {.name = "reals_one_past_the_bound_among_many", .output = output_reals + "0.999999 1.000001 0.9999989\n",
         .answer = answer_reals + "1 1 1\n", .flags = absolute_6, .status = 43,
         .feedback = wrong(place(250003, 250001, 250001) +
                           "\"0.9999989\" вместо \"1\", разность 1.1e-6 больше допуска 1e-6")},
        {.name = "minus_zero_as_text_without_a_tolerance", .output = "-0", .answer = "0", .status = 43,
         .feedback = wrong(place(1, 1, 1) + "\"-0\" вместо \"0\", различие в байте 1")},
        {.name = "reals_as_text_without_a_tolerance", .output = "1.0", .answer = "1", .status = 43,
         .feedback = wrong(place(1, 1, 1) + "\"1.0\" вместо \"1\", различие в байте 2")},
        {.name = "output_not_a_real_where_the_answer_is", .output = "nan", .answer = "1.5", .flags = tolerance_6,
         .status = 43, .feedback = wrong(place(1, 1, 1) + "\"nan\" вместо \"1.5\", ожидалось вещественное число")},
        {.name = "hexadecimal_output_is_no_real", .output = "0x1", .answer = "1", .flags = tolerance_6,
         .status = 43, .feedback = wrong(place(1, 1, 1) + "\"0x1\" вместо \"1\", ожидалось вещественное число")},
        {.name = "answer_not_a_real_compared_as_text", .output = "INF 1e", .answer = "inf 1e", .flags = tolerance_6,
         .status = 42, .feedback = accepted},
        {.name = "answer_not_a_real_differing", .output = "1.5", .answer = "1.5x", .flags = tolerance_6,
         .status = 43, .feedback = wrong(place(1, 1, 1) + "\"1.5\" вместо \"1.5x\", различие в байте 4")},
        {.name = "huge_exponent_in_the_output", .output = "1e999999999999999999999", .answer = "1",
         .flags = tolerance_6, .status = 43,
         .feedback = wrong(place(1, 1, 1) + "\"1e999999999999999999999\" вместо \"1\", разность больше допуска "
                                            "1e-6")},
        {.name = "answer_exponent_at_its_limit_on_both_sides",
         .output = "1.0e1000000000000000000 1.0e-1000000000000000000",
         .answer = "1e1000000000000000000 1e-1000000000000000000", .flags = relative_6, .status = 42,
         .feedback = accepted},
        {.name = "answer_exponent_past_its_limit", .output = "1.0e1000000000000000001",
         .answer = "1e1000000000000000001", .flags = relative_6, .status = 1,
         .feedback = judge_error(place(1, 1, 1) + "слишком длинное число (answer.txt)"),
         .console = error_console(place(1, 1, 1) + "слишком длинное число (answer.txt)")},
        {.name = "megabyte_real_in_the_output", .output = megabyte_real, .answer = "1", .flags = tolerance_6,
         .status = 42, .feedback = accepted},
        {.name = "megabyte_real_in_both_alike", .output = megabyte_real, .answer = megabyte_real,
         .flags = tolerance_6, .status = 42, .feedback = accepted},
        // The exact interval of an answer of a million digits is beyond what
        // is computed with: the judge is told, never a guess.
        {.name = "megabyte_real_in_the_answer_differing", .output = megabyte_real,
         .answer = megabyte_answer_real, .flags = tolerance_6, .status = 1,
         .feedback = judge_error(place(1, 1, 1) + "слишком длинное число (answer.txt)"),
         .console = error_console(place(1, 1, 1) + "слишком длинное число (answer.txt)")},

        // The flags: every one that cannot be used is a judge error naming it.
        judge_error_row("unknown_flag", {"case_sensitive", "float_tolerence", "1e-6"}, "Неизвестный флаг float_tolerence"),
        judge_error_row("tolerance_without_value", {"float_absolute_tolerance"},
                        "Нет значения флага float_absolute_tolerance"),
        judge_error_row("tolerance_malformed", {"float_relative_tolerance", "1e-6x"},
                        "Неверное значение флага float_relative_tolerance"),
        judge_error_row("tolerance_negative", {"float_tolerance", "-1e-6"}, "Неверное значение флага float_tolerance"),
        judge_error_row("tolerance_twice", {"float_absolute_tolerance", "1", "float_absolute_tolerance", "2"},
                        "Флаг задан дважды: float_absolute_tolerance"),
        judge_error_row("float_tolerance_beside_another", {"float_tolerance", "1", "float_relative_tolerance", "2"},
                        "Флаг float_tolerance задан вместе с флагом float_relative_tolerance"),
        // A flag after a tolerance flag is its value, whatever it says; an
        // unknown flag is named before any fault of a tolerance.
        judge_error_row("unknown_flag_after_a_malformed_tolerance", {"float_tolerance", "x", "no_such_flag"},
                        "Неизвестный флаг no_such_flag"),
        judge_error_row("tolerance_flag_as_the_value_of_another",
                        {"float_absolute_tolerance", "float_relative_tolerance", "1"}, "Неизвестный флаг 1"),
        judge_error_row("malformed_tolerance_named_before_it_is_given_twice",
                        {"float_tolerance", "x", "float_tolerance", "1"}, "Неверное значение флага float_tolerance"),

        // The answer and the feedback directory.
        {.name = "missing_answer", .output = "", .answer = std::nullopt, .status = 1,
         .feedback = judge_error("Отсутствует файл answer.txt"),
         .console = error_console("Отсутствует файл answer.txt")},
        {.name = "feedback_directory_missing", .output = "1", .answer = "1",
         .arguments = {input_name, answer_name, "nowhere/"}, .status = 1,
         .console = test_support::console_line(
             test_support::texts::checker_error,
             test_support::validator_usage(fs::path(validator_path()).filename().string()))},
        {.name = "judge_message_that_cannot_be_written", .output = "1", .answer = "1", .feedback_writable = false,
         .status = 1,
         .console = error_console("Невозможно создать файл с результатом проверки " + feedback_name +
                                  "/judgemessage.txt")},
    };
}

void judge_file(const fs::path& path, const std::string& bytes) {
    // ASSERT_TRUE may stand only in a function that returns void, and on failure it leaves this
    // function, not the test that called it; the test is marked as failed all the same. The path
    // is added to the message to tell the three files apart.
    ASSERT_TRUE(test_support::write_judge_file(path, bytes)) << path;
}

class TokensRun : public ::testing::TestWithParam<Row> {};

TEST_P(TokensRun, GivesExactReport) {
    const Row& row = GetParam();
    test_support::Folder folder;
    // The comparison needs no input, but the command line names the file, so an empty one is there
    // in every row.
    judge_file(folder / input_name, "");
    if (row.answer) judge_file(folder / answer_name, *row.answer);
    // Written for the piped rows too, which then send the same bytes themselves and do not name
    // this file.
    judge_file(folder / output_name, row.output);
    fs::create_directory(folder / feedback_name);
    // Reading and entering are granted to the owner and to others, because the program runs as the
    // tester, who owns the directory, or, when the table runs as root, as a user who does not.
    const fs::perms read_and_enter = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                     fs::perms::others_exec;
    // Set explicitly, since the mode of a newly created directory depends on the umask. With
    // everything allowed, an unprivileged user can create the judge message in a directory that
    // belongs to root.
    fs::permissions(folder / feedback_name, row.feedback_writable ? fs::perms::all : read_and_enter);

    std::vector<std::string> arguments = row.arguments;
    // The flags go last, after the feedback directory, where the program looks for them.
    arguments.insert(arguments.end(), row.flags.begin(), row.flags.end());
    // The arguments are relative names, so the run is given the folder in which the files were
    // just written.
    test_support::RunOptions options{.arguments = arguments, .folder = folder.path()};
    options.program = validator_path();
    // Root is not held back by permission bits: without this the row with the unwritable directory
    // would see the file created when the table runs as root.
    options.unprivileged = true;
    if (row.piped) {
        // The field input has two meanings: the bytes themselves for a pipe, and the path of a
        // file otherwise. Reading differs between the two, for a pipe may deliver its bytes in
        // pieces of any size, while the expected report is the same.
        options.input_from = test_support::InputFrom::pipe;
        options.input = row.output;
    } else {
        options.input_from = test_support::InputFrom::file;
        options.input = (folder / output_name).string();
    }
    // The object has a name so that it lives to the end of the test and covers the run and the
    // comparisons; an unnamed one would be gone at the end of its own statement.
    const test_support::InLanguage language_of_row(row.language);
    // Puts the row's language into the environment of the program, or into the variables to be
    // removed from it, so it has to come before the run.
    test_support::ask_for_language(row.language, options.environment, options.unset);
    const test_support::RunResult run = test_support::run_checker(options);

    // These checks are EXPECT and not ASSERT, so one failed row shows its exit status, files and
    // console together, which usually tells more than the first difference alone.
    EXPECT_EQ(test_support::exit_status(row.status), run.status()) << "exit status";
    // Expected and actual files are each turned into one text first, so a missing file, an extra
    // one and a changed byte all show up in the same comparison.
    EXPECT_PRED_FORMAT2(same_bytes, test_support::folder_contents(row.feedback),
                        test_support::folder_contents(folder / feedback_name))
        << "files in the feedback directory";
    // Compared as raw bytes, with the Russian texts in code page 866, so the output of a failure
    // here is not UTF-8 as that of the feedback files is.
    EXPECT_PRED_FORMAT2(same_bytes, row.console, run.standard_error) << "standard error (the console)";
    EXPECT_PRED_FORMAT2(same_bytes, "", run.standard_output) << "standard output";
}

// Every row in both languages: the same verdict, exit status and files, the
// texts of each language in their place.
INSTANTIATE_IN_BOTH_LANGUAGES(Table, TokensRun, rows, [](const auto& info) { return info.param.name; });

}  // namespace
