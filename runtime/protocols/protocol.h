// The seam between the shared runtime and the protocol a program was linked
// for.
//
// A protocol is a folder of runtime/protocols/ that holds what is its own,
// and its line in cmake/protocols.cmake names the bases it shares with other
// protocols: the hooks most protocols write alike (protocols/default/), the
// feedback directory (runtime/feedback/), the data validators' base
// (runtime/data_validation/), the interaction (runtime/interaction/), or a
// file of another protocol's folder. Its library is the shared runtime, that
// folder and those bases: a program links one, and nothing is chosen at run
// time. The protocols today:
// - classic/: a checker, "<input> <output> <answer> [<result>]", the
//   console or a result file (checker_runtime);
// - validator/: an output validator, the output on standard input, the
//   report in files of a feedback directory (checker_runtime::validator);
// - ejudge/ and cms/: a checker as ejudge and CMS call one
//   (checker_runtime::ejudge, checker_runtime::cms);
// - input_validator/ and answer_validator/: a validator of the jury's test
//   data, the file it judges on standard input, read strictly
//   (runtime/data_validation/data_validation.h);
// - interactor/, ejudge_interactor/ and cms_interactor/: an interactor as
//   each judge runs one (runtime/interaction.h), whose folder holds its
//   start-up and what else differs from the checker protocol of the same
//   judge, whose report it shares.
//
// The hooks every protocol defines, in its folder or a base, and nothing
// else:
// - start_up() and feedback_directory(), which a main body calls
//   (runtime/start_up.h);
// - protocol_flags(), the flags the judge gave, of which judge_flags
//   (runtime/readers.h) leaves out the "language" pair;
// - report_score(), report_verdict(), close_solution() and
//   byte_26_ends_files, below;
// - the rules of reading and their calls (runtime/readers/reading_rules.h),
//   lenient or strict, and await_solution (runtime/test_stream.h).
// `finish` decides the verdict alike for every protocol and is the one
// caller of report_verdict, which builds the report from the pieces in
// report.h (and score.h, for a protocol that carries points) and never
// calls back up; no file of the shared runtime calls into a feature but
// through these hooks.
#pragma once

#include "runtime/readers.h"
#include "runtime/report/report.h"
#include "runtime/start_up.h"

namespace runtime_detail {

// Whether a byte 26 ends a test file wherever it stands (the classic
// checker), or only as the file's very last byte, being elsewhere a byte
// like any other (every other protocol); see end_marker.
extern const bool byte_26_ends_files;

// The flags that the judge gave, the "language" pair among them.
JudgeFlags protocol_flags();

// Reports `verdict` the protocol's way and returns the exit status. A report
// that cannot be written is reported instead as the checker error that says
// so.
int report_verdict(const Verdict& verdict);

// The protocol's part of finish_with_score, for 0 <= points <= maximum
// (declared with it in readers.h): none is a wrong answer in every
// protocol.
[[noreturn]] void report_score(long long points, long long maximum, const Comment& comment);

// Closes the talk with the solution as "ok" is decided: the interactors'
// protocols end their interaction (runtime/interaction.h); every other
// protocol has none and does nothing.
void close_solution();

// As finish, but extra output after the values is a presentation error
// whatever `code` is, as it is for "ok": for a score that a protocol
// reports as a verdict of its own.
[[noreturn]] void finish_after_output(VerdictCode code, const Comment& comment);

}  // namespace runtime_detail
