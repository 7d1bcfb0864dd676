// The tables' two languages. A table's rows are written once and built for
// each language in turn: every text of the programs is named in the tables'
// own words (Said, say), which give the column of the language the rows are
// being built in, and each row remembers the language it was built in, so
// that its run asks the program for that language as a judge does, through
// CHECKER_LANGUAGE. The English words are the tests' own, kept apart from the
// program's table as the Russian ones are (support/cp866.h).
#pragma once

#include <string>
#include <vector>

#include "support/cp866.h"

namespace test_support {

enum class Language { russian, english };

// The language that rows are being built in.
inline Language table_language = Language::russian;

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

// The rows that `rows` makes, built in `language`: each row's `language`
// set, so that it runs in it.
template <class Row>
std::vector<Row> in_language(Language language, std::vector<Row> (*rows)()) {
    const Language before = table_language;
    table_language = language;
    std::vector<Row> built = rows();
    for (Row& row : built) row.language = language;
    table_language = before;
    return built;
}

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
