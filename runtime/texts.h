// The checker's own texts, each as the code page 866 bytes that it writes.
#pragma once

#include "runtime/short_text.h"

inline constexpr ShortText text_ok = cp866("ok");
inline constexpr ShortText text_wrong_answer = cp866("WA Неверный ответ");
inline constexpr ShortText text_presentation_error = cp866("PE Неверный формат вывода");
inline constexpr ShortText text_checker_error = cp866("ОШИБКА");
inline constexpr ShortText text_partial_credit_prefix = cp866("PC");
inline constexpr ShortText text_partial_credit = cp866(" Частично верный ответ");

inline constexpr ShortText text_extra_output = cp866("Лишняя информация в выходном файле");
inline constexpr ShortText text_invalid_verdict = cp866("Неверный код результата проверки");
inline constexpr ShortText text_cannot_write_result = cp866("Невозможно создать файл с результатом проверки ");

inline constexpr ShortText text_missing_file = cp866("Отсутствует файл ");
inline constexpr ShortText text_open_error = cp866("Ошибка открытия файла ");
inline constexpr ShortText text_read_error = cp866("Ошибка чтения файла");
inline constexpr ShortText text_read_past_end = cp866("Чтение после конца файла");
inline constexpr ShortText text_line_too_long = cp866("Слишком длинная строка во входном файле");

inline constexpr ShortText text_usage = cp866("Тестирующая программа должна вызываться со следующими параметрами:");
inline constexpr ShortText text_usage_parameters = cp866(" <input file> <output file> <answer file> [<result file>]");

inline constexpr ShortText text_instead = cp866(" вместо ");
// The typed readers' and the token comparison's: where two tokens first
// differ, and an answer's number beyond what is computed with.
inline constexpr ShortText text_first_difference = cp866(", различие в байте ");
inline constexpr ShortText text_long_number = cp866("слишком длинное число");

inline constexpr ShortText text_result_number = cp866(".Result Number = ");
inline constexpr ShortText text_result_description = cp866(".Result Description = ");
inline constexpr ShortText text_check_comments = cp866(".Check Comments = ");

inline constexpr ShortText text_blank = cp866(" ");
inline constexpr ShortText text_line_end = cp866("\r\n");
inline constexpr ShortText text_opening_parenthesis = cp866(" (");
inline constexpr ShortText text_closing_parenthesis = cp866(")");

// What a message calls an output validator's standard input.
inline constexpr ShortText text_standard_input = cp866("<standard input>");
// The answer of a checker that ejudge calls without one.
inline constexpr ShortText text_answer_not_given = cp866("<answer file>");
inline constexpr ShortText text_validator_usage_parameters =
    cp866(" <input file> <answer file> <feedback directory> [<flags>...] < <output file>");

// What a report on a standard stream calls it, when it cannot be written.
inline constexpr ShortText text_standard_output = cp866("<standard output>");
inline constexpr ShortText text_standard_error = cp866("<standard error>");
// Partial credit that a judge of points cannot take without them.
inline constexpr ShortText text_unscored_partial_credit = cp866("Нет числа баллов для результата ");
// Between the points and the maximum of a score: "3 из 4".
inline constexpr ShortText text_points_of = cp866(" из ");
// A verdict reported before start-up has found where a report goes.
inline constexpr ShortText text_report_before_start_up = cp866("Результат проверки сообщён до вызова start_up");
inline constexpr ShortText text_ejudge_usage_parameters = cp866(" <input file> <output file> [<answer file>]");
inline constexpr ShortText text_cms_usage_parameters = cp866(" <input file> <answer file> <output file>");

// An interactor's: a solution silent for longer than the wait, a message it
// could not be sent, the end of its output before the interaction's, and a
// message put or sent by a program that is no interactor.
inline constexpr ShortText text_silent_solution = cp866("Решение ничего не пишет дольше ");
inline constexpr ShortText text_milliseconds = cp866(" мс");
inline constexpr ShortText text_waited_first_byte = cp866(", ожидался первый байт его вывода");
inline constexpr ShortText text_waited_after = cp866(", ожидался вывод после ");
inline constexpr ShortText text_write_error = cp866("Ошибка записи в ");
inline constexpr ShortText text_solution_ended = cp866("Вывод решения кончился до конца взаимодействия: ");
inline constexpr ShortText text_no_interaction = cp866("Сообщение решению вне взаимодействия");
inline constexpr ShortText text_interactor_usage_parameters =
    cp866(" <input file> <answer file> <feedback directory> [<flags>...] < <solution output> > <solution input>");
inline constexpr ShortText text_ejudge_interactor_usage_parameters =
    cp866(" <input file> <output file> [<answer file>] [<process id>]");
inline constexpr ShortText text_cms_interactor_usage_parameters = cp866(" <from solution> <to solution>");
inline constexpr ShortText text_interactor_score = cp866("Интерактор под ejudge не выставляет баллов");
