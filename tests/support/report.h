// The reports that the checker gives, as the tests expect them: its texts in
// code page 866 bytes (or English), made by the tests' own tables and not by
// the program's, in the language that rows are being built in,
// and the one spelling of a console line and of a result file. A test states
// a report through these functions and nowhere spells one itself.
#pragma once

#include <map>
#include <string>

#include "support/cp866.h"
#include "support/language.h"
#include "support/vocabulary.h"

namespace test_support {

namespace texts {

inline const std::string accepted = "ok";
inline const Said wrong_answer = twin("WA Неверный ответ");
inline const Said presentation_error = twin("PE Неверный формат вывода");
inline const Said checker_error = twin("ОШИБКА");
inline const Said extra_output = twin("Лишняя информация в выходном файле");
inline const Said instead = twin(" вместо ");
inline const Said missing_file = twin("Отсутствует файл ");
inline const Said open_error = twin("Ошибка открытия файла ");
inline const Said read_error = twin("Ошибка чтения файла");
inline const Said read_past_end = twin("Чтение после конца файла");
inline const Said long_line = twin("Слишком длинная строка во входном файле");
inline const Said cannot_create = twin("Невозможно создать файл с результатом проверки ");
inline const Said invalid_verdict = twin("Неверный код результата проверки");
inline const Said usage_head = twin("Тестирующая программа должна вызываться со следующими параметрами:");
inline const std::string usage_tail = " <input file> <output file> <answer file> [<result file>]";
inline const Said unscored_partial_credit = twin("Нет числа баллов для результата ");
inline const Said bad_score = twin("Неверный балл ");
inline const Said score_out_of = twin(" из ");

// The keys of the result file's three lines, in their order.
inline const std::string result_keys[3] = {".Result Number = ", ".Result Description = ", ".Check Comments = "};

}  // namespace texts

// The most that one text of the checker holds.
inline constexpr std::size_t text_capacity = 255;

inline std::string first_255(const std::string& text) { return text.substr(0, text_capacity); }

// The console's second write after the verdict's text: a blank, the comment,
// a blank and CR LF, as one text of at most 255 bytes, whose end is kept:
// the comment keeps its first 251 bytes (cut between characters, which a
// row whose cut falls inside one writes out).
inline std::string comment_line(const std::string& comment) {
    std::string line = " ";
    line += in_table_language(comment).substr(0, text_capacity - 4);
    line += " \r\n";
    return line;
}

// The console after a verdict, without colour: its text, then the comment line.
inline std::string console_line(const std::string& verdict, const std::string& comment) {
    return in_table_language(verdict) + comment_line(comment);
}

// The console on a terminal that wants colour: the verdict's text in
// `colour` (an escape sequence), then the comment line in the terminal's own
// foreground.
inline std::string terminal_line(const std::string& colour, const std::string& verdict, const std::string& comment) {
    return colour + in_table_language(verdict) + palette::default_foreground + comment_line(comment);
}

// The result file of verdict `code`: three CR LF lines, each value at most
// 255 bytes.
inline std::string result_file(int code, const std::string& description, const std::string& comment) {
    const std::string values[3] = {std::to_string(code), in_table_language(description), in_table_language(comment)};
    std::string file;
    for (int line = 0; line < 3; ++line) file += texts::result_keys[line] + first_255(values[line]) + "\r\n";
    return file;
}

// The description of partial credit numbered `number` (empty for none).
inline std::string partial_credit(const std::string& number) {
    return "PC" + number + twin(" Частично верный ответ");
}

// A comment that names the file it is about.
inline std::string named(const std::string& text, const std::string& name) { return text + " (" + name + ")"; }

// A feedback file of the output validator (judgemessage.txt,
// judgeerror.txt), in UTF-8: the verdict's text, then a blank and the comment
// when there is one. Both are given as the console has them, the checker's
// texts in code page 866; a comment that names a file with `name` names it
// by the bytes given, since a name goes into the file in UTF-8 as it is.
inline std::string feedback_file(const std::string& verdict, const std::string& comment, const std::string& name = "") {
    const std::string text = utf8(in_table_language(comment));
    const std::string whole = name.empty() ? text : named(text, name);
    return whole.empty() ? utf8(in_table_language(verdict)) : utf8(in_table_language(verdict)) + " " + whole;
}

// The files in the feedback folder after a report, by name.
using FeedbackFiles = std::map<std::string, std::string>;

// The feedback folder after a verdict: judgemessage.txt alone.
inline FeedbackFiles judge_message(const std::string& verdict, const std::string& comment) {
    return {{judge_message_name, feedback_file(verdict, comment)}};
}

// The feedback folder after a checker error: judgeerror.txt alone.
inline FeedbackFiles judge_error(const std::string& comment, const std::string& name = "") {
    return {{judge_error_name, feedback_file(texts::checker_error, comment, name)}};
}

// The comment of a usage error, for the program called `program`.
inline std::string usage(const std::string& program) {
    return texts::usage_head + "\r\n" + program + texts::usage_tail;
}

// The same for the output validator.
inline std::string validator_usage(const std::string& program) {
    return texts::usage_head + "\r\n" + program +
           " <input file> <answer file> <feedback directory> [<flags>...] < <output file>";
}

// The line that a checker called by ejudge writes to standard error, the
// checker's log, and that CMS takes as an "ADMIN_MESSAGE:" line or, for a
// checker error, alone: the feedback file's text (see feedback_file) and LF.
inline std::string log_line(const std::string& verdict, const std::string& comment, const std::string& name = "") {
    return feedback_file(verdict, comment, name) + "\n";
}

// Standard error of a CMS checker for a judged verdict: the stock text's
// line ("success", "wrong"), then `admin_line` (a log_line, escaped where it
// must be) as an administrators' message.
inline std::string cms_message(const std::string& stock, const std::string& admin_line) {
    return "translate:" + stock + "\nADMIN_MESSAGE: " + admin_line;
}

}  // namespace test_support
