// Strict reading, the way the jury's own validators read its test data: no
// blank is skipped unless the main body reads it, the line end is exactly
// one line feed, and every other control byte (CR, NUL, 26 among them) is
// invalid wherever it stands, since no reader takes one. The validators'
// start-up turns it on for every stream; the readers consult it. The stream
// being judged has its lines counted, so that a message names the line and
// column where the read that failed began.
#pragma once

#include <cstdint>

#include "runtime/quick_step.h"
#include "runtime/short_text.h"
#include "runtime/test_stream.h"

namespace runtime_detail {

struct StrictReading {
    bool on = false;
    // The stream being judged, whose lines are counted.
    const TestStream* judged = nullptr;
    // The current line of the judged stream, from 1, and where it starts.
    std::int64_t line = 1;
    std::int64_t line_start = 0;
    // Where the last read of the judged stream began.
    std::int64_t read_line = 1;
    std::int64_t read_line_start = 0;
    std::int64_t read_offset = 0;
    // The judged stream was read to its end by expect_end.
    bool end_seen = false;
};
extern StrictReading strict_reading;

// Turns strict reading on, with `judged` the stream whose lines are counted
// from its current byte.
void start_strict_reading(const TestStream& judged);

// Notes that a read of `stream` begins at its current byte.
inline void mark_read(const TestStream& stream) {
    if (&stream != strict_reading.judged) return;
    strict_reading.read_line = strict_reading.line;
    strict_reading.read_line_start = strict_reading.line_start;
    strict_reading.read_offset = current_offset(stream);
}

// Notes that the read of `stream` whose failure is reported next began at
// `offset`, on `line`, which starts at `line_start`: a value read earlier.
inline void mark_read_at(const TestStream& stream, std::int64_t line, std::int64_t line_start, std::int64_t offset) {
    if (&stream != strict_reading.judged) return;
    strict_reading.read_line = line;
    strict_reading.read_line_start = line_start;
    strict_reading.read_offset = offset;
}

// Takes the line feed that is the stream's current byte.
void take_line_feed(TestStream& stream);

// What a reader of a value does before it: skips the blanks, or in strict
// reading notes where it begins. True when a value may start there.
bool value_may_start(TestStream& stream);
// The same for the quick ways, within the span at hand.
inline void start_value_at_hand(TestStream& stream) {
    if (strict_reading.on) {
        mark_read(stream);
    } else {
        skip_blanks_at_hand(stream);
    }
}

// Whether a byte is one that strict reading never takes inside a token or a
// line: a control byte (the line feed included) or DEL.
inline bool is_control_byte(unsigned char byte) { return byte < 32 || byte == 127; }

// "строка 3, столбец 5: ", the place where the judged stream's last read
// began, or "в конце файла: " where it began after the last line feed at
// the end; empty once forget_read_place has said that a failure has none.
ShortText read_place_text();
void forget_read_place();

}  // namespace runtime_detail
