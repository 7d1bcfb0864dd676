// The one loop that compares two runs of bytes as they stream, whatever
// their lengths: the readers' tokens and lines and the token comparison's
// tokens and whitespace. What differs between them is
// a rule: which bytes a run holds, when two bytes are the same, and what is
// done with each byte taken.
#pragma once

#include <algorithm>
#include <cstdint>

#include "runtime/streams/excerpts.h"
#include "runtime/streams/span_step.h"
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
//   bool bytes_match(unsigned char output_byte, unsigned char answer_byte);
//   void took_output(unsigned char byte), void took_answer(unsigned char byte):
//     seen before the byte is taken;
//   bool keep_on(): whether to go on taking once the runs differ and the
//     heads are full (a scanner of the bytes may still need them);
//   bool quiet(): whether took_output and took_answer do nothing, so that
//     alike bytes past the heads may be taken without them.
// The readers' rule: a run ends at a byte of `stop`, its bytes compared as
// they are. The set is part of the rule's type: the rule holds nothing, and
// the loop of each set is compiled for it.
template <const CharSet& stop>
struct RunUntil {
    bool in_run(unsigned char byte) const { return !stop.contains(byte); }
    bool bytes_match(unsigned char output_byte, unsigned char answer_byte) const { return output_byte == answer_byte; }
    void took_output(unsigned char) {}
    void took_answer(unsigned char) {}
    bool keep_on() const { return false; }
    bool quiet() const { return true; }
};

// Past the full heads of two runs alike so far, takes the bytes at hand in
// both spans that are still alike, each of the run and the same as the rule
// says: a byte of each at a time, as the loop below would, up to one whose
// next is a 0 or a 26 (the stream's own step takes those) or the last of a
// span. Returns how many it took.
template <typename Rule>
std::int64_t take_alike_at_hand(TestStream& output, TestStream& answer, const Rule& rule) {
    SpanAtHand o;
    SpanAtHand a;
    if (!span_at_hand(output, o) || !span_at_hand(answer, a)) return 0;
    std::int64_t last = std::min(o.end - o.at, a.end - a.at) - 1;
    std::int64_t i = 0;
    while (i < last) {
        unsigned char x = o.at[i];
        unsigned char y = a.at[i];
        unsigned char next_x = o.at[i + 1];
        unsigned char next_y = a.at[i + 1];
        if (!rule.in_run(x) || !rule.in_run(y) || !rule.bytes_match(x, y) || next_x == 0 || next_x == end_marker ||
            next_y == 0 || next_y == end_marker) {
            break;
        }
        ++i;
    }
    if (i > 0) {
        move_within_span(output, o.at + i);
        move_within_span(answer, a.at + i);
    }
    return i;
}

// Takes the runs both streams are at, in lockstep, up to the end of the
// longer one, or once they differ up to the end of the heads. The heads are
// kept in locals while the loop runs: a stream's byte stored anywhere else
// might alias them, and they would be read again at every byte.
template <typename Rule>
Lockstep compare_in_lockstep(TestStream& output, TestStream& answer, Rule rule) {
    Head output_head;
    Head answer_head;
    std::int64_t differ_at = 0;
    std::int64_t position = 0;
    while (true) {
        bool output_in = !output.at_end() && rule.in_run(output.current());
        bool answer_in = !answer.at_end() && rule.in_run(answer.current());
        if (!output_in && !answer_in) break;
        if (differ_at == 0 && (output_in != answer_in || !rule.bytes_match(output.current(), answer.current()))) {
            differ_at = position + 1;
        }
        // Once they differ, the heads are all a message needs.
        if (differ_at != 0 && position >= Head::capacity && !rule.keep_on()) {
            output_head.more = output_in;
            answer_head.more = answer_in;
            break;
        }
        // A long run alike is taken a span at a time: past the heads, only
        // its length counts, and that the heads have more.
        if (differ_at == 0 && position >= Head::capacity && rule.quiet()) {
            std::int64_t alike = take_alike_at_hand(output, answer, rule);
            if (alike > 0) {
                output_head.more = true;
                answer_head.more = true;
                position += alike;
                continue;
            }
        }
        if (output_in) {
            rule.took_output(output.current());
            take(output, output_head);
        }
        if (answer_in) {
            rule.took_answer(answer.current());
            take(answer, answer_head);
        }
        ++position;
    }
    return Lockstep{output_head, answer_head, differ_at};
}

}  // namespace runtime_detail
