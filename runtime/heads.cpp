/*
 * Turns a Head into quoted message text, copying readable characters and escaping other bytes.
 */
#include "runtime/heads.h"

#include "runtime/utf8.h"

namespace runtime_detail {
namespace {

constexpr ShortText text_quote = cp866("\"");
constexpr ShortText text_cut = cp866("...");

}  // namespace

ShortText quoted(const Head& head) {
    constexpr int quoted_limit = 64;
    ShortText text = text_quote;
    int at = 0;
    // Tested before each piece, so the last may pass the limit: the quote and 16 four-byte escapes
    // make 65, and further bytes are left out.
    while (at < head.length && text.length < quoted_limit) {
        std::size_t kept = kept_as_is(head.bytes + at, static_cast<std::size_t>(head.length - at), utf8_any_lead);
        // Only the first byte is escaped now; the character's other bytes cannot start one, so
        // later rounds escape them singly.
        if (kept > 1 && unseen_character(head.bytes + at, kept)) kept = 0;
        if (kept == 0) {
            unsigned char escape[escape_length];
            write_escape(static_cast<unsigned char>(head.bytes[at++]), escape);
            for (unsigned char byte : escape) append(text, byte, false);
            continue;
        }
        for (std::size_t i = 0; i < kept; ++i) append(text, static_cast<unsigned char>(head.bytes[at + i]), true);
        at += static_cast<int>(kept);
    }
    if (head.more || at < head.length) text = text + text_cut;
    return text + text_quote;
}

}  // namespace runtime_detail
