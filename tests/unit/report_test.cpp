// The expected reports that every suite compares with, pinned to bytes: if
// they were wrong, every table row would agree with a wrong program.
#include <gtest/gtest.h>

#include <string>

#include "support/report.h"
#include "support/same_bytes.h"
#include "support/vocabulary.h"

namespace {

using namespace test_support;
using namespace test_support::texts;

TEST(Report, ResultFilePinnedToBytes) {
    EXPECT_PRED_FORMAT2(same_bytes,
                        ".Result Number = 1\r\n"
                        ".Result Description = WA \x8D\xA5\xA2\xA5\xE0\xAD\xEB\xA9 \xAE\xE2\xA2\xA5\xE2\r\n"
                        ".Check Comments = 12 \xA2\xAC\xA5\xE1\xE2\xAE 13\r\n",
                        result_file(1, wrong_answer, "12" + instead + "13"));
    const std::string long_comment(300, 'c');
    EXPECT_PRED_FORMAT2(same_bytes, ".Check Comments = " + std::string(255, 'c') + "\r\n",
                        result_file(0, accepted, long_comment).substr(46));
}

// The comment line is one text of 255 bytes whose end is kept: a comment of
// 251 bytes fills it, a longer one is cut to 251.
TEST(Report, ConsoleLineKeepsItsEnd) {
    for (const std::size_t length : {250, 251, 252, 254, 400}) {
        const std::string comment(length, 'c');
        const std::string kept = comment.substr(0, 251);
        EXPECT_PRED_FORMAT2(same_bytes, wrong_answer + " " + kept + " \r\n", console_line(wrong_answer, comment))
            << length << " bytes";
    }
    EXPECT_PRED_FORMAT2(same_bytes, "ok  \r\n", console_line(accepted, ""));
    EXPECT_PRED_FORMAT2(same_bytes, "\x1B[92mok\x1B[39m 7 (a) \r\n",
                        terminal_line(palette::light_green, accepted, named("7", "a")));
}

// The validator's feedback files are made from the same texts, turned back
// into UTF-8; a name in a comment stays as given.
TEST(Report, FeedbackFilePinnedToUtf8) {
    EXPECT_PRED_FORMAT2(same_bytes, "WA Неверный ответ 41 вместо 42", feedback_file(wrong_answer, "41" + instead + "42"));
    EXPECT_PRED_FORMAT2(same_bytes, "ok", feedback_file(accepted, ""));
    EXPECT_PRED_FORMAT2(same_bytes, "ОШИБКА Ошибка чтения файла (ответ.txt)",
                        judge_error(read_error, "ответ.txt").at(judge_error_name));
}

}  // namespace
