// The heads of tokens for messages, and the stream's quick step: shared by
// the readers and by the programs that compare tokens on their own.
#pragma once

#include <cstdint>

#include "runtime/short_text.h"
#include "runtime/stream_reader.h"
#include "runtime/test_stream.h"

namespace runtime_detail {

// The first bytes of what a reader took, for its message.
struct Head {
    static constexpr int capacity = 32;
    // Not a character type: a store here is known to leave the stream's
    // fields alone, which the reading loops then keep in registers.
    std::uint16_t bytes[capacity];
    int length = 0;
    bool more = false;

    void put(unsigned char byte) {
        if (length < capacity) {
            bytes[length++] = byte;
        } else {
            more = true;
        }
    }
};

// The head in quotes: printable ASCII and whole UTF-8 characters as they
// are, every other byte as \xNN; short enough for two in one message.
ShortText quoted(const Head& head);

// advance(), without its call while the next byte is at hand in the span and
// is neither a zero (a page the file lost reads as zeros and sets the
// status, which advance then reports) nor a 26 (the end).
inline unsigned char next_byte(TestStream& stream) {
    runtime_detail::StreamReader& reader = stream.reader;
    if (reader.position < reader.limit && stream.current != end_marker) {
        unsigned char next = reader.bytes[reader.position];
        if (next != 0 && next != end_marker) {
            unsigned char taken = stream.current;
            stream.current = next;
            ++reader.position;
            return taken;
        }
    }
    return stream.advance();
}

inline void take(TestStream& stream, Head& head) { head.put(next_byte(stream)); }

// The bytes at hand in the stream's span, from the current one to the span's
// end: the readers' quick ways look at a whole token there before they take
// it, and leave the stream untouched when they cannot decide, for the
// byte-by-byte way to read the same bytes again.
struct SpanAtHand {
    const unsigned char* at;
    const unsigned char* end;
};

// False at the end, or where the current byte is not the span's.
inline bool span_at_hand(const TestStream& stream, SpanAtHand& span) {
    const runtime_detail::StreamReader& reader = stream.reader;
    if (stream.at_end() || reader.position == 0 || reader.bytes[reader.position - 1] != stream.current) return false;
    span.at = reader.bytes + reader.position - 1;
    span.end = reader.bytes + reader.limit;
    return true;
}

// Makes the span's byte at `to`, neither a zero nor a 26, the current one.
inline void move_within_span(TestStream& stream, const unsigned char* to) {
    stream.current = *to;
    stream.reader.position = to - stream.reader.bytes + 1;
}

// Skips the bytes of `set` at hand in the span, counting the line feeds
// among them into `lines`: true when another byte follows them there, false
// when the span ends first or a 0 or a 26 comes, which the stream's own step
// then takes.
inline bool skip_at_hand(TestStream& stream, const CharSet& set, std::int64_t& lines) {
    runtime_detail::StreamReader& reader = stream.reader;
    while (set.contains(stream.current)) {
        if (reader.position == reader.limit) return false;
        unsigned char next = reader.bytes[reader.position];
        if (next == 0 || next == end_marker) return false;
        lines += stream.current == '\n' ? 1 : 0;
        stream.current = next;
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

}  // namespace runtime_detail
