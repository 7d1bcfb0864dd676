// The English texts: ASCII alone, which a console of any code page shows and
// a judge of UTF-8 takes as it is.
#include "runtime/texts.h"

namespace texts_detail {
// Declared without constexpr, so a constant evaluation may not call it: when ascii() reaches the
// call, its evaluation stops being constant and the build fails at the text concerned. Making it
// constexpr with a body would let such a text through.
void not_ascii();  // never defined: a compile-time error
}

namespace {

// The bytes of an English text, refused at compile time if one is not ASCII.
consteval ShortText ascii(const char* text) {
    // Being consteval, the function runs in the compiler for each text of the table, and no check
    // or copying loop is left for the running program.
    ShortText result;
    // The terminating zero ends the loop and is not appended, so an empty literal gives an empty
    // text. The length is not tested here: keep a text within ShortText::capacity.
    for (int i = 0; text[i] != 0; ++i) {
        // The cast matters where char is signed: there the byte 0xD0 reads as -48, which is below
        // 0x80 and would pass as ASCII. Cast, it is 208 and is refused.
        if (static_cast<unsigned char>(text[i]) >= 0x80) texts_detail::not_ascii();
        // False, because these are the program's own words; outside_text passes true for bytes
        // that come from names, arguments or files.
        append(result, static_cast<unsigned char>(text[i]), false);
    }
    return result;
}

}  // namespace

// The designators must follow the order in which Texts declares its fields, and a field left out
// takes its default without an error. Many entries are fragments that callers join with +, so
// their edge spaces and punctuation belong to the message: "Unknown language " and the name "de"
// give "Unknown language de". chosen_language() tells English by the address of this object, so a
// copy of the table would count as Russian. A const object is local to its file unless declared
// extern before, which is why the header has to come first.
const Texts english_texts = {
    .wrong_answer = ascii("WA Wrong answer"),
    .presentation_error = ascii("PE Presentation error"),
    .checker_error = ascii("ERROR"),
    .partial_credit = ascii(" Partially correct answer"),
    .extra_output = ascii("Extra data in the output file"),
    .invalid_verdict = ascii("Invalid verdict code"),
    .cannot_write_result = ascii("Cannot create the result file "),
    .missing_file = ascii("Missing file "),
    .open_error = ascii("Cannot open file "),
    .read_error = ascii("Cannot read file"),
    .read_past_end = ascii("Read past the end of file"),
    .line_too_long = ascii("Line too long in the input file"),
    .usage = ascii("The checker must be called with these parameters:"),
    .instead = ascii(" instead of "),
    .first_difference = ascii(", first difference at byte "),
    .long_number = ascii("number too long"),
    .unscored_partial_credit = ascii("No points for the verdict "),
    .points_of = ascii(" of "),
    .report_before_start_up = ascii("Verdict reported before start_up"),
    .unknown_language = ascii("Unknown language "),
    .score_not_carried = ascii("Points not carried by the verdict code: "),

    .not_allowed = ascii(" not among the allowed values"),
    .less = ascii(" less than "),
    .not_greater = ascii(" not greater than "),
    .greater = ascii(" greater than "),
    .not_less = ascii(" not less than "),
    .same_as = ascii(", same as "),

    .invalid_input = ascii("Invalid input"),
    .invalid_answer = ascii("Invalid answer file"),
    .end_not_checked = ascii("The validator did not check the end of file (expect_end):"),
    .no_score = ascii("A data validator gives no points"),
    .constraints_flag = ascii("Flag --constraints_file has no path"),
    .too_many_names = ascii("Too many value names for the constraints file"),
    .line = ascii("line "),
    .column = ascii(", column "),

    .bad_flag_value = ascii("Bad value of flag "),
    .flag_twice = ascii("Flag given twice: "),
    .flag_beside_tolerance = ascii("Flag float_tolerance given with flag "),
    .unknown_flag = ascii("Unknown flag "),
    .bad_score = ascii("Bad score "),
    .score_out_of = ascii(" of "),

    .end_of_file = ascii("end of file"),
    .out_of_range = ascii(" out of range ["),
    .bad_range = ascii("Bad range "),
    .expected_integer = ascii("expected an integer"),
    .expected_real = ascii("expected a real number"),
    .expected_token = ascii("expected a token"),
    .expected_line = ascii("expected a line"),
    .expected_blank = ascii("expected a blank"),
    .expected_line_end = ascii("expected a line end"),
    .expected_end = ascii("expected the end of file"),
    .long_token = ascii("token longer than "),
    .long_line = ascii("line longer than "),
    .bytes = ascii(" bytes"),
    .at_byte = ascii(" at byte "),
    .length_from = ascii(" (length from "),
    .length_to = ascii(" to "),
    .allowed_bytes = ascii(", of the allowed bytes"),
    .expected = ascii("expected "),
    .or_ = ascii(" or "),
    .too_many_words = ascii("More than 64 keywords"),
    .bad_tolerance = ascii("Bad tolerance "),
    .decimals = ascii(" (decimals: "),
    .bad_number = ascii("Bad number "),

    .token = ascii("token "),
    .output_line = ascii(" (line "),
    .answer_line = ascii(" of the output, line "),
    .answer_place_end = ascii(" of the answer): "),
    .space_after = ascii("blanks after token "),
    .space_at_start = ascii("blanks at the start"),
    .output_end = ascii("end of output"),
    .answer_end = ascii("end of answer"),
    .not_a_real = ascii(", expected a real number"),
    .difference = ascii(", difference "),
    .difference_over = ascii(", difference over tolerance "),
    .over_tolerance = ascii(" over tolerance "),

    .silent_solution = ascii("Solution silent for more than "),
    .milliseconds = ascii(" ms"),
    .waited_first_byte = ascii(", expected the first byte of its output"),
    .waited_after = ascii(", expected output after "),
    .write_error = ascii("Cannot write to "),
    .solution_ended = ascii("Solution output ended before the interaction did: "),
    .no_interaction = ascii("Message to the solution outside an interaction"),
    .next_pass_too_long = ascii("Next pass input longer than 65536 bytes"),
    .no_passes = ascii("This judge has no multi-pass problems"),
    .cannot_append = ascii("Cannot append to file "),
    .interactor_score = ascii("An ejudge interactor gives no points"),
};
