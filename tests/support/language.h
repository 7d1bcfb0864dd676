// The tables' two languages. A table's rows are written once and built for
// each language in turn: every text of the programs is named in the tables'
// own words (Said, say), which give the column of the language the rows are
// being built in, and each row remembers the language it was built in, so
// that its run asks the program for that language as a judge does, through
// CHECKER_LANGUAGE. The English words are the tests' own, kept apart from the
// program's table as the Russian ones are (support/cp866.h).
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "support/cp866.h"

namespace test_support {

enum class Language { russian, english };

// The language that rows are being built in.
inline Language table_language = Language::russian;

// The language that what a test states is built in, from here to the end
// of the scope: a row's, while its run is judged. Every table of a program
// that runs them all in one process leaves the language as it found it.
class InLanguage {
public:
    explicit InLanguage(Language language) : before_(table_language) { table_language = language; }
    ~InLanguage() { table_language = before_; }
    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;

private:
    Language before_;
};

// "ru" or "en", as CHECKER_LANGUAGE and the "language" flag name them.
inline std::string language_name(Language language) { return language == Language::english ? "en" : "ru"; }

// One of two words by the language the rows are being built in. The
// Russian is written as the row needs its bytes (code page 866 for a
// console, UTF-8 for a judge's file); English is ASCII, alike in both.
inline std::string say(const std::string& russian, const std::string& english) {
    return table_language == Language::english ? english : russian;
}

// A text of the tables' vocabulary in both languages, read as the one that
// rows are being built in.
struct Said {
    std::string russian;
    std::string english;
    operator std::string() const { return say(russian, english); }
};

inline std::string operator+(const Said& left, const std::string& right) { return std::string(left) + right; }
inline std::string operator+(const std::string& left, const Said& right) { return left + std::string(right); }
inline std::string operator+(const Said& left, const char* right) { return std::string(left) + right; }
inline std::string operator+(const char* left, const Said& right) { return left + std::string(right); }
inline std::string operator+(const Said& left, const Said& right) { return std::string(left) + std::string(right); }

// The UTF-8 of a text, as a judge's file holds it.
inline std::string utf8(const Said& text) { return utf8(std::string(text)); }

// The programs' words in both languages, the Russian in UTF-8: what the
// English column of a row says where the Russian one says the other.
inline const std::vector<std::pair<std::string, std::string>> phrases = {
    {"WA Неверный ответ", "WA Wrong answer"},
    {"PE Неверный формат вывода", "PE Presentation error"},
    {"ОШИБКА", "ERROR"},
    {" Частично верный ответ", " Partially correct answer"},
    {"Лишняя информация в выходном файле", "Extra data in the output file"},
    {"Неверный код результата проверки", "Invalid verdict code"},
    {"Невозможно создать файл с результатом проверки ", "Cannot create the result file "},
    {"Отсутствует файл ", "Missing file "},
    {"Ошибка открытия файла ", "Cannot open file "},
    {"Ошибка чтения файла", "Cannot read file"},
    {"Чтение после конца файла", "Read past the end of file"},
    {"Слишком длинная строка во входном файле", "Line too long in the input file"},
    {"Тестирующая программа должна вызываться со следующими параметрами:",
     "The checker must be called with these parameters:"},
    {" вместо ", " instead of "},
    {", различие в байте ", ", first difference at byte "},
    {"слишком длинное число", "number too long"},
    {"Нет числа баллов для результата ", "No points for the verdict "},
    {" из ", " of "},
    {"Результат проверки сообщён до вызова start_up", "Verdict reported before start_up"},
    {"Неизвестный язык ", "Unknown language "},
    {"Баллы не передаются кодом результата: ", "Points not carried by the verdict code: "},
    {" не из допустимых значений", " not among the allowed values"},
    {" меньше ", " less than "},
    {" не больше ", " not greater than "},
    {" больше ", " greater than "},
    {" не меньше ", " not less than "},
    {", как ", ", same as "},
    {"Неверные входные данные", "Invalid input"},
    {"Неверный файл ответа", "Invalid answer file"},
    {"Валидатор не проверил конец файла (expect_end):", "The validator did not check the end of file (expect_end):"},
    {"Валидатор данных не даёт баллов", "A data validator gives no points"},
    {"У флага --constraints_file нет пути", "Flag --constraints_file has no path"},
    {"Слишком много имён значений для файла ограничений", "Too many value names for the constraints file"},
    {"В имени значения для файла ограничений пробельный символ: ", "A value name for the constraints file holds a blank: "},
    {"строка ", "line "},
    {", столбец ", ", column "},
    {"Неверное значение флага ", "Bad value of flag "},
    {"Нет значения флага ", "No value of flag "},
    {"в конце файла: ", "at the end of file: "},
    {"Флаг задан дважды: ", "Flag given twice: "},
    {"Флаг float_tolerance задан вместе с флагом ", "Flag float_tolerance given with flag "},
    {"Неизвестный флаг ", "Unknown flag "},
    {"Неверный балл ", "Bad score "},
    {"конца файла", "end of file"},
    {"конца строки", "end of line"},
    {" вне диапазона [", " out of range ["},
    {"Неверный диапазон ", "Bad range "},
    {"ожидалось целое число", "expected an integer"},
    {"ожидалось вещественное число", "expected a real number"},
    {"ожидалась лексема", "expected a token"},
    {"ожидалась строка", "expected a line"},
    {"ожидался пробел", "expected a blank"},
    {"ожидался конец строки", "expected a line end"},
    {"ожидался конец файла", "expected the end of file"},
    {"лексема длиннее ", "token longer than "},
    {"строка длиннее ", "line longer than "},
    {" байт", " bytes"},
    {" в байте ", " at byte "},
    {" (длина от ", " (length from "},
    {" до ", " to "},
    {", из допустимых байтов", ", of the allowed bytes"},
    {"ожидалось ", "expected "},
    {" или ", " or "},
    {"Больше 64 ключевых слов", "More than 64 keywords"},
    {"Неверный допуск ", "Bad tolerance "},
    {" (знаков после точки: ", " (decimals: "},
    {"Неверное число знаков после точки: от ", "Bad number of decimals: from "},
    {" (знаков после точки: от ", " (decimals: from "},
    {" (знаков после точки: не меньше ", " (decimals: at least "},
    {" (знаков после точки: не больше ", " (decimals: at most "},
    {"Неверное число ", "Bad number "},
    {"лексема ", "token "},
    {" (строка ", " (line "},
    {" вывода, строка ", " of the output, line "},
    {" ответа): ", " of the answer): "},
    {"пробелы после лексемы ", "blanks after token "},
    {"пробелы в начале", "blanks at the start"},
    {"конец вывода", "end of output"},
    {"конца ответа", "end of answer"},
    {", ожидалось вещественное число", ", expected a real number"},
    {", разность ", ", difference "},
    {", разность больше допуска ", ", difference over tolerance "},
    {" больше допуска ", " over tolerance "},
    {" (для этого ответа ", " (for this answer "},
    {" и ", " and "},
    // The interactors'.
    {"Решение ничего не пишет дольше ", "Solution silent for more than "},
    {" мс", " ms"},
    {", ожидался первый байт его вывода", ", expected the first byte of its output"},
    {", ожидался вывод после ", ", expected output after "},
    {"Ошибка записи в ", "Cannot write to "},
    {"Вывод решения кончился до конца взаимодействия: ", "Solution output ended before the interaction did: "},
    {"Сообщение решению вне взаимодействия", "Message to the solution outside an interaction"},
    {"Вход следующего прохода длиннее 65536 байт", "Next pass input longer than 65536 bytes"},
    {"У этой системы нет многопроходных задач", "This judge has no multi-pass problems"},
    {"Невозможно дописать файл ", "Cannot append to file "},
    {"Интерактор под ejudge не выставляет баллов", "An ejudge interactor gives no points"},
    // The interaction runner's.
    {"OK Принято", "OK Accepted"},
    {"RE Ошибка во время выполнения", "RE Run-time error"},
    {"TL Превышен предел времени", "TL Time limit exceeded"},
    {"JE Ошибка проверки", "JE Judge error"},
    {"Интерактор: ", "Interactor: "},
    {"Решение: ", "Solution: "},
    {"код ", "exit code "},
    {"сигнал ", "signal "},
    {"остановлен по пределу времени", "stopped at the time limit"},
    {"Первым завершился: ", "First to end: "},
    {"интерактор", "interactor"},
    {"решение", "solution"},
    {"никто", "neither"},
    {"Программа должна вызываться со следующими параметрами:", "The program must be called with these parameters:"},
    {"Неверный предел времени: ", "Bad time limit: "},
    {"Неизвестные коды завершения: ", "Unknown exit codes: "},
    {"Невозможно запустить программу ", "Cannot start program "},
    {"Сбой системы при взаимодействии программ", "System failure in the interaction of the programs"},
    {"Прервано", "Interrupted"},
    {"Невозможно записать файл ", "Cannot write file "},
    {"Запись взаимодействия обрезана: ", "Interaction record cut: "},
};

// `text` in English: every phrase of the programs' Russian in it, in UTF-8
// or in code page 866, replaced by its English, the longest first; the rest
// (names, quoted bytes) as it is.
inline std::string english_words(std::string text) {
    std::vector<std::pair<std::string, std::string>> forms;
    for (const auto& [russian, english] : phrases) {
        forms.emplace_back(russian, english);
        forms.emplace_back(cp866(russian), english);
    }
    std::stable_sort(forms.begin(), forms.end(),
                     [](const auto& left, const auto& right) { return left.first.size() > right.first.size(); });
    for (const auto& [russian, english] : forms) {
        for (std::size_t at = text.find(russian); at != std::string::npos; at = text.find(russian, at + english.size())) {
            text.replace(at, russian.size(), english);
        }
    }
    return text;
}

// Marks the bytes of a jury's own text, which no language changes, in a
// report that in_table_language puts into the table's language.
inline constexpr char kept_mark = '\x02';
inline std::string kept(const std::string& text) { return kept_mark + text + kept_mark; }

// A text of the programs by its Russian, in UTF-8: its code page 866 bytes
// and its English twin.
inline Said twin(const std::string& russian) { return {cp866(russian), english_words(russian)}; }

// `text`, a report as the Russian column has it, in the language that rows
// are being built in: in English, but for the texts marked as kept; the
// marks themselves removed in both.
inline std::string in_table_language(const std::string& text) {
    std::string said;
    bool inside = false;
    for (std::size_t at = 0; at <= text.size();) {
        std::size_t end = text.find(kept_mark, at);
        if (end == std::string::npos) end = text.size();
        const std::string part = text.substr(at, end - at);
        said += inside || table_language == Language::russian ? part : english_words(part);
        inside = !inside;
        at = end + 1;
    }
    return said;
}

// The rows that `rows` makes, built in `language`: each row's `language`
// set, so that it runs in it.
template <class Row>
std::vector<Row> in_language(Language language, std::vector<Row> (*rows)()) {
    const InLanguage in_it(language);
    std::vector<Row> built = rows();
    for (Row& row : built) row.language = language;
    return built;
}

// Instantiates the parameterized `suite` on the rows that `rows` makes, once
// in each language: `prefix`/ in Russian and English`prefix`/ in English,
// the names given by the namer that follows, as INSTANTIATE_TEST_SUITE_P
// takes it.
#define INSTANTIATE_IN_BOTH_LANGUAGES(prefix, suite, rows, ...)                                                   \
    INSTANTIATE_TEST_SUITE_P(prefix, suite,                                                                    \
                             ::testing::ValuesIn(test_support::in_language(test_support::Language::russian, rows)), \
                             __VA_ARGS__);                                                                     \
    INSTANTIATE_TEST_SUITE_P(English##prefix, suite,                                                           \
                             ::testing::ValuesIn(test_support::in_language(test_support::Language::english, rows)), \
                             __VA_ARGS__)

// The environment of a run in `language`, as RunOptions::environment and
// RunOptions::unset take it: English asked for with CHECKER_LANGUAGE=en,
// Russian by a judge that asks for nothing, the variable removed.
inline void ask_for_language(Language language, std::vector<std::string>& environment,
                             std::vector<std::string>& unset) {
    if (language == Language::english) {
        environment.push_back("CHECKER_LANGUAGE=en");
    } else {
        unset.push_back("CHECKER_LANGUAGE");
    }
}

}  // namespace test_support
