/*
 * Copies the sequences that kept_as_is accepts and escapes a refused byte singly, so each pass
 * advances.
 */
#include "runtime/protocols/cms/escape.h"

#include "runtime/texts/utf8.h"

namespace runtime_detail {

std::size_t cms_escaped(const unsigned char* bytes, std::size_t count, unsigned char* into) {
    std::size_t length = 0;
    for (std::size_t at = 0; at < count;) {
        // CMS refuses U+0080 to U+00BF, whose lead is 0xC2.
        std::size_t kept = kept_as_is(bytes + at, count - at, utf8_lead_past_c1);
        if (kept == 0) {
            // The next byte is tested afresh: "«", bytes C2 AB, becomes \xC2\xAB, eight bytes from
            // two.
            write_escape(bytes[at++], into + length);
            length += escape_length;
            continue;
        }
        for (std::size_t i = 0; i < kept; ++i) into[length++] = bytes[at++];
    }
    return length;
}

}  // namespace runtime_detail
