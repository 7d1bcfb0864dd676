// The checker's own texts. The words of a message come from the table of the
// language chosen (runtime/texts_russian.cpp, runtime/texts_english.cpp,
// one record each, every text written once in each); the bytes that read
// alike in every language (the result file's keys, punctuation, the names of
// the parameters) are constants here. Russian, in code page 866, is the
// default; English is ASCII alone.
#pragma once

#include "runtime/short_text.h"

// The languages of the texts.
enum Language : unsigned char { language_russian, language_english };

// Chooses the language of the runtime's texts, for a main body's first line,
// before start_up: the program's own default, which the judge's
// CHECKER_LANGUAGE environment variable and a "language" flag then override
// (README.md: "Languages"). A main body's own texts are its own: they are not
// translated.
void use_language(Language language);

// Every text that a language says its own way, one field each.
struct Texts {
    ShortText wrong_answer;
    ShortText presentation_error;
    ShortText checker_error;
    ShortText partial_credit;
    ShortText extra_output;
    ShortText invalid_verdict;
    ShortText cannot_write_result;
    ShortText missing_file;
    ShortText open_error;
    ShortText read_error;
    ShortText read_past_end;
    ShortText line_too_long;
    ShortText usage;
    ShortText instead;
    ShortText first_difference;
    ShortText long_number;
    ShortText unscored_partial_credit;
    ShortText points_of;
    ShortText report_before_start_up;
    ShortText unknown_language;
    ShortText score_not_carried;
    // The value checks.
    ShortText not_allowed;
    ShortText less;
    ShortText not_greater;
    ShortText greater;
    ShortText not_less;
    ShortText same_as;
    // The data validators.
    ShortText invalid_input;
    ShortText invalid_answer;
    ShortText end_not_checked;
    ShortText no_score;
    ShortText constraints_flag;
    ShortText too_many_names;
    ShortText name_with_blank;
    ShortText line;
    ShortText column;
    // The judge's flags and a score.
    ShortText bad_flag_value;
    ShortText flag_twice;
    ShortText flag_beside_tolerance;
    ShortText unknown_flag;
    ShortText bad_score;
    ShortText score_out_of;
    // The readers.
    ShortText end_of_file;
    ShortText end_of_line;
    ShortText out_of_range;
    ShortText bad_range;
    ShortText expected_integer;
    ShortText expected_real;
    ShortText expected_token;
    ShortText expected_line;
    ShortText expected_blank;
    ShortText expected_line_end;
    ShortText expected_end;
    ShortText long_token;
    ShortText long_line;
    ShortText bytes;
    ShortText at_byte;
    ShortText length_from;
    ShortText length_to;
    ShortText allowed_bytes;
    ShortText expected;
    ShortText or_;
    ShortText too_many_words;
    ShortText bad_tolerance;
    ShortText decimals;
    ShortText decimals_from;
    ShortText decimals_at_least;
    ShortText decimals_at_most;
    ShortText bad_decimals;
    ShortText bad_number;
    // The token comparison.
    ShortText token;
    ShortText output_line;
    ShortText answer_line;
    ShortText answer_place_end;
    ShortText space_after;
    ShortText space_at_start;
    ShortText output_end;
    ShortText answer_end;
    ShortText not_a_real;
    ShortText difference;
    ShortText difference_over;
    ShortText over_tolerance;
    ShortText and_;
    ShortText for_this_answer;
    // The interactors.
    ShortText silent_solution;
    ShortText milliseconds;
    ShortText waited_first_byte;
    ShortText waited_after;
    ShortText write_error;
    ShortText solution_ended;
    ShortText no_interaction;
    ShortText next_pass_too_long;
    ShortText no_passes;
    ShortText cannot_append;
    ShortText interactor_score;
};

// The tables, one a language.
extern const Texts russian_texts;
extern const Texts english_texts;

namespace runtime_detail {
// The table of the language in use: the Russian one until one is chosen.
// Out of line on purpose: a call is not moved ahead of the branch that
// builds a message, so a reader's loop never reads it.
const Texts& chosen_texts();
// The language in use, for a program's own tables of the same shape.
Language chosen_language();

void not_ascii();  // never defined: a compile-time error

// The bytes of an English text, refused at compile time if one is not ASCII.
consteval ShortText ascii(const char* text) {
    ShortText result;
    for (int i = 0; text[i] != 0; ++i) {
        if (static_cast<unsigned char>(text[i]) >= 0x80) not_ascii();
        append(result, static_cast<unsigned char>(text[i]), false);
    }
    return result;
}
}  // namespace runtime_detail

