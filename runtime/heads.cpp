#include "runtime/heads.h"

#include "runtime/utf8.h"

namespace runtime_detail {
namespace {

constexpr ShortText text_quote = cp866("\"");
constexpr ShortText text_cut = cp866("...");

}  // namespace

ShortText quoted(const Head& head) {
    constexpr int quoted_limit = 64;
    constexpr char hex[] = "0123456789ABCDEF";
    ShortText text = text_quote;
    int at = 0;
    while (at < head.length && text.length < quoted_limit) {
        unsigned char byte = static_cast<unsigned char>(head.bytes[at]);
        std::size_t length = utf8_length(head.bytes + at, static_cast<std::size_t>(head.length - at), utf8_any_lead);
        if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
            append(text, byte, true);
            ++at;
        } else if (length > 1) {
            for (std::size_t i = 0; i < length; ++i) append(text, static_cast<unsigned char>(head.bytes[at + i]), true);
            at += static_cast<int>(length);
        } else {
            append(text, '\\', false);
            append(text, 'x', false);
            append(text, static_cast<unsigned char>(hex[byte >> 4]), false);
            append(text, static_cast<unsigned char>(hex[byte & 15]), false);
            ++at;
        }
    }
    if (head.more || at < head.length) text = text + text_cut;
    return text + text_quote;
}

}  // namespace runtime_detail
