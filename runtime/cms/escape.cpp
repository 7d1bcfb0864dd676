#include "runtime/cms/escape.h"

#include "runtime/utf8.h"

namespace runtime_detail {
namespace {

// The length of the UTF-8 character at `bytes` when CMS takes it as it is;
// 0 when its first byte is to be escaped.
std::size_t kept_character(const unsigned char* bytes, std::size_t left) {
    const unsigned char lead = bytes[0];
    if (lead >= 0x20 && lead < 0x7F) return lead == '\\' ? 0 : 1;
    return utf8_length(bytes, left, utf8_lead_past_c1);
}

}  // namespace

std::size_t cms_escaped(const unsigned char* bytes, std::size_t count, unsigned char* into) {
    constexpr char digits[] = "0123456789ABCDEF";
    std::size_t length = 0;
    for (std::size_t at = 0; at < count;) {
        std::size_t kept = kept_character(bytes + at, count - at);
        if (kept == 0) {
            into[length++] = '\\';
            into[length++] = 'x';
            into[length++] = static_cast<unsigned char>(digits[bytes[at] >> 4]);
            into[length++] = static_cast<unsigned char>(digits[bytes[at] & 15]);
            ++at;
            continue;
        }
        for (std::size_t i = 0; i < kept; ++i) into[length++] = bytes[at++];
    }
    return length;
}

}  // namespace runtime_detail
