// The heads of values for messages: the first bytes a reader took, quoted
// so that two fit in one message.
#pragma once

#include <cstdint>

#include "runtime/quick_step.h"
#include "runtime/short_text.h"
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

// The head in quotes: printable ASCII but the backslash and whole UTF-8
// characters as they are, every other byte as \xNN, so that an escape reads
// back as the byte it stands for; so too the bytes of a character that shows
// as nothing or as a plain space (unseen_character), which a jury must see;
// short enough for two in one message.
ShortText quoted(const Head& head);

// Takes the stream's current byte into the head.
inline void take(TestStream& stream, Head& head) { head.put(next_byte(stream)); }

}  // namespace runtime_detail
