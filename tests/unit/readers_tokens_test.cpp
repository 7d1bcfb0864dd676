// The readers of tokens, lines and the layout (runtime/readers/tokens.cpp).
#include "readers_table.h"

namespace {

using namespace readers_table;
using namespace test_support::texts;
using test_support::bytes_of;
using test_support::cp866;
using test_support::named;
using test_support::twin;

// ---- Tokens and lines ----

TEST_F(ReadersTest, SameTokenAndLine) {
    // The same million bytes serve as an equal pair and, with r or s added, as a pair that differs
    // only at byte 1000001.
    const std::string big(1000000, 'q');
    // Exactly the 32 bytes that a message quotes, so a byte added to it is the first one past the
    // heads.
    const std::string q32(32, 'q');
    const std::string q40(40, 'q');
    // Two heads cut after 32 bytes, and where they first differ.
    auto long_pair = [](const std::string& output, const std::string& answer, const std::string& at) {
        // Both quoted heads end in "..." and may read alike, so `at` alone tells where the tokens
        // part. It counts from 1: 32 alike bytes and then r against s give "33".
        return "t: \"" + output + "...\"" + instead + "\"" + answer + "...\"" + first_difference + at;
    };
    // `status` is the exit code to expect: 0 means that the comparison returns, 1 is a wrong
    // answer, 2 a presentation error and 5 a checker error. `lines` picks the comparison by line,
    // where blanks count, over the one by token, which skips the blanks before it.
    struct Row { const char* name; std::string output; std::string answer; bool lines; int status; std::string message; };
    const Row rows[] = {
        {"million_bytes_equal", big + "\n", " " + big, false, 0, ""},
        {"byte_26_inside_ends_it", "ab\x1a" "cd", "ab", false, 0, ""},
        {"crlf_and_lf_lines", "a b\r\nz", "a b\nz", true, 0, ""},
        {"prefix", "abc", "abcd", false, 1, "t: \"abc\"" + instead + "\"abcd\"" + first_difference + "4"},
        {"control_bytes", std::string("a\0", 2), "a\x01", false, 1,
         "t: \"a\\x00\"" + instead + "\"a\\x01\"" + first_difference + "2"},
        {"backslash_escaped_as_other_bytes", "a\\x00b", std::string("a\0b", 3), false, 1,
         "t: \"a\\x5Cx00b\"" + instead + "\"a\\x00b\"" + first_difference + "2"},
        {"far_in_a_million", big + "r", big + "s", false, 1,
         "t: \"" + big.substr(0, 32) + "...\"" + instead + "\"" + big.substr(0, 32) + "...\"" + first_difference +
             "1000001"},
        {"blank_in_a_line", "a b ", "a b", true, 1, "t: \"a b \"" + instead + "\"a b\"" + first_difference + "4"},
        // Past the heads, alike bytes are taken a span at a time: the place
        // of the first difference is still counted byte by byte, at the
        // heads' end, across a 0 and across the end of a stream's first read
        // (4096 bytes), and a 26 still ends a token.
        {"first_difference_just_past_the_heads", q32 + "r", q32 + "s", false, 1, long_pair(q32, q32, "33")},
        {"first_difference_after_a_zero_past_the_heads", q40 + std::string("\0ab", 3), q40 + std::string("\0ac", 3),
         false, 1, long_pair(q32, q32, "43")},
        {"byte_26_past_the_heads_ends_the_output", q40 + "\x1a" "qq", q40, false, 0, ""},
        {"first_difference_past_the_heads_of_a_line", q40 + " b\nz", q40 + " c\nz", true, 1, long_pair(q32, q32, "42")},
        {"first_difference_at_the_first_reads_end", std::string(4095, 'q') + "r", std::string(4095, 'q') + "s", false, 1,
         long_pair(q32, q32, "4096")},
        {"first_difference_past_the_first_reads_end", std::string(4096, 'q') + "r", std::string(4096, 'q') + "s", false,
         1, long_pair(q32, q32, "4097")},
        {"output_missing", "\n", "x", false, 2, "t: " + expected_token + instead + end_of_file},
        {"answer_missing", "x", " \r\n", false, 5, "t: " + expected_token + instead + end_of_file},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestStream output;
        TestStream answer;
        stream_of(output, row.output, role_output);
        stream_of(answer, row.answer, role_answer);
        auto compare = [&] {
            if (row.lines) {
                expect_same_line(output, answer, "t");
            } else {
                expect_same_token(output, answer, "t");
            }
        };
        // A comparison that succeeds runs in this process, so its streams can be looked at
        // afterwards. One that fails ends its process, so it has to run inside EXPECT_EXIT, which
        // gives it a child process.
        if (row.status == 0) {
            compare();
            if (row.lines) {
                // A row of lines that succeeds must begin the output's next line with z. Seeing it
                // here shows that the whole line end was taken, both bytes of a CR LF included.
                EXPECT_EQ(output.current(), 'z');
            }
        } else {
            // Only the checker error carries a file name after its message: there the answer lacks
            // the token, and the report has to say which file is at fault.
            std::string text = row.status == 5   ? console(checker_error, named(row.message, last_name))
                               : row.status == 1 ? console(wrong_answer, row.message)
                                                 : console(presentation_error, row.message);
            // `Eq` holds everything the child wrote to stderr against the text, byte for byte, so
            // a stray byte before or after the message fails the row too.
            EXPECT_EXIT(compare(), ::testing::ExitedWithCode(row.status), ::testing::Eq(text));
        }
        output.close();
        answer.close();
    }
}

TEST_F(ReadersTest, TokenAndLineIntoALongText) {
    static LongText text;
    TestStream s;
    // The two leading blanks do not count towards the length: the first token is exactly as long
    // as the capacity and must still fit.
    stream_of(s, "  " + std::string(LongText::capacity, 'w') + " next\r\nline two\n", role_answer);
    read_token(s, "w", text);
    EXPECT_EQ(text.length, LongText::capacity);
    // The short token goes into the text that has just held 65536 bytes, so this also shows that a
    // read replaces the earlier contents and length.
    read_token(s, "w", text);
    EXPECT_TRUE(text == "next");
    // Reading "next" leaves the stream before its CR LF. This call takes the empty rest of that
    // line, and only the call after it reaches "line two".
    read_line(s, "w", text);
    EXPECT_TRUE(text == "");
    read_line(s, "w", text);
    EXPECT_TRUE(text == "line two");
    s.close();
    for (StreamRole role : {role_output, role_answer}) {
        // One byte over the capacity, with no blank or line end after it: the length alone must
        // bring the refusal.
        stream_of(s, std::string(LongText::capacity + 1, 'w'), role);
        // The bound is written out as 65536, not made from LongText::capacity, so a change of the
        // capacity has to be made here as well. The status given is the one for the contestant's
        // output; `failure_of` also takes the role, and what to expect comes from its result.
        Failure expected = failure_of(2, "w: " + cp866("лексема длиннее ") + "65536" + cp866(" байт") + ": \"" +
                                             std::string(32, 'w') + "...\"", role, last_name);
        EXPECT_EXIT(read_token(s, "w", text), ::testing::ExitedWithCode(expected.status), ::testing::Eq(expected.text));
        s.close();
    }
}

TEST_F(ReadersTest, TokenAndLineIntoTheJurysStorage) {
    const std::string too_long_token = "w: " + cp866("лексема длиннее ") + "3" + cp866(" байт") + ": ";
    const std::string too_long_line = "w: " + cp866("строка длиннее ") + "3" + cp866(" байт") + ": ";
    // An empty `message` marks a row whose read succeeds. An empty `taken` cannot do so, because
    // an empty line is read successfully as no bytes.
    struct Row { const char* name; std::string bytes; bool line; std::string taken; std::string message; };
    const Row rows[] = {
        {"token_at_the_bound", " abc def", false, "abc", ""},
        {"line_at_the_bound", "a c\r\nz", true, "a c", ""},
        {"empty_line", "\nz", true, "", ""},
        {"token_past_the_bound", "abcd e", false, "", too_long_token + "\"abcd\""},
        {"line_past_the_bound", "ab d\n", true, "", too_long_line + "\"ab d\""},
        {"token_missing", " \n", false, "", "w: " + expected_token + instead + end_of_file},
    };
    for (const Row& row : rows) {
        for (StreamRole role : {role_output, role_answer}) {
            SCOPED_TRACE(row.name);
            TestStream s;
            stream_of(s, row.bytes, role);
            // A guard byte after the bound, which nothing may write.
            unsigned char into[4] = {0, 0, 0, '!'};
            // The bound passed is 3 although the array has 4 bytes; the fourth is the guard.
            auto read = [&] { return row.line ? read_line(s, "w", into, 3) : read_token(s, "w", into, 3); };
            if (row.message.empty()) {
                std::int64_t length = read();
                // The returned length is the only mark of where the text ends: "abc" fills all 3
                // bytes, which leaves no room for a closing 0.
                EXPECT_EQ(std::string(reinterpret_cast<char*>(into), static_cast<std::size_t>(length)), row.taken);
                if (row.line) {
                    // A line is read together with its end, so the stream is already at the next
                    // line's z. The rows of tokens have no such byte to look for.
                    EXPECT_EQ(s.current(), 'z');
                }
            } else {
                Failure expected = failure_of(2, row.message, role, last_name);
                EXPECT_EXIT(read(), ::testing::ExitedWithCode(expected.status), ::testing::Eq(expected.text));
            }
            EXPECT_EQ(into[3], '!');
            s.close();
        }
    }
}

TEST_F(ReadersTest, TokenAndLineAByteAtATime) {
    // A million-byte token, its bytes seen in order and counted.
    TestStream s;
    std::string bytes = " ";
    bytes.append(1000000, 'a');
    bytes += "b next\r\nrest of it\nz";
    stream_of(s, bytes, role_output);
    // The blank before the token is skipped here, and the cursor's position counts only bytes of
    // the token.
    TextCursor token = start_token(s, "t");
    std::int64_t as = 0;
    unsigned char byte = 0;
    while (next_text_byte(s, token, byte) && byte == 'a') ++as;
    EXPECT_EQ(as, 1000000);
    // The loop ended on the b, which it had taken but not counted in `as`: 1000000 a's and the b
    // make 1000001.
    EXPECT_EQ(token.position, 1000001);
    // The b was the token's last byte, so this call finds the end. The next token can then be
    // started from the same stream.
    EXPECT_FALSE(next_text_byte(s, token, byte));
    TextCursor next = start_token(s, "t");
    std::string taken;
    while (next_text_byte(s, next, byte)) taken += static_cast<char>(byte);
    EXPECT_EQ(taken, "next");
    // The rest of the line, then the stream at the next one.
    TextCursor line = start_line(s);
    // Nothing is left between "next" and its CR LF, so the first call already says that the line
    // has ended. The line started after it is "rest of it".
    EXPECT_FALSE(next_text_byte(s, line, byte));
    line = start_line(s);
    taken.clear();
    while (next_text_byte(s, line, byte)) taken += static_cast<char>(byte);
    EXPECT_EQ(taken, "rest of it");
    EXPECT_EQ(s.current(), 'z');
    s.close();
    // A fault the jury finds: the head from the token's start, filled up
    // from its rest, and the place of the byte.
    const std::string bad = "не буква";
    // `taken` is how many bytes the jury has read when it finds the fault, so it is also the place
    // in the message. In "ab1cd" the fault is at byte 3, yet the message quotes all five bytes:
    // `fail_text` has to read on past the cursor.
    struct Row { const char* name; std::string bytes; int taken; std::string message; };
    const Row rows[] = {
        {"early", "ab1cd e", 3, "t[7]: " + bad + cp866(" в байте ") + "3: \"ab1cd\""},
        {"past_the_head", std::string(40, 'a') + "1 e", 41,
         "t[7]: " + bad + cp866(" в байте ") + "41: \"" + std::string(32, 'a') + "...\""},
    };
    for (const Row& row : rows) {
        for (StreamRole role : {role_output, role_answer}) {
            SCOPED_TRACE(row.name);
            stream_of(s, row.bytes, role);
            TextCursor cursor = start_token(s, {"t", 7});
            // The results are not looked at, so `taken` must not exceed the token's length; in the
            // second row it equals it, 41 bytes.
            for (int i = 0; i < row.taken; ++i) next_text_byte(s, cursor, byte);
            Failure expected = failure_of(1, row.message, role, last_name);
            // The jury's words are expected just as they were given, while the words around them
            // are in code page 866. The index 7 appears in the message as t[7].
            EXPECT_EXIT(fail_text(s, {"t", 7}, cursor, verdict_wrong_answer, jury_text(bad.c_str())),
                        ::testing::ExitedWithCode(expected.status), ::testing::Eq(expected.text));
            s.close();
        }
    }
}

// The output's token against the answer's in byte order, whatever their
// lengths, each output byte shown to the jury as it is taken; both streams
// then stand after their tokens.
TEST_F(ReadersTest, TokenOrderAgainstTheAnswer) {
    // `differs_at` counts from 1 and is 0 for equal tokens. Where one token begins the other, it
    // is the place just past the shorter one: "ab" against "abc" gives 3.
    struct Row { const char* name; std::string output; std::string answer; int order; std::int64_t differs_at; };
    const std::string million(1000000, 'm');
    const Row rows[] = {
        {"equal", "abc", "abc", 0, 0},
        {"below", "abb", "abc", -1, 3},
        {"above_at_the_first_byte", "b", "abc", 1, 1},
        {"beginning_the_answer_is_below", "ab", "abc", -1, 3},
        {"the_answer_beginning_it_is_above", "abc", "ab", 1, 3},
        {"a_million_bytes_alike", million, million, 0, 0},
        {"a_million_bytes_and_one_more", million + "a", million, 1, 1000001},
        {"bytes_past_127_unsigned", "a\xE9", "az", 1, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestStream output;
        TestStream answer;
        // The blanks before the two tokens differ, and so do the bytes after them, a space and a
        // line feed, which lets the checks below tell where each stream stopped.
        open_pair(output, " \n" + row.output + " next", answer, "\t" + row.answer + "\nnext", "");
        std::string seen;
        TokenOrder order = compare_token(output, answer, "s", [&seen](TextCursor& cursor, unsigned char byte) {
            seen += static_cast<char>(byte);
            // The byte has been added to `seen` first, so a position equal to its size means that
            // the cursor already counts the byte being shown.
            EXPECT_EQ(cursor.position, static_cast<std::int64_t>(seen.size()));
        });
        // The jury must see the whole output token, also what lies past the answer's end, such as
        // the c of "abc" against "ab".
        EXPECT_EQ(seen, row.output);
        EXPECT_EQ(order.order, row.order);
        EXPECT_EQ(order.differs_at, row.differs_at);
        EXPECT_EQ(order.length, static_cast<std::int64_t>(row.output.size()));
        // The answer is counted to its end even when the order is settled early: "b" against "abc"
        // is decided at byte 1, but the length must still be 3.
        EXPECT_EQ(order.answer_length, static_cast<std::int64_t>(row.answer.size()));
        EXPECT_EQ(output.current(), ' ');
        EXPECT_EQ(answer.current(), '\n');
        output.close();
        answer.close();
    }
    // The answer's token is started first: a fault of the jury's is the
    // verdict before the contestant's.
    const std::string missing = "s: " + expected_token + instead + end_of_file;
    // In the second row both streams lack a token, so status 5 and not 2 is what proves which one
    // is looked at first.
    expect_pair_failures({{"output_without_a_token", " ", "abc", 2, missing, false},
                          {"answer_without_a_token", "", " \n", 5, missing, true}},
                         [](TestStream& output, TestStream& answer) { compare_token(output, answer, "s"); });
}


// ---- Layout ----

TEST_F(ReadersTest, LayoutSaysWhatWasExpected) {
    const std::string instead_text = instead;
    // `blanks` has no effect in the rows of call 0, since `expect_blank` takes no such choice. As
    // above, an empty message means that the call must return.
    struct Row { const char* name; std::string bytes; int call; BlanksBefore blanks; std::string message; };
    // call: 0 expect_blank, 1 expect_line_end, 2 expect_end
    const Row rows[] = {
        {"blank_taken", " 5", 0, blanks_refused, ""},
        {"no_blank", "5", 0, blanks_refused, cp866("ожидался пробел") + instead_text + "\"5\""},
        {"line_end_crlf", "\r\n", 1, blanks_refused, ""},
        {"line_end_at_the_end", "", 1, blanks_refused, ""},
        {"line_end_after_blanks", " \t\n", 1, blanks_allowed, ""},
        {"blanks_refused_before_line_end", " \n", 1, blanks_refused,
         cp866("ожидался конец строки") + instead_text + "\" \\x0A\""},
        {"a_value_before_the_line_end", "1 2\n", 1, blanks_allowed,
         cp866("ожидался конец строки") + instead_text + "\"1 2\\x0A\""},
        {"end_after_blanks", " \r\n ", 2, blanks_allowed, ""},
        {"end_with_blanks_refused", "\n", 2, blanks_refused, cp866("ожидался конец файла") + instead_text + "\"\\x0A\""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestStream s;
        stream_of(s, row.bytes, role_output);
        auto call = [&] {
            if (row.call == 0) expect_blank(s);
            if (row.call == 1) expect_line_end(s, row.blanks);
            if (row.call == 2) expect_end(s, row.blanks);
        };
        if (row.message.empty()) {
            call();
        } else {
            // These calls take no name, so the messages have no "t: " in front. What was found is
            // quoted from where the call began, skipped blanks or not: " \x0A" still shows its
            // space.
            EXPECT_EXIT(call(), ::testing::ExitedWithCode(2), ::testing::Eq(console(presentation_error, row.message)));
        }
        s.close();
    }
    TestStream s;
    stream_of(s, "1 \t\r\n2  3", role_output);
    EXPECT_EQ(read_integer(s, "a", 0, 9), 1);
    EXPECT_TRUE(at_line_end(s));
    // This passes with blanks refused only because `at_line_end` has already taken the space and
    // the tab after the 1. Without that call before it, the same line would be refused.
    expect_line_end(s, blanks_refused);
    EXPECT_EQ(read_integer(s, "a", 0, 9), 2);
    EXPECT_FALSE(at_line_end(s));
    // A false answer takes the blanks as well: both spaces after the 2 are gone and the stream
    // stands at the next value.
    EXPECT_EQ(s.current(), '3');
    s.close();
}

}  // namespace
