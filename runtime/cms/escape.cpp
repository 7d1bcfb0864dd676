#include "runtime/cms/escape.h"

namespace runtime_detail {
namespace {

// The length of the UTF-8 character at `bytes` when CMS takes it as it is;
// 0 when its first byte is to be escaped. The ranges of the second byte keep
// out overlong forms, surrogates and everything past U+10FFFF.
std::size_t kept_character(const unsigned char* bytes, std::size_t left) {
    const unsigned char lead = bytes[0];
    if (lead >= 0x20 && lead < 0x7F) return lead == '\\' ? 0 : 1;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C2 leads U+0080 to U+00BF, every one of them refused.
    if (lead >= 0xC3 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (left < length || bytes[1] < low || bytes[1] > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (bytes[i] < 0x80 || bytes[i] > 0xBF) return 0;
    }
    return length;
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
