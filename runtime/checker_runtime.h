// The checker runtime: what a checker's main body is built on, and with it
// an output validator's, a validator's of the jury's test data and an
// interactor's, each linked with the runtime of its protocol
// (checker_runtime::checker_runtime, ::validator, ::ejudge, ::cms,
// ::input_validator, ::answer_validator, ::interactor, ::ejudge_interactor,
// ::cms_interactor). A main body includes this header alone and reads as
// the story of the run:
//
//     int main(int argc, char** argv) {
//         start_up(argc, argv);
//         ShortText output_line = output_stream.read_line();
//         ShortText answer_line = answer_stream.read_line();
//         if (output_line == answer_line) finish(verdict_ok, ShortText{});
//         finish(verdict_wrong_answer, output_line + text_instead + answer_line);
//     }
//
// Every way out of a run passes through finish, which never returns: the
// main body's verdict, a stream's failure and a wrong command line alike.
// On the output a missing or malformed value is a presentation error and a
// value outside the jury's range a wrong answer; on the input or the answer
// either is a checker error; in a validator of test data, invalid data.
//
// The index, by header; the reference, with what each bad input gets, is
// docs/runtime.md in the source:
//   verdict.h, start_up.h  verdict_ok, verdict_wrong_answer,
//                          verdict_presentation_error, verdict_checker_error,
//                          verdict_partial_credit; finish; start_up,
//                          feedback_directory
//   test_stream.h          input_stream, output_stream, answer_stream and
//                          their reading by characters; CharSet, char_set
//   readers.h              tokens, lines, keywords, layout, integers, reals,
//                          values read first; read_by_lines for interactors
//   tolerance.h            Tolerance
//   judge_flags.h          judge_flags, judge_tolerance, finish_with_score,
//                          finish_with_fraction
//   messages.h             integer_text, real_text, jury_text, message,
//                          tell_team
//   short_text.h, comment.h  ShortText (255 bytes), cp866, Comment (4096)
//   texts.h                use_language and the runtime's own texts
//   interaction.h          put, send, send_line, tell_checker,
//                          tell_next_pass, set_solution_wait
//   value_checks.h         expect_sorted, expect_distinct, expect_one_of
//
// Everything in the namespaces runtime_detail and checker_pieces is the
// runtime's own plumbing, not for a main body.
#pragma once

#include "platform/command_line.h"
#include "runtime/interaction.h"
#include "runtime/readers.h"
#include "runtime/short_text.h"
#include "runtime/start_up.h"
#include "runtime/test_stream.h"
#include "runtime/texts.h"
#include "runtime/value_checks.h"
#include "runtime/verdict.h"