// A text of the tables by its field, read in the language in use when a
// message is built: it stands wherever a ShortText does.
struct RuntimeText {
    ShortText Texts::*field;
    operator const ShortText&() const { return runtime_detail::chosen_texts().*field; }
};

inline constexpr ShortText text_ok = cp866("ok");
inline constexpr RuntimeText text_wrong_answer{&Texts::wrong_answer};
inline constexpr RuntimeText text_presentation_error{&Texts::presentation_error};
inline constexpr RuntimeText text_checker_error{&Texts::checker_error};
inline constexpr ShortText text_partial_credit_prefix = cp866("PC");
inline constexpr RuntimeText text_partial_credit{&Texts::partial_credit};

inline constexpr RuntimeText text_extra_output{&Texts::extra_output};
inline constexpr RuntimeText text_invalid_verdict{&Texts::invalid_verdict};
inline constexpr RuntimeText text_cannot_write_result{&Texts::cannot_write_result};

inline constexpr RuntimeText text_missing_file{&Texts::missing_file};
inline constexpr RuntimeText text_open_error{&Texts::open_error};
inline constexpr RuntimeText text_read_error{&Texts::read_error};
inline constexpr RuntimeText text_read_past_end{&Texts::read_past_end};
inline constexpr RuntimeText text_line_too_long{&Texts::line_too_long};

inline constexpr RuntimeText text_usage{&Texts::usage};
inline constexpr ShortText text_usage_parameters = cp866(" <input file> <output file> <answer file> [<result file>]");

inline constexpr RuntimeText text_instead{&Texts::instead};
// The typed readers' and the token comparison's: where two tokens first
// differ, and an answer's number beyond what is computed with.
inline constexpr RuntimeText text_first_difference{&Texts::first_difference};
inline constexpr RuntimeText text_long_number{&Texts::long_number};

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
inline constexpr RuntimeText text_unscored_partial_credit{&Texts::unscored_partial_credit};
// Between the points and the maximum of a score: "3 из 4".
inline constexpr RuntimeText text_points_of{&Texts::points_of};
// A verdict reported before start-up has found where a report goes.
inline constexpr RuntimeText text_report_before_start_up{&Texts::report_before_start_up};
inline constexpr ShortText text_ejudge_usage_parameters = cp866(" <input file> <output file> [<answer file>]");
inline constexpr ShortText text_cms_usage_parameters = cp866(" <input file> <answer file> <output file>");

// An interactor's: a solution silent for longer than the wait, a message it
// could not be sent, the end of its output before the interaction's, and a
// message put or sent by a program that is no interactor.
inline constexpr RuntimeText text_silent_solution{&Texts::silent_solution};
inline constexpr RuntimeText text_milliseconds{&Texts::milliseconds};
inline constexpr RuntimeText text_waited_first_byte{&Texts::waited_first_byte};
inline constexpr RuntimeText text_waited_after{&Texts::waited_after};
inline constexpr RuntimeText text_write_error{&Texts::write_error};
inline constexpr RuntimeText text_solution_ended{&Texts::solution_ended};
inline constexpr RuntimeText text_no_interaction{&Texts::no_interaction};
inline constexpr ShortText text_interactor_usage_parameters =
    cp866(" <input file> <answer file> <feedback directory> [<flags>...] < <solution output> > <solution input>");
inline constexpr ShortText text_ejudge_interactor_usage_parameters =
    cp866(" <input file> <output file> [<answer file>] [<process id>] [<info file>]");
inline constexpr ShortText text_cms_interactor_usage_parameters = cp866(" <from solution> <to solution>");
// The next pass's input too long, or asked of a judge without passes; a
// judge message that cannot be appended to; points from an ejudge
// interactor.
inline constexpr RuntimeText text_next_pass_too_long{&Texts::next_pass_too_long};
inline constexpr RuntimeText text_no_passes{&Texts::no_passes};
inline constexpr RuntimeText text_cannot_append{&Texts::cannot_append};
inline constexpr RuntimeText text_interactor_score{&Texts::interactor_score};
