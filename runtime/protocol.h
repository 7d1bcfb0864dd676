// The seam between `finish` and the protocol the program was linked for.
//
// A program links one protocol library: checker_runtime (the classic
// "<input> <output> <answer> [<result>]", in classic/: the console or a
// result file) or checker_runtime_validator (an output validator, in
// validator/: the output on standard input, the report in files of a
// feedback directory). Each defines `start_up` and `report_verdict`, and
// keeps its state to itself; nothing is chosen at run time. `finish`
// decides the verdict alike for both and is the one caller of
// report_verdict, which builds the report from the pieces in report.h and
// never calls back up.
#pragma once

#include "runtime/report.h"

namespace runtime_detail {

// Reports `verdict` the protocol's way and returns the exit status. A report
// that cannot be written is reported instead as the checker error that says
// so.
int report_verdict(const Verdict& verdict);

}  // namespace runtime_detail
