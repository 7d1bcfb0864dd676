// The checker's texts as the tests expect them: code page 866 bytes, made by
// the tests' own table, not by the program's.
#pragma once

#include <string>

#include "support/cp866.h"

namespace test_support::texts {

inline const std::string accepted = "ok";
inline const std::string wrong_answer = cp866("WA Неверный ответ");
inline const std::string presentation_error = cp866("PE Неверный формат вывода");
inline const std::string checker_error = cp866("ОШИБКА");
inline const std::string extra_output = cp866("Лишняя информация в выходном файле");
inline const std::string instead = cp866(" вместо ");
inline const std::string missing_file = cp866("Отсутствует файл ");
inline const std::string open_error = cp866("Ошибка открытия файла ");
inline const std::string read_error = cp866("Ошибка чтения файла");
inline const std::string long_line = cp866("Слишком длинная строка во входном файле");
inline const std::string cannot_create = cp866("Невозможно создать файл с результатом проверки ");
inline const std::string usage_head = cp866("Тестирующая программа должна вызываться со следующими параметрами:");
inline const std::string usage_tail = " <input file> <output file> <answer file> [<result file>]";

}  // namespace test_support::texts
