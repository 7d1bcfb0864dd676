// The stream's span step: the readers and the token comparison take bytes
// here without a call, and look at the bytes at hand in the stream's span
// before they take a whole token. This is the only code beside TestStream's
// own that moves a stream's current byte or looks into its reader.
#pragma once

#include <cstdint>
#include <cstring>

#include "runtime/stream_reader.h"
#include "runtime/test_stream.h"

namespace runtime_detail {

// A stream's reading state, for the span step (and for the tests that
// steer a reader).
struct StreamAccess {
    static unsigned char& current(TestStream& stream) { return stream.current_byte; }
    static StreamReader& reader(TestStream& stream) { return stream.reader; }
    static const StreamReader& reader(const TestStream& stream) { return stream.reader; }
    static bool ended_by_26(const TestStream& stream) { return stream.ended_by_26; }
};

// advance(), without its call while the next byte is at hand in the span and
// is neither a zero (a page the file lost reads as zeros and sets the
// status, which advance then reports) nor a 26 (the end).
inline unsigned char next_byte(TestStream& stream) {
    StreamReader& reader = StreamAccess::reader(stream);
    unsigned char& current = StreamAccess::current(stream);
    if (reader.position < reader.limit && current != end_marker) {
        unsigned char next = reader.bytes[reader.position];
        if (next != 0 && next != end_marker) {
            unsigned char taken = current;
            current = next;
            ++reader.position;
            return taken;
        }
    }
    return stream.advance();
}

// Whether the stream ended at a byte 26 rather than after its last byte.
inline bool ended_at_byte_26(const TestStream& stream) {
    return stream.nothing_at_hand() && StreamAccess::ended_by_26(stream);
}

// The place in the file of the stream's current byte; at the end, of the
// byte 26 that ended it, or else the number of bytes read.
inline std::int64_t current_offset(const TestStream& stream) {
    const StreamReader& reader = StreamAccess::reader(stream);
    std::int64_t taken = reader.next_offset - reader.limit + reader.position;
    return stream.nothing_at_hand() && !ended_at_byte_26(stream) ? taken : taken - 1;
}

// The bytes at hand in the stream's span, from the current one to the span's
// end: the ways at hand look at a whole token there before they take it, and
// leave the stream untouched when they cannot decide, for the byte-by-byte
// way to read the same bytes again.
struct SpanAtHand {
    const unsigned char* at;
    const unsigned char* end;
};

// False at the end, or where the current byte is not the span's.
inline bool span_at_hand(const TestStream& stream, SpanAtHand& span) {
    const StreamReader& reader = StreamAccess::reader(stream);
    if (stream.nothing_at_hand() || reader.position == 0 || reader.bytes[reader.position - 1] != stream.current()) {
        return false;
    }
    span.at = reader.bytes + reader.position - 1;
    span.end = reader.bytes + reader.limit;
    return true;
}

// Makes the span's byte at `to`, neither a zero nor a 26, the current one.
inline void move_within_span(TestStream& stream, const unsigned char* to) {
    StreamReader& reader = StreamAccess::reader(stream);
    StreamAccess::current(stream) = *to;
    reader.position = to - reader.bytes + 1;
}

// Skips the bytes of `set` at hand in the span, counting the line feeds
// among them into `lines`: true when another byte follows them there, false
// when the span ends first or a 0 or a 26 comes, which the stream's own step
// then takes.
inline bool skip_at_hand(TestStream& stream, const CharSet& set, std::int64_t& lines) {
    StreamReader& reader = StreamAccess::reader(stream);
    unsigned char& current = StreamAccess::current(stream);
    while (set.contains(current)) {
        if (reader.position == reader.limit) return false;
        unsigned char next = reader.bytes[reader.position];
        if (next == 0 || next == end_marker) return false;
        lines += current == '\n' ? 1 : 0;
        current = next;
        ++reader.position;
    }
    return true;
}

// The blanks at hand in the span: those after them, if the span ends first,
// are left to skip_over.
inline void skip_blanks_at_hand(TestStream& stream) {
    std::int64_t lines = 0;
    skip_at_hand(stream, blank_chars, lines);
}

// The eight bytes at `at` as one word, in the machine's order: the
// ways read a token eight bytes at a time where the span holds them.
inline std::uint64_t word_at(const unsigned char* at) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

}  // namespace runtime_detail
