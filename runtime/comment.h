// Comment: the text a verdict carries, and a message to the team: 0 to 4096
// bytes, held by value. A judge shows it as a file or a log, so it may be
// longer than a ShortText; but a jury that joins a whole line of 10^6 bytes
// into its message would write a megabyte into every report. 4096 bytes is
// some fifty lines of a judge's page, room for a case's values quoted whole
// and a list of what is wrong, and keeps a report's UTF-8 form (escaped
// four times over for CMS) small enough for the stack.
//
// Past 4096 bytes a comment is cut without notice, as a ShortText is at 255,
// but never inside a character: outside bytes that begin a UTF-8 character
// whose rest is cut are cut too, and once cut a comment takes nothing more.
// Like a ShortText it remembers which bytes came from outside the program
// and where it shows a judge's names. A ShortText is a comment as it stands;
// the classic checker's result file shows a comment's first 255 bytes, and
// its console what leaves room for the line's closing blank and line end,
// as the ShortText they make (short_head).
#pragma once

#include "platform/text_bytes.h"
#include "runtime/short_text.h"

struct Comment {
    static constexpr int capacity = 4096;
    // The names of the ShortTexts joined into it, as many as a message shows.
    static constexpr int name_capacity = 8;

    int length = 0;
    int name_count = 0;
    bool cut = false;
    unsigned char bytes[capacity] = {};
    unsigned char outside[platform::outside_marks_size(capacity)] = {};
    platform::NameSpan names[name_capacity] = {};

    Comment() = default;
    Comment(const ShortText& text);
};

constexpr bool is_outside(const Comment& comment, int at) {
    return platform::marked_outside(comment.outside, static_cast<std::size_t>(at));
}

// Appends a text, its bytes' origins and names kept, up to the capacity.
void append(Comment& comment, const ShortText& text);
void append(Comment& comment, const Comment& text);
// Appends the jury's own NUL-terminated UTF-8 byte for byte, as outside
// bytes, up to the capacity.
void append_outside(Comment& comment, const char* utf8);

// The two joined, cut as append cuts; a ShortText on either side is taken
// as a comment, while two ShortTexts join as ShortTexts do.
Comment operator+(Comment left, const Comment& right);

// The comment's first `most` bytes (at most 255) as a ShortText, origins
// and names kept, cut between characters as append cuts.
ShortText short_head(const Comment& comment, int most = ShortText::capacity);
