// tokens-validator: the judges' default comparison. The output and the
// answer are compared token by token as they stream, whatever the tokens'
// lengths, tokens separated by whitespace (space, \f, \n, \r, \t, \v). The
// flags after the feedback directory:
//   case_sensitive           tokens byte for byte; without it the ASCII
//                            letters compare equal to their other case
//   space_change_sensitive   the whitespace the answer's byte for byte
//   float_absolute_tolerance ε, float_relative_tolerance ε, float_tolerance ε
//                            an answer token that is a real is compared as a
//                            real, exactly on the decimals as written; the
//                            output's token must then be a real too
// Every difference is a wrong answer, whose message names the token by its
// number and by the lines it stands on in the output and in the answer.
#include "platform/platform.h"
#include "runtime/start_up.h"
#include "runtime/test_stream.h"
#include "runtime/texts.h"
#include "runtime/verdict.h"
#include "tokens/tokens.h"

int main(int argc, char** argv) {
#ifdef CHECKER_ENGLISH
    // The build for a judge that gives no other way to choose.
    use_language(language_english);
#endif
    start_up(argc, argv);
    // A missing answer would read as empty, and an empty output would pass.
    if (!answer_stream.is_open()) finish(verdict_checker_error, text_missing_file + answer_stream.name());
    tokens::Options options = tokens::read_flags();
    tokens::compare(output_stream, answer_stream, options);
}
