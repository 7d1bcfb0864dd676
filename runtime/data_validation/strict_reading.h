// Strict reading, the way the jury's own validators read its test data
// (readers/reading_rules.h): no blank is skipped unless the main body reads
// it, the line end is exactly one line feed, and every other control byte
// (CR, NUL, 26 among them) is invalid wherever it stands, since no reader
// takes one. The stream being judged has its lines counted, so that a
// message names the line and column where the read that failed began.
#pragma once

#include "runtime/short_text.h"
#include "runtime/test_stream.h"

namespace runtime_detail {

// Makes `judged` the stream whose lines are counted, from its current byte.
void start_strict_reading(const TestStream& judged);

// Whether expect_end has read the judged stream to its end.
bool judged_stream_ended();
// The judged stream.
const TestStream& judged_stream();

// "строка 3, столбец 5: ", the place where the judged stream's last read
// began, or "в конце файла: " where it began after the last line feed at
// the end; empty once forget_read_place has said that a failure has none.
ShortText read_place_text();

}  // namespace runtime_detail
