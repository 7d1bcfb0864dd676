// The base of the two validators of the jury's test data: an input
// validator (runtime/protocols/input_validator/) and an answer validator
// (runtime/protocols/answer_validator/) read the file they judge on
// standard input, strictly (runtime/data_validation/strict_reading.h), and
// report alike. Their folders hold their start-up and their flags; the
// report and the refused score (runtime/protocols/protocol.h) are this base's.
//
// Valid: exit status 42, and nothing written. Invalid: 43, and one line on
// standard output and standard error, "<what is invalid> строка 3, столбец 5:
// <the reader's message>". The jury's own fault (a bound given wrong, a file
// that cannot be read, a main body that never checked the end of the file):
// 1, the output validator's judge error, with its line on both streams; it
// is neither 42 nor 43, so that no judge takes it for a verdict on the data.
#pragma once

#include "runtime/report/report.h"
#include "runtime/short_text.h"
#include "runtime/test_stream.h"

inline constexpr int exit_status_data_valid = 42;
inline constexpr int exit_status_data_invalid = 43;
inline constexpr int exit_status_data_validator_error = 1;

namespace runtime_detail {

// Opens standard input as `judged`, the file the validator judges, and
// turns strict reading on; `invalid` is how a report calls that file's
// fault. The streams the validator does not read are left empty.
void start_data_validation(TestStream& judged, const ShortText& invalid);

}  // namespace runtime_detail
