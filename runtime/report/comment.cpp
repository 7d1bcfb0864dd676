#include "runtime/comment.h"

namespace {

bool continues_character(unsigned char byte) { return (byte & 0xC0u) == 0x80u; }

// The bytes of the UTF-8 character that `lead` begins; 1 for any other byte.
int character_length(unsigned char lead) { return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1; }

// The length that the first `length` bytes of the comment keep when the
// byte after them, `refused`, is cut: when that byte continues an outside
// character begun within them, the part of the character before it goes
// too. The program's own bytes (code page 866) are each a character; so is
// an outside byte that is not UTF-8.
int length_between_characters(const Comment& comment, int length, unsigned char refused, bool from_outside) {
    if (length == 0 || !from_outside || !continues_character(refused)) return length;
    int lead = length - 1;
    while (lead > 0 && length - lead < 4 && is_outside(comment, lead) && continues_character(comment.bytes[lead])) {
        --lead;
    }
    if (!is_outside(comment, lead)) return length;
    return character_length(comment.bytes[lead]) > length - lead ? lead : length;
}

// The comment is full and `refused` is the first byte it could not take.
void cut_between_characters(Comment& comment, unsigned char refused, bool from_outside) {
    comment.cut = true;
    comment.length = length_between_characters(comment, comment.length, refused, from_outside);
}

// Takes one byte; false, the comment then cut, when it has no room.
bool put(Comment& comment, unsigned char byte, bool from_outside) {
    if (comment.cut) return false;
    if (comment.length == Comment::capacity) {
        cut_between_characters(comment, byte, from_outside);
        return false;
    }
    const int at = comment.length++;
    comment.bytes[at] = byte;
    platform::mark_outside(comment.outside, static_cast<std::size_t>(at), from_outside);
    return true;
}

// A ShortText and a Comment hold their bytes, origins and names alike.
template <typename Text>
void append_text(Comment& comment, const Text& text) {
    const int at = comment.length;
    for (int i = 0; i < text.length; ++i) {
        if (!put(comment, text.bytes[i], platform::marked_outside(text.outside, static_cast<std::size_t>(i)))) break;
    }
    // A name moves with its bytes; one cut short keeps the part that stays.
    for (int n = 0; n < text.name_count && comment.name_count < Comment::name_capacity; ++n) {
        platform::NameSpan name = text.names[n];
        const int start = at + name.start;
        if (start >= comment.length) continue;
        if (start + name.length > comment.length) name.length = static_cast<std::uint16_t>(comment.length - start);
        name.start = static_cast<std::uint16_t>(start);
        comment.names[comment.name_count++] = name;
    }
}

}  // namespace

Comment::Comment(const ShortText& text) { append_text(*this, text); }

void append(Comment& comment, const ShortText& text) { append_text(comment, text); }

void append(Comment& comment, const Comment& text) { append_text(comment, text); }

void append_outside(Comment& comment, const char* utf8) {
    for (; *utf8 != 0; ++utf8) {
        if (!put(comment, static_cast<unsigned char>(*utf8), true)) return;
    }
}

Comment operator+(Comment left, const Comment& right) {
    append_text(left, right);
    return left;
}

ShortText short_head(const Comment& comment, int most) {
    int length = comment.length;
    if (length > most) length = length_between_characters(comment, most, comment.bytes[most], is_outside(comment, most));
    ShortText head;
    for (int i = 0; i < length; ++i) append(head, comment.bytes[i], is_outside(comment, i));
    for (int n = 0; n < comment.name_count; ++n) {
        const platform::NameSpan& name = comment.names[n];
        if (name.start >= head.length) continue;
        const int kept = name.start + name.length > head.length ? head.length - name.start : name.length;
        mark_name(head, name.start, kept, name.argument, name.from);
    }
    return head;
}
