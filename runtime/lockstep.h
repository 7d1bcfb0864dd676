// The one loop that compares two runs of bytes as they stream, a byte of
// each at a time, whatever their lengths: the readers' tokens and lines and
// the token comparison's tokens and whitespace. What differs between them is
// a rule: which bytes a run holds, when two bytes are the same, and what is
// done with each byte taken.
#pragma once

#include <cstdint>

#include "runtime/heads.h"
#include "runtime/test_stream.h"

namespace runtime_detail {

// What the loop found: the heads of both runs, for a message, and the number
// of the first byte where they differ (from 1), 0 when they do not.
struct Lockstep {
    Head output;
    Head answer;
    std::int64_t differ_at = 0;
};

// A rule has
//   bool in_run(unsigned char byte): whether the byte belongs to a run;
//   bool same(unsigned char output_byte, unsigned char answer_byte);
//   void took_output(unsigned char byte), void took_answer(unsigned char byte):
//     seen before the byte is taken;
//   bool keep_on(): whether to go on taking once the runs differ and the
//     heads are full (a scanner of the bytes may still need them).
// The readers' rule: a run ends at a byte of `stop`, its bytes compared as
// they are.
struct RunUntil {
    const CharSet& stop;
    bool in_run(unsigned char byte) const { return !stop.contains(byte); }
    bool same(unsigned char output_byte, unsigned char answer_byte) const { return output_byte == answer_byte; }
    void took_output(unsigned char) {}
    void took_answer(unsigned char) {}
    bool keep_on() const { return false; }
};

// Takes the runs both streams are at, in lockstep, up to the end of the
// longer one, or once they differ up to the end of the heads.
template <typename Rule>
void compare_in_lockstep(TestStream& output, TestStream& answer, Rule& rule, Lockstep& found) {
    std::int64_t position = 0;
    while (true) {
        bool output_in = !output.at_end() && rule.in_run(output.current());
        bool answer_in = !answer.at_end() && rule.in_run(answer.current());
        if (!output_in && !answer_in) break;
        if (found.differ_at == 0 && (output_in != answer_in || !rule.same(output.current(), answer.current()))) {
            found.differ_at = position + 1;
        }
        // Once they differ, the heads are all a message needs.
        if (found.differ_at != 0 && position >= Head::capacity && !rule.keep_on()) {
            found.output.more = output_in;
            found.answer.more = answer_in;
            break;
        }
        if (output_in) {
            rule.took_output(output.current());
            take(output, found.output);
        }
        if (answer_in) {
            rule.took_answer(answer.current());
            take(answer, found.answer);
        }
        ++position;
    }
}

}  // namespace runtime_detail
