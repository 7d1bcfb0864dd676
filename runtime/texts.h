// The checker's own texts. The words of a message come from the table of the
// language chosen (runtime/texts/texts_russian.cpp, runtime/texts/texts_english.cpp,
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
// (docs/languages.md). A main body's own texts are its own: they are not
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
    ShortText at_end_of_file;
    // The judge's flags and a score.
    ShortText bad_flag_value;
    ShortText flag_without_value;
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
    // The programs on these texts without a runtime.
    ShortText program_usage;
    ShortText cannot_write_file;
};

// The tables, one a language.
extern const Texts russian_texts;
extern const Texts english_texts;

// The pieces of the texts that the runtime and the other programs on its
// texts (the interaction runner, checker-runtime-copy) share: the language
// in use and a text of a language's table (runtime/texts/pieces.h has the
// rest). The runtime's own plumbing takes them as its own.
namespace checker_pieces {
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
}  // namespace checker_pieces

namespace runtime_detail {
using namespace checker_pieces;
}  // namespace runtime_detail

namespace checker_pieces {
// A text of a language's table by its field, read in the language in use
// when a message is built: it stands wherever a ShortText does. `chosen`
// gives the table of that language. The runtime's texts are one kind of
// table, the interaction runner's and checker-runtime-copy's others; each
// record's handles stand beside it, in one header.
template <typename Table, const Table& (*chosen)()>
struct TableText {
    ShortText Table::*field;
    operator const ShortText&() const { return chosen().*field; }
};
}  // namespace checker_pieces

using RuntimeText = checker_pieces::TableText<Texts, checker_pieces::chosen_texts>;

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

// What a message calls standard input: the output an output validator
// judges, the file a data validator judges, the solution's output an
// interactor reads.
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

// The handles of the other texts, in the order of their fields, each
// section for the room whose messages use them.
inline constexpr RuntimeText text_unknown_language{&Texts::unknown_language};
inline constexpr RuntimeText text_score_not_carried{&Texts::score_not_carried};
// The value checks.
inline constexpr RuntimeText text_not_allowed{&Texts::not_allowed};
inline constexpr RuntimeText text_less{&Texts::less};
inline constexpr RuntimeText text_not_greater{&Texts::not_greater};
inline constexpr RuntimeText text_greater{&Texts::greater};
inline constexpr RuntimeText text_not_less{&Texts::not_less};
inline constexpr RuntimeText text_same_as{&Texts::same_as};
// The data validators.
inline constexpr RuntimeText text_invalid_input{&Texts::invalid_input};
inline constexpr RuntimeText text_invalid_answer{&Texts::invalid_answer};
inline constexpr RuntimeText text_end_not_checked{&Texts::end_not_checked};
inline constexpr RuntimeText text_no_score{&Texts::no_score};
inline constexpr RuntimeText text_constraints_flag{&Texts::constraints_flag};
inline constexpr RuntimeText text_too_many_names{&Texts::too_many_names};
inline constexpr RuntimeText text_name_with_blank{&Texts::name_with_blank};
inline constexpr RuntimeText text_line{&Texts::line};
inline constexpr RuntimeText text_column{&Texts::column};
inline constexpr RuntimeText text_at_end_of_file{&Texts::at_end_of_file};
// The judge's flags and a score.
inline constexpr RuntimeText text_bad_flag_value{&Texts::bad_flag_value};
inline constexpr RuntimeText text_flag_without_value{&Texts::flag_without_value};
inline constexpr RuntimeText text_flag_twice{&Texts::flag_twice};
inline constexpr RuntimeText text_flag_beside_tolerance{&Texts::flag_beside_tolerance};
inline constexpr RuntimeText text_unknown_flag{&Texts::unknown_flag};
inline constexpr RuntimeText text_bad_score{&Texts::bad_score};
inline constexpr RuntimeText text_score_out_of{&Texts::score_out_of};
// The readers.
inline constexpr RuntimeText text_end_of_file{&Texts::end_of_file};
inline constexpr RuntimeText text_end_of_line{&Texts::end_of_line};
inline constexpr RuntimeText text_out_of_range{&Texts::out_of_range};
inline constexpr RuntimeText text_bad_range{&Texts::bad_range};
inline constexpr RuntimeText text_expected_integer{&Texts::expected_integer};
inline constexpr RuntimeText text_expected_real{&Texts::expected_real};
inline constexpr RuntimeText text_expected_token{&Texts::expected_token};
inline constexpr RuntimeText text_expected_line{&Texts::expected_line};
inline constexpr RuntimeText text_expected_blank{&Texts::expected_blank};
inline constexpr RuntimeText text_expected_line_end{&Texts::expected_line_end};
inline constexpr RuntimeText text_expected_end{&Texts::expected_end};
inline constexpr RuntimeText text_long_token{&Texts::long_token};
inline constexpr RuntimeText text_long_line{&Texts::long_line};
inline constexpr RuntimeText text_bytes{&Texts::bytes};
inline constexpr RuntimeText text_at_byte{&Texts::at_byte};
inline constexpr RuntimeText text_length_from{&Texts::length_from};
inline constexpr RuntimeText text_length_to{&Texts::length_to};
inline constexpr RuntimeText text_allowed_bytes{&Texts::allowed_bytes};
inline constexpr RuntimeText text_expected{&Texts::expected};
inline constexpr RuntimeText text_or{&Texts::or_};
inline constexpr RuntimeText text_too_many_words{&Texts::too_many_words};
inline constexpr RuntimeText text_bad_tolerance{&Texts::bad_tolerance};
inline constexpr RuntimeText text_decimals{&Texts::decimals};
inline constexpr RuntimeText text_decimals_from{&Texts::decimals_from};
inline constexpr RuntimeText text_decimals_at_least{&Texts::decimals_at_least};
inline constexpr RuntimeText text_decimals_at_most{&Texts::decimals_at_most};
inline constexpr RuntimeText text_bad_decimals{&Texts::bad_decimals};
inline constexpr RuntimeText text_bad_number{&Texts::bad_number};
// The token comparison.
inline constexpr RuntimeText text_token{&Texts::token};
inline constexpr RuntimeText text_output_line{&Texts::output_line};
inline constexpr RuntimeText text_answer_line{&Texts::answer_line};
inline constexpr RuntimeText text_answer_place_end{&Texts::answer_place_end};
inline constexpr RuntimeText text_space_after{&Texts::space_after};
inline constexpr RuntimeText text_space_at_start{&Texts::space_at_start};
inline constexpr RuntimeText text_output_end{&Texts::output_end};
inline constexpr RuntimeText text_answer_end{&Texts::answer_end};
inline constexpr RuntimeText text_not_a_real{&Texts::not_a_real};
inline constexpr RuntimeText text_difference{&Texts::difference};
inline constexpr RuntimeText text_difference_over{&Texts::difference_over};
inline constexpr RuntimeText text_over_tolerance{&Texts::over_tolerance};
inline constexpr RuntimeText text_and{&Texts::and_};
inline constexpr RuntimeText text_for_this_answer{&Texts::for_this_answer};
// The programs on these texts without a runtime (the interaction runner,
// checker-runtime-copy): their usage's first line, a file they cannot
// write, and the line end of their messages, a line feed alone.
inline constexpr RuntimeText text_program_usage{&Texts::program_usage};
inline constexpr RuntimeText text_cannot_write_file{&Texts::cannot_write_file};
inline constexpr ShortText text_line_feed = cp866("\n");
