// The interaction runner's own texts, each as the code page 866 bytes that
// it writes: the report's lines and its messages.
#pragma once

#include "runtime/short_text.h"

// The first line of the report: the verdict.
inline constexpr ShortText text_runner_accepted = cp866("OK Принято");
// A verdict opens with two Latin letters, which have the same bytes in code page 866 and in UTF-8,
// so a reader can tell verdicts apart without decoding the Russian words.
inline constexpr ShortText text_runner_wrong_answer = cp866("WA Неверный ответ");
inline constexpr ShortText text_runner_presentation_error = cp866("PE Неверный формат вывода");
inline constexpr ShortText text_runner_run_time_error = cp866("RE Ошибка во время выполнения");
inline constexpr ShortText text_runner_time_limit = cp866("TL Превышен предел времени");
inline constexpr ShortText text_runner_judge_error = cp866("JE Ошибка проверки");
// The next three: how each program ended, and which ended first.
inline constexpr ShortText text_runner_interactor = cp866("Интерактор: ");
inline constexpr ShortText text_runner_solution = cp866("Решение: ");
// The number is appended straight after, hence the trailing space: a solution that exits with 3 is
// reported as "Решение: код 3".
inline constexpr ShortText text_runner_exit_code = cp866("код ");
inline constexpr ShortText text_runner_signal = cp866("сигнал ");
inline constexpr ShortText text_runner_stopped = cp866("остановлен по пределу времени");
inline constexpr ShortText text_runner_first = cp866("Первым завершился: ");
inline constexpr ShortText text_runner_first_interactor = cp866("интерактор");
inline constexpr ShortText text_runner_first_solution = cp866("решение");
// For a run in which both programs were stopped at the limit, so no end came first.
inline constexpr ShortText text_runner_first_neither = cp866("никто");
inline constexpr ShortText text_runner_line_end = cp866("\n");

// The messages, on the console.
inline constexpr ShortText text_runner_usage = cp866("Программа должна вызываться со следующими параметрами:\n");
// Follows the program's name on the same line, so it opens with a space and brings its own line
// feed.
inline constexpr ShortText text_runner_usage_parameters =
    cp866(" [--time-limit <seconds>] [--interaction <file>] [--exit-codes package|ejudge]"
          " <interactor> [<argument>...] -- <solution> [<argument>...]\n");
inline constexpr ShortText text_runner_bad_time_limit = cp866("Неверный предел времени: ");
inline constexpr ShortText text_runner_bad_exit_codes = cp866("Неизвестные коды завершения: ");
inline constexpr ShortText text_runner_cannot_start = cp866("Невозможно запустить программу ");
// Nothing is left to append to this message, so it carries its line feed itself, unlike the labels
// that end in a space for a name.
inline constexpr ShortText text_runner_system_failure = cp866("Сбой системы при взаимодействии программ\n");
inline constexpr ShortText text_runner_interrupted = cp866("Прервано\n");
inline constexpr ShortText text_runner_cannot_write = cp866("Невозможно записать файл ");
// The file's name follows. The record is still written, up to its capacity, but the run then exits
// with 2.
inline constexpr ShortText text_runner_record_cut = cp866("Запись взаимодействия обрезана: ");
