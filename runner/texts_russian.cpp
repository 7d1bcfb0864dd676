// The runner's Russian texts, the default: code page 866 bytes, written in
// UTF-8. The report's lines are written as UTF-8, the messages as the
// console's code page has them.
#include "runner/runner_texts.h"

const RunnerTexts russian_runner_texts = {
    .accepted = cp866("OK Принято"),
    .run_time_error = cp866("RE Ошибка во время выполнения"),
    .time_limit = cp866("TL Превышен предел времени"),
    .judge_error = cp866("JE Ошибка проверки"),
    .interactor = cp866("Интерактор: "),
    .solution = cp866("Решение: "),
    .exit_code = cp866("код "),
    .signal = cp866("сигнал "),
    .stopped = cp866("остановлен по пределу времени"),
    .first = cp866("Первым завершился: "),
    .first_interactor = cp866("интерактор"),
    .first_solution = cp866("решение"),
    .first_neither = cp866("никто"),

    .bad_time_limit = cp866("Неверный предел времени: "),
    .bad_exit_codes = cp866("Неизвестные коды завершения: "),
    .cannot_start = cp866("Невозможно запустить программу "),
    .system_failure = cp866("Сбой системы при взаимодействии программ"),
    .interrupted = cp866("Прервано"),
    .record_cut = cp866("Запись взаимодействия обрезана: "),
};
