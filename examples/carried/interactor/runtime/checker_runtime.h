// Carried checker runtime 1.0.0, protocol interactor.
// Made by the build from the runtime's sources (packaging/carry.cmake) and
// written into a program's folder by checker-runtime-copy; never edit it,
// copy it again. With checker_runtime_interactor.cpp and
// runtime/checker_runtime.h beside the program's source, its folder builds
// with any C++20 compiler, as
//     g++ -O2 -std=c++20 -o program *.cpp
// The interface, as the installed runtime/checker_runtime.h gives it.
#pragma once
// The checker runtime: what a checker's main body is built on, and with it
// an output validator's, a validator's of the jury's test data and an
// interactor's, each linked with the runtime of its protocol
// (checker_runtime::checker_runtime, ::validator, ::ejudge, ::cms,
// ::input_validator, ::answer_validator, ::interactor, ::ejudge_interactor,
// ::cms_interactor). A main body includes this header alone and reads as
// the story of the run:
//
//     int main(int argc, char** argv) {
//         start_up(argc, argv);
//         ShortText output_line = output_stream.read_line();
//         ShortText answer_line = answer_stream.read_line();
//         if (output_line == answer_line) finish(verdict_ok, ShortText{});
//         finish(verdict_wrong_answer, output_line + text_instead + answer_line);
//     }
//
// Every way out of a run passes through finish, which never returns: the
// main body's verdict, a stream's failure and a wrong command line alike.
// On the output a missing or malformed value is a presentation error and a
// value outside the jury's range a wrong answer; on the input or the answer
// either is a checker error; in a validator of test data, invalid data.
//
// The index, by header; the reference, with what each bad input gets, is
// docs/runtime.md in the source:
//   verdict.h, start_up.h  verdict_ok, verdict_wrong_answer,
//                          verdict_presentation_error, verdict_checker_error,
//                          verdict_partial_credit; finish; start_up,
//                          feedback_directory
//   test_stream.h          input_stream, output_stream, answer_stream and
//                          their reading by characters; CharSet, char_set
//   readers.h              tokens, lines, keywords, layout, integers, reals,
//                          values read first; read_by_lines for interactors
//   tolerance.h            Tolerance
//   judge_flags.h          judge_flags, judge_tolerance, finish_with_score,
//                          finish_with_fraction
//   messages.h             integer_text, real_text, jury_text, message,
//                          tell_team
//   short_text.h, comment.h  ShortText (255 bytes), cp866, Comment (4096)
//   texts.h                use_language and the runtime's own texts
//   interaction.h          put, send, send_line, tell_checker,
//                          tell_next_pass, set_solution_wait
//   value_checks.h         expect_sorted, expect_distinct, expect_one_of
//
// Everything in the namespaces runtime_detail and checker_pieces is the
// runtime's own plumbing, not for a main body.

// platform/command_line.h
// The command line as the platform keeps it: the arguments, and the files
// that the judge names by them.

#include <cstddef>

namespace platform {

// Remembers the command line that main received (on Windows, the command
// line itself is read in UTF-16, and main's ANSI arguments serve only where
// it cannot be had). Elsewhere it first opens /dev/null as any of standard
// input, output and error that the program was started without, so that no
// file it opens takes their number: a test file as descriptor 0 would be
// read as standard input.
void keep_command_line(int argc, char** argv);
// The number of arguments, argument 0 not counted.
int argument_count();
// Argument `index` (0 is the program's own path) as bytes for messages: as
// the system gave them, or on Windows in the ANSI code page with "?" for a
// character that it has no form for. These bytes open the file that they
// spell; the file that the argument names opens by its JudgeName.
const char* argument(int index);

// A file that the judge named: the argument `argument`, or with a `leaf`,
// the file of that name in the folder that the argument names. It opens the
// file that the command line names, whatever its bytes can spell: on
// Windows from the argument's own UTF-16 form. A name that the checker makes
// itself opens by its bytes, with the calls that take a `const char*`.
struct JudgeName {
    int argument = 0;
    const char* leaf = nullptr;
};

// The bytes that show `name` in messages: the argument's bytes, and for a
// leaf a separator unless the system's rules join the two without one (the
// folder's name ends in one, or it is a drive alone or empty), and the leaf.
// Written into `into` of `capacity` bytes with a NUL, cut to fit; false
// when cut.
bool judge_name_bytes(JudgeName name, char* into, std::size_t capacity);

// Where the file's own name starts in argument `index`'s bytes: after its
// last folder separator ("/" or "\\"), judged by characters on Windows,
// where the second byte of a double-byte character may be a backslash.
std::size_t file_name_start(int index);

}  // namespace platform
// runtime/interaction.h
// Talking to the solution, for an interactor: what the solution writes is
// read from output_stream with the readers, without looking ahead
// (TestStream::open_from_solution); what the interactor writes to it is
// gathered here from pieces and sent as one message.
//
// The interaction ends in `finish`: a wrong answer or a presentation error
// at once; "ok" first closes the solution's input, then reads its output to
// the end, where anything but blanks is extra output. A solution that has
// ended, or closed its input, takes no more messages: that is no error, and
// the interaction goes on to the end of its output, which then decides.

#include <cstdint>

// runtime/readers.h
// Typed reading on the test streams: tokens and lines of any length, the
// jury's keywords, the layout of the output, integers and reals judged
// exactly on their decimals, at once or after the jury has looked at them;
// with them, texts for messages and a message to the team
// (runtime/messages.h), the judge's flags and a score
// (runtime/judge_flags.h).
//
// Every reader follows one rule for what it cannot take. On the output, a
// missing or malformed value is a presentation error and a well-formed value
// outside the range the jury gave is a wrong answer; on the input or the
// answer, either is a checker error that names the file. The message names
// the value as the jury called it (its name and number) and quotes the head
// of what was found, with control and non-UTF-8 bytes, characters that show
// as nothing or as a space, and a backslash as \xNN.
//
// A token is a run of bytes other than blanks (tab, LF, CR, space); each
// reader of a value skips the blanks before it, across lines, and the byte
// after the value must be a blank or the end.
//
// A validator of the jury's test data reads strictly (runtime/data_validation/strict_reading.h):
// no blank is skipped, a blank is one space and a line end one line feed
// unless blanks_allowed says otherwise, integers are in the strict form
// whatever form is asked for, a token or a line ends at a control byte, and
// the end is only the end of the file, never a byte 26. A missing or
// malformed value, and any byte where a layout reader expects another, is
// invalid data; the message begins with the line and column, or with "в
// конце файла" for a read that began after the last line feed at the end.

#include <cstdint>
#include <initializer_list>
#include <type_traits>

// runtime/comment.h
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

// platform/text_bytes.h
// The bytes of a text and where they came from: the program's own, or the
// command line's and the test files', with the judge's names among them.

#include <cstddef>
#include <cstdint>

namespace platform {

// The most bytes that console_write writes at once: one text of the runtime.
inline constexpr std::size_t console_text_limit = 255;

// Which bytes of a text came from the command line or the test files rather
// than from the program: one bit a byte, bit at%8 of outside[at/8], in
// outside_marks_size(count) bytes for `count` bytes.
constexpr std::size_t outside_marks_size(std::size_t count) { return (count + 7) / 8; }
constexpr bool marked_outside(const unsigned char* outside, std::size_t at) { return (outside[at / 8] >> (at % 8)) & 1u; }
constexpr void mark_outside(unsigned char* outside, std::size_t at, bool from_outside) {
    const auto bit = static_cast<unsigned char>(1u << (at % 8));
    outside[at / 8] = static_cast<unsigned char>(from_outside ? outside[at / 8] | bit : outside[at / 8] & ~bit);
}

// Where a text shows a name that the judge gave: its `length` bytes from
// byte `start` are the bytes of argument `argument` (as argument() gives
// them) from the argument's byte `from`, perhaps cut. The name is known as
// a name where it is put into a text, so that a system whose bytes cannot
// spell every name (Windows' ANSI code page) writes the argument's own
// characters there, and never takes other bytes for a name.
struct NameSpan {
    std::uint32_t from = 0;
    unsigned char argument = 0;
    // Wide enough for a verdict's comment, whose names lie beyond byte 255.
    std::uint16_t start = 0;
    std::uint16_t length = 0;
};

// The bytes of a text and where they came from: the bits of `outside`
// (marked_outside) mark the bytes from the command line or the test files,
// and `names` the judge's names among them.
struct TextBytes {
    const unsigned char* bytes = nullptr;
    std::size_t count = 0;
    const unsigned char* outside = nullptr;
    const NameSpan* names = nullptr;
    std::size_t name_count = 0;
};

}  // namespace platform
// runtime/short_text.h
// ShortText: a byte string of 0 to 255 bytes, held by value. Every text of
// the checker is one. Assigning and joining keep the first 255 bytes and drop
// the rest without notice; that cut is made here and nowhere else.
//
// Beside its bytes a text remembers which of them came from outside the
// program (the command line or a test file), so that the console can convert
// the program's own code page 866 texts and pass outside bytes unchanged,
// and where it shows a name that the judge gave (platform::NameSpan), so
// that a system that spells names in bytes of their own shows the name
// there and nowhere else. Joins and cuts keep both with the bytes. Equality
// looks at the length and the bytes only.

#include <cstddef>
#include <cstdint>


struct ShortText {
    static constexpr int capacity = 255;
    // More names than any message shows: a test file's and the program's.
    // A name beyond them is shown by its bytes.
    static constexpr int name_capacity = 4;

    unsigned char length = 0;
    unsigned char name_count = 0;
    unsigned char bytes[capacity] = {};
    unsigned char outside[platform::outside_marks_size(capacity)] = {};
    platform::NameSpan names[name_capacity] = {};
};

// A text of the given bytes, all marked as coming from outside the program.
ShortText outside_text(const unsigned char* bytes, std::size_t count);
// A text of a NUL-terminated string from outside the program.
ShortText outside_text(const char* string);

// Appends one byte, keeping its origin; does nothing to a full text.
constexpr void append(ShortText& text, unsigned char byte, bool from_outside) {
    if (text.length == ShortText::capacity) return;
    int at = text.length++;
    text.bytes[at] = byte;
    platform::mark_outside(text.outside, static_cast<std::size_t>(at), from_outside);
}

constexpr bool is_outside(const ShortText& text, int at) {
    return platform::marked_outside(text.outside, static_cast<std::size_t>(at));
}

// Marks the `length` bytes from `start`, already in the text, as showing
// argument `argument`'s bytes from its byte `from`.
constexpr void mark_name(ShortText& text, int start, int length, int argument, std::uint32_t from) {
    if (length <= 0 || argument < 0 || argument > 255 || text.name_count == ShortText::name_capacity) return;
    text.names[text.name_count++] = platform::NameSpan{from, static_cast<unsigned char>(argument),
                                                       static_cast<std::uint16_t>(start),
                                                       static_cast<std::uint16_t>(length)};
}

// The two texts joined, cut at 255 bytes; the right one's names move with
// its bytes, and a name cut short keeps the part that stays.
constexpr ShortText operator+(ShortText left, const ShortText& right) {
    const int at = left.length;
    for (int i = 0; i < right.length; ++i) append(left, right.bytes[i], is_outside(right, i));
    for (int n = 0; n < right.name_count; ++n) {
        const platform::NameSpan& name = right.names[n];
        const int start = at + name.start;
        const int kept = start + name.length > left.length ? left.length - start : name.length;
        mark_name(left, start, kept, name.argument, name.from);
    }
    return left;
}

constexpr bool operator==(const ShortText& left, const ShortText& right) {
    if (left.length != right.length) return false;
    for (int i = 0; i < left.length; ++i) {
        if (left.bytes[i] != right.bytes[i]) return false;
    }
    return true;
}

// The decimal form of a number: shortest, with a minus sign for negatives.
ShortText decimal_text(long long number);

namespace short_text_detail {
void not_a_code_page_866_character();  // never defined: a compile-time error
}

// The program's own text, written in UTF-8 in the source and held as the code
// page 866 bytes that the program writes. Only ASCII and the Russian letters
// are accepted; anything else stops the compilation.
consteval ShortText cp866(const char* utf8) {
    ShortText text;
    for (int i = 0; utf8[i] != 0;) {
        unsigned char lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            append(text, lead, false);
            ++i;
            continue;
        }
        if ((lead & 0xE0) != 0xC0) short_text_detail::not_a_code_page_866_character();
        unsigned point = ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
        i += 2;
        unsigned char byte = 0;
        if (point >= 0x410 && point <= 0x43F) {
            byte = static_cast<unsigned char>(0x80 + (point - 0x410));
        } else if (point >= 0x440 && point <= 0x44F) {
            byte = static_cast<unsigned char>(0xE0 + (point - 0x440));
        } else if (point == 0x401) {
            byte = 0xF0;
        } else if (point == 0x451) {
            byte = 0xF1;
        } else {
            short_text_detail::not_a_code_page_866_character();
        }
        append(text, byte, false);
    }
    return text;
}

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
// runtime/judge_flags.h
// What the judge gave beside the test files and what a main body gives back
// beside the verdict (runtime/readers.h includes it): the judge's flags, the
// tolerance they set, and a score.

#include <initializer_list>

// runtime/tolerance.h
// A tolerance of reals, which a jury builds with tolerance() or
// judge_tolerance() (runtime/readers.h) and the real readers judge by.

// runtime/reals/decimal.h
// Exact decimals: the arithmetic under the real readers. A value is held as
// its significant digits and a power of ten, and the tolerance's bounds are
// computed from the answer exactly, so that a value is judged on its decimal
// text and never through a binary approximation.

#include <cstdint>
#include <new>

namespace runtime_detail {

// ±0.d1 d2 ... dn × 10^exponent, d1 and dn not zero; zero has no digits and
// is never negative. The digits are values 0 to 9.
struct Decimal {
    // The most significant digits of a value, from its highest place to its
    // lowest: far above any answer a jury writes, and above the 768 that a
    // double's correct rounding can need.
    static constexpr int capacity = 2048;
    // The largest exponent magnitude of a value that is computed with, the
    // exponent e of its scientific form d.dd... × 10^e as a jury writes it:
    // an answer or a tolerance beyond it cannot be judged exactly. An
    // output's exponent of any size is compared, saturated far beyond this
    // one.
    static constexpr std::int64_t exponent_limit = 1'000'000'000'000'000'000;

    bool negative = false;
    std::int64_t exponent = 0;
    int count = 0;
    unsigned char digits[capacity];
};

// Room in static storage for a value made when it is first needed: a table
// of Decimals made at the program's start would write the first bytes of
// each, one page for every two, and every program would start slower and
// hold that memory whether it used the table or not. Nothing here is
// written before make().
template <typename Value>
union MadeLater {
    Value value;
    constexpr MadeLater() {}
    // Makes the value as `Value value;` would, and gives it.
    Value& make() { return *::new (static_cast<void*>(&value)) Value; }
};

inline bool is_digit(unsigned char byte) { return static_cast<unsigned char>(byte - '0') < 10; }

// Whether a value's exponent is within what is computed with, the same
// distance on either side of zero: 0.d1 d2 ... × 10^exponent is
// d1.d2 ... × 10^(exponent - 1).
inline bool exponent_in_limit(const Decimal& value) {
    std::int64_t scientific = value.exponent - 1;
    return scientific >= -Decimal::exponent_limit && scientific <= Decimal::exponent_limit;
}

// `from` into `to`, its digits only: a Decimal is mostly room.
void assign(Decimal& to, const Decimal& from);
// -1, 0 or 1 as |x| is below, equal to or above |y|.
int compare_magnitudes(const Decimal& x, const Decimal& y);
// -1, 0 or 1 as x is below, equal to or above y.
int compare_values(const Decimal& x, const Decimal& y);
// x + y into `sum`; false when the exact sum spans more places than a
// Decimal holds. `sum` may not be x or y.
bool add(const Decimal& x, const Decimal& y, Decimal& sum);
// |x| · |y| into `product`; false when it has more digits than a Decimal
// holds. `product` may not be x or y.
bool multiply_magnitudes(const Decimal& x, const Decimal& y, Decimal& product);
// -1, 0 or 1 as the value whose first digits `prefix` holds is below, equal
// to or above `bound`: with `more` set, some digit other than zero follows
// the prefix, so the value lies strictly above the prefix's magnitude. The
// prefix must have been cut after more digits than `bound` has.
int compare_prefix(const Decimal& prefix, bool more, const Decimal& bound);
// Whether that value lies within [low, high], the ends included; the prefix
// cut after more digits than either end has.
bool within_bounds(const Decimal& prefix, bool more, const Decimal& low, const Decimal& high);

}  // namespace runtime_detail

// A tolerance: an output value s is within it of the answer's a when
// |s - a| <= absolute, or |s - a| <= relative * |a|, for the bounds it has;
// with neither, s must equal a. Decided exactly on the decimals as written.
//
// The bounds are held whole, by value (two Decimals of some 2 KB each): a
// jury copies a Tolerance, keeps it in a global or returns it, and a value
// that needs no storage behind it cannot dangle. Only a default of fewer
// digits would make it small, and that would cap what a jury may write.
struct Tolerance {
    bool has_absolute = false;
    bool has_relative = false;
    runtime_detail::Decimal absolute;
    runtime_detail::Decimal relative;
};

// --- The judge's flags --------------------------------------------------------

// The flags the judge gave: an output validator's arguments after the
// feedback directory, a data validator's after its files; a checker, and
// one that ejudge or CMS calls, has none. The pair "language <name>", which
// chooses the language of the runtime's texts, is not among them.
struct JudgeFlags {
    int first_argument = 0;
    int count = 0;
    // The argument that the "language" pair starts at, left out; 0: none.
    int skipped = 0;
};
JudgeFlags judge_flags();
const char* judge_flag(const JudgeFlags& flags, int index);

// The tolerance the judge's flags set: "float_tolerance ε" for both bounds,
// "float_absolute_tolerance ε" and "float_relative_tolerance ε" for one;
// with none of them, `fallback`. A flag without its value or with a value
// that is no real, one given twice, or float_tolerance beside another is a
// checker error naming the flag. So is any other flag (a misspelt
// "float_tolerence" would leave `fallback` in force), but for the judges'
// case_sensitive and space_change_sensitive and the main body's own:
// `own_flags`, each alone, and `own_flags_with_value`, each with the word
// after it, which the main body reads through judge_flags.
Tolerance judge_tolerance(const Tolerance& fallback, std::initializer_list<const char*> own_flags = {},
                          std::initializer_list<const char*> own_flags_with_value = {});

// --- A score ------------------------------------------------------------------

// Ends the run with `points` out of `maximum`: full points are "ok" (extra
// output still a presentation error), none a wrong answer, and between them
// what the protocol carries. A checker reports partial credit number
// `points` (verdict code points + 6), so it carries 1 to 121 points; an
// output validator writes the points into "score.txt" of the feedback
// directory and accepts; a checker that ejudge calls writes the points to
// standard output, and one that CMS calls gives the outcome points /
// maximum. A maximum below 1, points outside [0, maximum], and points the
// protocol cannot carry are a checker error that says so.
[[noreturn]] void finish_with_score(long long points, long long maximum, const Comment& comment);
// The same with the score as the fraction points / maximum of the test's own
// maximum, where the protocol has one: an output validator writes it to
// "score_multiplier.txt" (cut after 18 significant digits) in place of
// "score.txt"; the others carry it as finish_with_score does. A validator uses one of the
// two in every run, never both: the judge takes a score file or a
// multiplier over all the runs of a problem.
[[noreturn]] void finish_with_fraction(long long points, long long maximum, const Comment& comment);
// runtime/messages.h
// Texts for the jury's messages, beside the readers (runtime/readers.h): a
// number or a real as a message writes it, the jury's own text, a comment
// built from pieces, and a message to the team.

#include <type_traits>


// --- Texts for messages -----------------------------------------------------

// A number's decimal form, shortest; a real in the shortest form that reads
// back as the same double.
ShortText integer_text(long long number);
ShortText real_text(double number);
// The jury's own text in UTF-8, such as "≤", carried into a comment byte for
// byte.
ShortText jury_text(const char* utf8);

// One comment from pieces, in order: texts and comments, the jury's UTF-8
// strings (of any length) and characters, integers and reals (as
// integer_text and real_text write them), such as message("case ", i, ": ",
// x, " ≤ ", limit). It keeps its first Comment::capacity (4096) bytes, cut
// between characters (runtime/comment.h); a ShortText takes its first 255.
inline void message_piece(Comment& into, const ShortText& text) { append(into, text); }
inline void message_piece(Comment& into, const Comment& text) { append(into, text); }
inline void message_piece(Comment& into, const char* utf8) { append_outside(into, utf8); }
inline void message_piece(Comment& into, char byte) {
    ShortText text;
    append(text, static_cast<unsigned char>(byte), true);
    append(into, text);
}
inline void message_piece(Comment& into, double number) { append(into, real_text(number)); }
inline void message_piece(Comment& into, float number) { append(into, real_text(number)); }
template <typename Integer>
    requires(std::is_integral_v<Integer> && !std::is_same_v<Integer, char> && !std::is_same_v<Integer, bool>)
void message_piece(Comment& into, Integer number) {
    if constexpr (std::is_unsigned_v<Integer> && sizeof(Integer) >= sizeof(long long)) {
        if (number > static_cast<unsigned long long>(-1) / 2) {
            append(into, integer_text(static_cast<long long>(number / 10)) +
                             integer_text(static_cast<long long>(number % 10)));
            return;
        }
    }
    append(into, integer_text(static_cast<long long>(number)));
}
template <typename... Pieces>
Comment message(const Pieces&... pieces) {
    Comment text;
    (message_piece(text, pieces), ...);
    return text;
}

// --- A message to the team ------------------------------------------------------

// A message for the team, beside the verdict, where the protocol carries one:
// an output validator, and an interactor of the problem-package judges,
// writes it, in UTF-8, to "teammessage.txt" of the feedback directory
// with any verdict but a checker error (the comment goes to the jury's
// "judgemessage.txt" as ever). A checker, and one that ejudge or CMS calls,
// has no place for it: it is not shown. The last one given stands.
void tell_team(const Comment& message);
// runtime/test_stream.h
// TestStream: one of the three files of a test, read by characters with one
// character of look-ahead; in an interaction, the solution's output, read
// with none (open_from_solution). A problem in the contestant's output file is
// reported with the verdict its reader chose; a problem in the input or
// answer file is the jury's, a checker error that names the file.

#include <cstdint>

// platform/files.h
// Files, as the checker sees them: opened for reading, read in blocks,
// report files written whole, and one status that a failing operation sets
// and file_failed() returns and clears.

#include <cstddef>
#include <cstdint>


namespace platform {

// A file opened by this layer; `handle` is negative when no file is open.
struct File {
    std::int64_t handle = -1;
};

// True if a file operation failed since the last call; clears the status.
bool file_failed();

// What an attempt to open a file came to. Only a file that is not there is
// `missing`; every other failure (no permission, a loop of links, a socket,
// no descriptor left, a sharing violation) is `refused`.
enum class OpenStatus : unsigned char { opened, missing, refused };

struct OpenedFile {
    File file;
    OpenStatus status = OpenStatus::refused;
};

// Opens a file for reading only, without waiting: a FIFO with no writer
// opens at once and reads as empty. A failure is in the result alone: the
// status is left as it was.
OpenedFile open_for_reading(JudgeName name);
OpenedFile open_for_reading(const char* name);
// Standard input, as the process received it. A process started without
// one gets no file, and the status is set.
File standard_input();
// True when `name` names a directory (or a link to one).
bool is_directory(JudgeName name);
// Makes the directory `name`; true when it is there afterwards, made now or
// before. A "/" in the leaf separates directories on every system.
bool make_directory(JudgeName name);
// Removes the file `name`; true when it is gone.
bool remove_file(JudgeName name);
// Reads up to `capacity` bytes; returns the count, 0 at the end of the file,
// or -1 after a failure (which also sets the status).
std::int64_t read_block(File file, unsigned char* into, std::int64_t capacity);
// Closes a file; a failure here is never reported.
void close_file(File file);
// Moves the position that read_block reads from; a failure sets the status
// and returns false.
bool seek_file(File file, std::int64_t offset);

// Whether a report file is written through a symbolic link that its name
// is: a classic result file is, a feedback file never.
enum class Links : unsigned char { followed, refused };

// Writes `bytes` as the whole of the named report file, creating it or
// writing over what it held; true when every step, the close included,
// worked, and a failure also sets the status. No partial or mixed report is
// ever left: a file created here is removed again, an existing one is cut to
// the new length before anything is written (so a cut it refuses leaves it
// untouched) and emptied when a write or the close fails. While a regular
// file is written and cut, the signals a judge sends to stop a process are
// held back and arrive after the close. A FIFO with no reader fails at once;
// one whose reader has stopped reading fails within the console's longest
// wait, as a write to a full console does.
bool write_report(JudgeName name, const unsigned char* bytes, std::size_t count, Links links);
bool write_report(const char* name, const unsigned char* bytes, std::size_t count, Links links);

// A read of `file` that must not wait for ever, between `begin` and `end`:
// when no byte and no end has come within `milliseconds`, `on_silence` is
// called, and it ends the process. On POSIX systems with threads in the C
// library a thread of its own watches while the read waits, so that a read
// costs no more than a read (the read's thread, if it comes back after the
// watch has called, waits for the process to end); elsewhere `begin` waits
// for the bytes first. Only a program that names watched_reads (pipes.h)
// links it.
struct ReadWatch {
    void (*begin)(File file, std::int64_t milliseconds, void (*on_silence)()) = nullptr;
    void (*end)() = nullptr;
};

}  // namespace platform
// runtime/stream_reader.h
// The reader under a test stream: a file's bytes, a span at a time. A
// regular file larger than a block is mapped a window after another or read
// in blocks, whichever the reader finds faster for that file; anything else
// (a small file, a pipe, a device) is read in blocks into the reader's own
// buffer, and so is a file the system will not map. Every way gives the same
// bytes (a regular file up to the size it had when reading started); none
// looks at them, which is the stream's business.

#include <cstdint>

// platform/mapping.h
// A regular file seen in memory, through windows.

#include <cstdint>


namespace platform {

// Part of a file seen in memory, read only; `bytes` is null for no window.
struct Window {
    const unsigned char* bytes = nullptr;
    std::int64_t length = 0;
};

// Window offsets are multiples of this: the mapping granularity of Windows,
// and a multiple of the page size elsewhere.
inline constexpr std::int64_t window_alignment = 1 << 16;

// The size of a file that can be seen through windows (a regular file with
// some bytes in it), or -1 for anything else: a pipe, a device, an empty file.
std::int64_t mappable_size(File file);
// Where the next read of a regular file starts: 0 for a file this program
// opened, more for standard input that was partly read before the program
// started. A failure sets the status and gives 0.
std::int64_t read_position(File file);
// Maps `length` bytes from `offset`, a multiple of window_alignment. Returns
// no window when the system refuses or too many windows are mapped already;
// the status is not set, the caller reads instead. Should the file shrink
// under the window, the bytes that are gone read as zeros: where they were
// on pages that the file lost, the status is set; the zeros at the end of the
// page that holds the new end are found only by note_if_shrunk.
Window map_window(File file, std::int64_t offset, std::int64_t length);
// Unmaps a window; does nothing for no window.
void unmap_window(Window window);
// The open file's size in bytes (0 for a pipe or a device). A file that is
// no file to read, a directory, sets the status and gives 0.
std::int64_t measure_size(File file);
// Sets the status when the regular file no longer holds `size` bytes.
void note_if_shrunk(File file, std::int64_t size);

}  // namespace platform
// platform/process.h
// This process: its environment, its clock and its end.

#include <cstdint>

namespace platform {

// The value of the environment variable `name`, or null when it is not set:
// the judge's choices that it gives no flag for (CHECKER_LANGUAGE). The
// bytes stay valid until the next call.
const char* environment_variable(const char* name);

// A monotonic clock in nanoseconds from some fixed moment, for timing the
// ways of reading a file against each other.
std::int64_t clock_nanoseconds();

// Ends the process with an 8-bit exit status.
[[noreturn]] void end_process(int status);

}  // namespace platform

namespace runtime_detail {

// How a reader gets a regular file's bytes. The way is settled in
// start_reading and fetch_more, which the stream above never sees.
enum class ReadWay : unsigned char {
    // A large file is mapped and read by timed turns now and then, and
    // between them the way that was faster in the last turns is kept; a
    // smaller one is seen through windows.
    measured,
    windows_where_possible,  // a regular file larger than a block is mapped
    blocks,                  // every file is read in blocks
};

// The timed turns of ReadWay::measured: sets of a few turns, each a window's
// worth of bytes mapped or read, at offsets ever farther apart (0, 32 MiB,
// 160 MiB, 672 MiB and so on).
struct WayTrial {
    bool trying = false;
    // The turn under way in the set, -1 between sets.
    int turn = -1;
    // Where the set under way or the next one starts, and the offset of the
    // next change: the end of the turn under way, or the next set's start.
    std::int64_t set_start = 0;
    std::int64_t edge = 0;
    // When the turn under way began, and the fastest turn of each way in
    // the set, in nanoseconds, -1 before its first.
    std::int64_t turn_started = 0;
    std::int64_t fastest_read = -1;
    std::int64_t fastest_mapped = -1;
    int sets_done = 0;
};

struct StreamReader {
    static constexpr std::int64_t block_size = 1 << 18;
    // What the first read of a file read to its end asks for: the input is
    // never read past its first byte, nor the answer past its first line,
    // and the part of the block that a read fills is memory the run holds.
    static constexpr std::int64_t first_read_size = 1 << 12;
    // One window at most is mapped at a time, so a run needs about the same
    // memory for a file of 1 MiB as for one of a gigabyte.
    static constexpr std::int64_t window_size = 1 << 20;
    static_assert(window_size % platform::window_alignment == 0 && window_size % block_size == 0);
    // The timed turns: sets of this many, the first at the file's start and
    // each next one four times as far on plus the gap, in a file at least
    // this large, whose reading the slower turns then hardly lengthen. The
    // first tens of MiB of a file may cost unlike the rest (the page cache can
    // hold them in smaller pages), so later sets decide again.
    static constexpr int turns_in_a_set = 4;
    static constexpr std::int64_t gap_between_sets = 32 * window_size;
    static constexpr std::int64_t trial_file_size = 4 * turns_in_a_set * window_size;

    // Kept across start_reading: the owner sets them before the file is
    // opened. The clock times the turns; a test may steer it.
    ReadWay way = ReadWay::measured;
    std::int64_t (*clock)() = platform::clock_nanoseconds;
    platform::File file;
    // The span fetched last; bytes[position] is the next unread byte.
    const unsigned char* bytes = nullptr;
    std::int64_t position = 0;
    std::int64_t limit = 0;
    // The size of a regular file read by offsets, -1 for one read to its end.
    std::int64_t size = -1;
    // Where the next span starts, and whether it is a window.
    std::int64_t next_offset = 0;
    bool mapping = false;
    // The file ended before its size: it shrank while it was read.
    bool cut_short = false;
    WayTrial trial;
    platform::Window window;
    // Aligned to a cache line for the copy; aligned to a page, the three
    // streams made every run start measurably slower.
    alignas(64) unsigned char block[block_size];
};

// Sets the reader up over an open file; nothing is fetched yet.
void start_reading(StreamReader& reader, platform::File file);
// Replaces the used-up span with the next one: false at the end of the file,
// and false after a failure, which fetch_failed then reports.
bool fetch_more(StreamReader& reader);
// True if the last fetch failed (the platform's status, or a file that
// shrank); clears the platform's status.
bool fetch_failed(StreamReader& reader);
// Sets the platform's status when the regular file has become shorter than
// it was when reading started: a window then shows zeros past the new end,
// and a cut file is no file to judge.
void note_if_shrunk(const StreamReader& reader);
// Unmaps the window and closes the file.
void stop_reading(StreamReader& reader);

}  // namespace runtime_detail
// runtime/verdict.h
// Verdict codes and `finish`, the one way in which a run of the checker ends.

#include <cstdint>


using VerdictCode = std::int8_t;

inline constexpr VerdictCode verdict_ok = 0;
inline constexpr VerdictCode verdict_wrong_answer = 1;
inline constexpr VerdictCode verdict_presentation_error = 2;
// 3 and 4 are not valid: a checker that gives either has a fault.
inline constexpr VerdictCode verdict_invalid_low = 3;
inline constexpr VerdictCode verdict_invalid_high = 4;
inline constexpr VerdictCode verdict_checker_error = 5;
// 6 is partial credit without a number; every other value (7 to 127, -128 to
// -1) is partial credit numbered code - verdict_partial_credit.
inline constexpr VerdictCode verdict_partial_credit = 6;

// Reports `code` with `comment` the way of the protocol the program was
// linked for (runtime/protocols/protocol.h lists them: the console or the
// result file of a checker, the feedback files of an output validator or an
// interactor of the problem-package judges, the standard streams of a
// checker or an interactor of ejudge or CMS, the two standard streams of a
// validator of test data), closes the test streams and ends the process with
// the exit status that protocol gives the verdict (docs/judges/,
// docs/interactive.md, docs/validators.md).
[[noreturn]] void finish(VerdictCode code, const Comment& comment);
// The same with a ShortText as the comment, none when it is left out: made a
// Comment (runtime/comment.h) here, so that no caller's frame holds one.
[[noreturn]] void finish(VerdictCode code, const ShortText& comment = ShortText{});

enum StreamRole : unsigned char { role_input = 0, role_output = 1, role_answer = 2 };

// The current character of a stream that has reached its end, and the byte
// that once closed a text file. Under the classic checker a byte 26 in a file
// ends it wherever it stands: what a tool appended after it was never meant
// to be read. Every other protocol serves judges that split tokens on
// whitespace alone, where a 26 amid the output is a byte of it like any
// other; there only a 26 that is the file's very last byte ends it, as old
// test archives written under DOS close their files
// (runtime_detail::byte_26_ends_files, which each protocol sets).
inline constexpr unsigned char end_marker = 26;

// Whether `peek` and `advance` at the end simply stay there (true) or are a
// failure (false); fixed when the checker is built.
inline constexpr bool allow_read_past_end = false;

// A set of byte values, for membership tests.
struct CharSet {
    std::uint64_t words[4] = {};

    constexpr bool contains(unsigned char byte) const { return (words[byte >> 6] >> (byte & 63)) & 1u; }
    friend constexpr bool operator==(const CharSet&, const CharSet&) = default;
};

constexpr CharSet char_set(const char* members) {
    CharSet set;
    for (; *members != 0; ++members) {
        unsigned char byte = static_cast<unsigned char>(*members);
        set.words[byte >> 6] |= std::uint64_t{1} << (byte & 63);
    }
    return set;
}

inline constexpr CharSet blank_chars = char_set("\t\n\r ");
inline constexpr CharSet line_break_chars = char_set("\n\r");
inline constexpr CharSet spaces_and_tabs = char_set(" \t");
inline constexpr CharSet no_chars = {};

namespace runtime_detail {
struct StreamAccess;
}

class TestStream {
public:
    // Sets the stream up over the named file (opened by its whole name) and
    // loads its first character. A missing input or answer file reads as
    // empty; a missing output file ends the run with a presentation error;
    // a file that is there but cannot be opened is a checker error. A file
    // that the judge named opens by its JudgeName, one of the checker's own
    // by its bytes.
    void open(platform::JudgeName file_name, StreamRole stream_role);
    void open(const char* file_name, StreamRole stream_role);
    // Sets the stream up over standard input, a pipe or a redirected file,
    // and loads its first character. A process started without standard
    // input has no output to judge: a checker error, whatever the role.
    void open_standard_input(StreamRole stream_role);
    // Sets the stream up with no file, for a file the judge did not give:
    // empty, and named `file_name` in messages.
    void open_none(const ShortText& file_name, StreamRole stream_role);
    // Sets the stream up over the solution's output in an interaction, the
    // output's role: no byte is read before a reader asks for it, and none
    // past the one that ends its value, for the solution writes the next
    // only once it is answered. A byte 26 is a byte like any other. A
    // solution silent for longer than the interaction's wait
    // (runtime/interaction.h) is a checker error, found by `watch`.
    void open_from_solution(platform::File file, const ShortText& file_name, platform::ReadWatch watch);
    // Closes the file if it is open; does nothing otherwise.
    void close();
    // Ends the run: with `code` for the output file, as a checker error naming
    // the file for the input and answer files.
    [[noreturn]] void report_failure(VerdictCode code, const ShortText& message);

    void set_end(bool flag) {
        ended = flag;
        awaiting = false;
        current_byte = flag ? end_marker : ' ';
    }
    // At the end; from a solution, it waits for the next byte if it has not
    // come yet.
    bool at_end() { return ended && !(awaiting && take_awaited()); }
    // At the end, or from a solution, with the next byte not yet asked for:
    // nothing is at hand, and nothing is waited for.
    bool nothing_at_hand() const { return ended; }
    // Whether the stream is the solution's output in an interaction.
    bool is_from_solution() const { return from_solution; }
    // The current character, end_marker at the end; unlike peek, never a
    // failure.
    unsigned char current() const { return current_byte; }
    // The current character; at the end, a failure.
    unsigned char peek();
    // Returns the current character and loads the next one.
    unsigned char advance();
    // Skips characters of `set`.
    void skip_over(const CharSet& set);
    // Skips blanks; true when nothing else is left before the end.
    bool only_blanks_left();
    // Moves past the end of the current line (CR LF, CR or LF).
    void to_next_line();
    // Skips `skip_set`, then reads up to (not including) a character of
    // `stop_set`; more than 255 characters is a failure.
    ShortText read_until(const CharSet& skip_set, const CharSet& stop_set);
    // Reads the rest of the current line and moves to the next line.
    ShortText read_line();

    // Whether a file is open under the stream, and its size when it was
    // opened (0 for standard input).
    bool is_open() const { return file_open; }
    std::int64_t size() const { return file_size; }

    // Whether the readers keep to the current line before a value
    // (read_by_lines); set for the rest of the run.
    bool keeps_to_lines() const { return by_lines; }
    void keep_to_lines() { by_lines = true; }

    // How messages name the file, and whose file it is: set by the open.
    const ShortText& name() const { return file_name_text; }
    StreamRole role() const { return stream_role_kept; }

private:
    // The stream's span step (runtime/streams/span_step.h) is the only code beside
    // this class's own that moves these.
    friend struct runtime_detail::StreamAccess;

    ShortText file_name_text;
    StreamRole stream_role_kept = role_input;
    unsigned char current_byte = 0;
    // At the end: apart from current_byte, which may be a byte 26 of the
    // file where that is no end.
    bool ended = false;
    // The end was a byte 26 of the file, which strict reading refuses.
    bool ended_by_26 = false;
    // The solution's output: nothing is read ahead (open_from_solution).
    bool from_solution = false;
    // From a solution: the next byte has not been asked for, and the stream
    // stands at the end until it is.
    bool awaiting = false;
    platform::ReadWatch read_watch;
    bool by_lines = false;
    runtime_detail::StreamReader reader;
    bool file_open = false;
    std::int64_t file_size = 0;

    // Sets the stream up over what opening the file named `file_name` came
    // to; a missing file leaves the stream empty and not open, or ends the
    // run for the output file.
    void open_named(const ShortText& file_name, platform::OpenedFile opened, StreamRole stream_role);
    // Starts reading the open file: loads the first character.
    void start(platform::File file);
    // Whether a byte is left to take, fetching the next span when this one
    // is used up; a failed read is a checker error, never the end.
    bool byte_at_hand();
    // Whether the byte 26 just taken ends the file.
    bool ends_file_here();
    // At the end of the span: fetches the next one, false at the end of the
    // file; from a solution, fetches none and stands awaiting its byte.
    bool next_span();
    // Waits for the solution's next byte and makes it the current one;
    // false at the end of its output.
    bool take_awaited();
public:
    // The checker error of a solution silent for too long, quoting the last
    // bytes it wrote; for the watch of take_awaited.
    [[noreturn]] void report_silence();
private:
    // skip_over(blank_chars), a fetched span at a time.
    void skip_blanks();
};

namespace runtime_detail {

// What a stream over the solution's output keeps to (open_from_solution):
// the interaction's wait for the solution's next bytes, and the end of a run
// whose solution was silent that long, quoting the last bytes it wrote
// (`count` of them at `received`). The interactors' protocols supply both
// with their interaction (runtime/interaction.h); no other program reads
// from a solution.
std::int64_t solution_wait();
[[noreturn]] void report_silent_solution(const unsigned char* received, std::int64_t count);

// The open file's size in bytes. A file that opened but is no file to read
// (a directory) is the checker error of a file that cannot be opened,
// whichever file it is.
std::int64_t measure_file_size(platform::File file, const ShortText& file_name);

}  // namespace runtime_detail

extern TestStream input_stream;
extern TestStream output_stream;
extern TestStream answer_stream;

// How messages call a value: the jury's name, in ASCII or UTF-8, and a
// number when there are many ("a[3]"); no number when it is negative.
struct ValueName {
    const char* name = "";
    long long number = -1;

    ValueName(const char* value_name) : name(value_name) {}
    ValueName(const char* value_name, long long value_number) : name(value_name), number(value_number) {}
};

// --- Tokens and lines of any length ---------------------------------------

// The output's next token and the answer's compared byte by byte as they are
// read, whatever their length: a differing one is a wrong answer quoting both
// heads and the number of the first differing byte.
void expect_same_token(TestStream& output, TestStream& answer, ValueName name);
// The rest of the output's current line and the rest of the answer's, the
// same way; both streams then move to their next lines.
void expect_same_line(TestStream& output, TestStream& answer, ValueName name);

// A token or a line in a text of the jury's own, for its logic.
struct LongText {
    static constexpr int capacity = 1 << 16;
    int length = 0;
    unsigned char bytes[capacity];
};
bool operator==(const LongText& text, const char* string);
// The next token; a token longer than LongText::capacity is a failure, and so
// is none before the end.
void read_token(TestStream& stream, ValueName name, LongText& into);
// The rest of the current line (without its line end); the stream moves to
// the next line. A line longer than LongText::capacity is a failure.
void read_line(TestStream& stream, ValueName name, LongText& into);
// The same, of min_length to max_length bytes, each one of `allowed` when
// it is given (char_set("01")); any other is a failure quoting the whole.
void read_token(TestStream& stream, ValueName name, LongText& into, int min_length, int max_length,
                const CharSet* allowed = nullptr);
void read_line(TestStream& stream, ValueName name, LongText& into, int min_length, int max_length,
               const CharSet* allowed = nullptr);

// The same into storage of the jury's: at most `capacity` bytes at `into`,
// returning how many. A longer token or line is a presentation error on the
// output (a checker error elsewhere) that gives the bound and quotes the
// head, and nothing past the bound is stored.
std::int64_t read_token(TestStream& stream, ValueName name, unsigned char* into, std::int64_t capacity);
std::int64_t read_line(TestStream& stream, ValueName name, unsigned char* into, std::int64_t capacity);

// A token or line taken a byte at a time, whatever its length, for a jury
// that looks at each byte and keeps none: `position` counts the bytes taken
// (from 1 for the first), and the first of them are kept for a message.
struct TextCursor {
    std::int64_t position = 0;
    bool line = false;
    unsigned char head[32];
    int head_length = 0;
};
// Skips the blanks before the next token; none before the end is a failure.
TextCursor start_token(TestStream& stream, ValueName name);
// The rest of the current line, from where the stream is.
TextCursor start_line(TestStream& stream);
// Takes the next byte of the token or line into `byte`; false at its end, a
// line's end then taken too.
bool next_text_byte(TestStream& stream, TextCursor& cursor, unsigned char& byte);
// Ends the run over the token or line: `code` on the output (a checker
// error elsewhere), with `why` after its name and the head of what was taken
// and the rest of the token, quoted, and the position of the last byte.
[[noreturn]] void fail_text(TestStream& stream, ValueName name, TextCursor& cursor, VerdictCode code,
                            const ShortText& why);

// The output's token against the answer's in byte order: `order` is -1, 0 or
// 1 as the output's is below, equal to or above the answer's (a token that
// begins the other is below it), `differs_at` the number of the first byte
// that differs (past the shorter's end when one begins the other; 0 when
// equal), and the lengths of the output's and of the answer's.
struct TokenOrder {
    int order = 0;
    std::int64_t differs_at = 0;
    std::int64_t length = 0;
    std::int64_t answer_length = 0;
};
namespace runtime_detail {
// compare_token's answer, a byte behind the output's.
struct TokenComparison {
    TextCursor answer;
    TokenOrder order;
    bool answer_left = true;
};
void compare_output_byte(TestStream& answer, TokenComparison& comparison, std::int64_t position, unsigned char byte);
TokenOrder end_token_comparison(TestStream& answer, TokenComparison& comparison, std::int64_t output_length);
}  // namespace runtime_detail
// The output's next token against the answer's next token (which is started
// first), of any length, both taken a byte at a time and kept nowhere. Each
// byte of the output's is given to `look(cursor, byte)` as it is taken, for
// the jury's own checks of it (fail_text on the output and that cursor).
template <typename Look>
TokenOrder compare_token(TestStream& output, TestStream& answer, ValueName name, Look look) {
    runtime_detail::TokenComparison comparison;
    comparison.answer = start_token(answer, name);
    TextCursor cursor = start_token(output, name);
    for (unsigned char byte = 0; next_text_byte(output, cursor, byte);) {
        look(cursor, byte);
        runtime_detail::compare_output_byte(answer, comparison, cursor.position, byte);
    }
    return runtime_detail::end_token_comparison(answer, comparison, cursor.position);
}
inline TokenOrder compare_token(TestStream& output, TestStream& answer, ValueName name) {
    return compare_token(output, answer, name, [](TextCursor&, unsigned char) {});
}

// --- Keywords -----------------------------------------------------------------

enum LetterCase : unsigned char { letter_case_exact, letter_case_any };

// The next token as one of `words` (at most 64), in any letter case (ASCII
// letters only) or exactly: returns its index, the first of equal ones.
// Anything else, or none, is a presentation error on the output and a
// checker error elsewhere, listing what was expected.
int read_keyword(TestStream& stream, ValueName name, std::initializer_list<const char*> words,
                 LetterCase letter_case = letter_case_any);

// --- Layout ---------------------------------------------------------------

enum BlanksBefore : unsigned char { blanks_refused, blanks_allowed };

// Skips spaces and tabs; true at a line end (CR or LF) or the end.
bool at_line_end(TestStream& stream);
// Takes one space or tab.
void expect_blank(TestStream& stream);
// Takes a line end (CR LF, LF or CR), after spaces and tabs if they are
// allowed; the end of the stream is a line end too.
void expect_line_end(TestStream& stream, BlanksBefore blanks = blanks_refused);
// Nothing but the end, or nothing but blanks before it if they are allowed.
void expect_end(TestStream& stream, BlanksBefore blanks = blanks_refused);
// From now on the readers of `stream` skip only spaces and tabs before a
// value, never a line end: a value missing from its line fails at once, as
// "... instead of end of line", and expect_line_end moves to the next line.
// For an interactor, whose solution writes a line and waits for the answer:
// a short query line is then a presentation error, not a wait for a line
// that never comes.
inline void read_by_lines(TestStream& stream) { stream.keep_to_lines(); }

// --- Integers ---------------------------------------------------------------

// strict: an optional "-" and digits, no leading zeros, no "-0", no "+".
// lenient: leading zeros and "-0" are taken by their value.
enum IntegerForm : unsigned char { integer_strict, integer_lenient };

// A 64-bit integer in [low, high]; a well-formed one outside, however long, is
// out of range. An empty range (low > high) is a checker error, but on the
// output past its first byte, where the output's own earlier values may have
// made it empty (read_integer(output_stream, "j", i + 1, n) with i = n): the
// value is then out of range, a wrong answer naming it.
std::int64_t read_integer(TestStream& stream, ValueName name, std::int64_t low, std::int64_t high,
                          IntegerForm form = integer_strict);
// The same, or the one value `other` outside [low, high], such as -1 for
// "there is none": any other value outside is out of range.
std::int64_t read_integer_or(TestStream& stream, ValueName name, std::int64_t low, std::int64_t high,
                             std::int64_t other, IntegerForm form = integer_strict);
// `count` integers in [low, high] into the jury's storage at `into`, named
// by `name` and numbered from its number, or from 1 when it has none
// ({"p", 2}: p[2], p[3], ...). In strict reading one blank (expect_blank)
// stands between them. Read 1 to n each, they are a permutation when
// expect_distinct (runtime/value_checks.h) finds none twice.
void read_integers(TestStream& stream, ValueName name, std::int64_t* into, std::int64_t count, std::int64_t low,
                   std::int64_t high, IntegerForm form = integer_strict);
// The output's next integer against the answer's, of any length, in constant
// memory: -1, 0 or 1 as the output's is less, equal or greater.
int compare_integer(TestStream& output, TestStream& answer, ValueName name, IntegerForm form = integer_strict);
// The same, a differing one a wrong answer quoting both heads, and the
// number of the first differing byte when it lies past them.
void expect_same_integer(TestStream& output, TestStream& answer, ValueName name,
                         IntegerForm form = integer_strict);

// --- Reals ------------------------------------------------------------------

// A real is {sign}? ({digit}* "." {digit}+ | {digit}+ "." | {digit}+)
// ([eE] {sign}? {digit}+)?, the sign "+" or "-"; "nan", "inf", hexadecimal
// and a comma are malformed. A Tolerance (runtime/tolerance.h) says how
// near the answer's an output's real must be.

// A tolerance from decimal texts, such as tolerance("1e-6", "1e-6"); a null
// text is no bound of that kind. A text that is no real, or negative, is a
// checker error.
Tolerance tolerance(const char* absolute, const char* relative);

// Whether the output's next real lies within `tolerance` of the answer's
// next real. The answer's value is kept exactly: more significant digits
// than Decimal::capacity, an exponent beyond Decimal::exponent_limit, or an
// interval [a - bound, a + bound] that spans more places than a Decimal
// holds is a checker error. The output's may be of any length and exponent.
bool real_within(TestStream& output, TestStream& answer, ValueName name, const Tolerance& tolerance);
// The same, a value outside a wrong answer quoting both, with the difference
// (where the output's value is held whole) and the tolerance: ", разность
// 2e-6 больше допуска 1e-6", the bound it makes for this answer after it
// where that is another value, " (для этого ответа 1.5e-6)".
void expect_close_real(TestStream& output, TestStream& answer, ValueName name, const Tolerance& tolerance);
// What strict reading asks of a real's form beyond the strict one
// (runtime/reals/strict_form.h): whether an exponent is allowed, the number
// of decimals, exactly (any when negative) or at least and at most some
// (no bound when negative), and whether the decimals may end in a zero; a
// real without a point has none. {.most_decimals = 3} takes 2, 2.5 and
// 2.125, {.least_decimals = 1, .most_decimals = 3} all but 2. A form that
// leaves no number of decimals is a checker error. Other reading takes
// every real.
struct RealForm {
    bool exponent = false;
    int decimals = -1;
    int least_decimals = -1;
    int most_decimals = -1;
    bool trailing_zeros = true;
};

// The next real as the double nearest to it (ties to even), the same on
// every system; beyond the double's range it is an infinity, below it a
// zero, of its sign.
double read_real(TestStream& stream, ValueName name, RealForm form = {});
// The same for a real in [low, high], the ends decimal texts compared
// exactly with the value as written; a well-formed one outside is out of
// range. An end that is no real is a checker error. The ends are parsed on
// their first use and kept by their texts, so a loop pays for them once.
double read_real(TestStream& stream, ValueName name, const char* low, const char* high, RealForm form = {});

// --- Values read first and judged after ----------------------------------------

// An integer or a real read whole, for the jury to look at (is it -1?)
// before it is compared: its value exactly, to Decimal::capacity significant
// digits, and the head of its text for messages. A value from the input or
// the answer must be kept whole (at most Decimal::capacity - 1 significant
// digits, an exponent within Decimal::exponent_limit), or it is a checker
// error; the output's may be of any length, and is judged as it was
// written. The judging calls give the verdicts and messages of the one-call
// readers, on the value's own stream.
struct NumberValue {
    TestStream* stream = nullptr;
    ValueName name = "";
    bool cut = false;  // a digit other than zero follows those kept
    bool negative = false;  // the sign as written, which a zero keeps too
    ShortText quoted;
    // Of a text without a point or an exponent: whether a sign begins it,
    // and the zeros before its first digit other than zero; -1 for another
    // text. They place the first byte at which two such texts differ.
    bool signed_text = false;
    std::int64_t leading_zeros = -1;
    runtime_detail::Decimal value;
    // Where its read began on the stream, for value_integer's range, and in
    // strict reading its line and where that line starts, for the place
    // that a failure of the value found later names.
    std::int64_t start = 0;
    std::int64_t line = 1;
    std::int64_t line_start = 0;
};
// An integer in the given form, of any length.
void read_integer_value(TestStream& stream, ValueName name, NumberValue& into, IntegerForm form = integer_strict);
// A real, as read_real takes it, in strict reading in the form asked for.
void read_real_value(TestStream& stream, ValueName name, NumberValue& into, RealForm form = {});
// Whether the value is `number`, or the decimal text `number`, exactly.
bool value_is(const NumberValue& value, long long number);
bool value_is(const NumberValue& value, const char* number);
// -1, 0 or 1 as the output's value is below, equal to or above the
// answer's (at most one of the two cut, the other then with fewer digits
// than Decimal::capacity; otherwise a checker error).
int compare_value(const NumberValue& output, const NumberValue& answer);
// The output's value is the answer's, else a wrong answer quoting both, and
// for integers the number of the first differing byte when it lies past
// the quotes.
void expect_same_value(const NumberValue& output, const NumberValue& answer);
// Whether the output's value lies within `tolerance` of the answer's; and
// the same, a value outside a wrong answer as expect_close_real gives it.
bool value_within(const NumberValue& output, const NumberValue& answer, const Tolerance& tolerance);
void expect_close_value(const NumberValue& output, const NumberValue& answer, const Tolerance& tolerance);
// The value lies in [low, high], decimal texts; else it is out of range on
// its stream. An end that is no real is a checker error.
void expect_value_in_range(const NumberValue& value, const char* low, const char* high);
// The value as a 64-bit integer in [low, high], as read_integer gives it;
// one outside, or not whole, is out of range on its stream.
std::int64_t value_integer(const NumberValue& value, std::int64_t low, std::int64_t high);
// The value as the double nearest to it, as read_real gives it.
double value_double(const NumberValue& value);

// The longest the interactor waits for the solution's next byte by default,
// in milliseconds: longer than any test's time limit, so that a slow correct
// solution is never cut off, and short enough that an interactor the judge
// does not stop ends by itself, with a checker error that says what it
// waited for.
inline constexpr std::int64_t default_solution_wait = 60000;
// Sets that wait, for the rest of the run.
void set_solution_wait(std::int64_t milliseconds);

// Adds pieces to the message being gathered: the jury's texts in UTF-8 (or
// any bytes) as they are, a LongText (a token or line read, sent on as it
// is), characters, integers and reals as message() writes them, texts of
// the runtime's.
template <typename... Pieces>
void put(const Pieces&... pieces);
// Sends the message gathered in one write. A message longer than 64 KiB is
// sent in parts as it grows.
void send();
// The pieces, a line feed, and send().
template <typename... Pieces>
void send_line(const Pieces&... pieces);

// Adds pieces, as put() takes them, to what the problem's checker reads
// after an accepting interactor, where the judge runs one (ejudge: the
// output file). Without any, an accepting interactor writes "ok" and a line
// feed there: a checker that compares the file with an answer "ok" accepts
// exactly what the interactor accepted. Other judges have no such file, and
// the pieces are written nowhere.
template <typename... Pieces>
void tell_checker(const Pieces&... pieces);

// Adds pieces, as put() takes them, to the input of the next pass of a
// multi-pass problem, under the problem-package judges: an accepting
// verdict then writes it whole as "nextpass.in" in the feedback directory
// and asks the judge for another pass; any other verdict writes none. More
// than 64 KiB, or a judge without passes, is a checker error.
template <typename... Pieces>
void tell_next_pass(const Pieces&... pieces);

namespace runtime_detail {

inline constexpr std::int64_t message_capacity = 1 << 16;

// What a piece's bytes are added to: the message to the solution, the
// checker's file, or the next pass's input. Each is a function of its own,
// so that a program links only the gatherings it adds to.
using Gather = void (*)(const unsigned char* bytes, std::int64_t count);
void add_to_message(const unsigned char* bytes, std::int64_t count);
void add_for_checker(const unsigned char* bytes, std::int64_t count);
void add_to_next_pass(const unsigned char* bytes, std::int64_t count);

inline void put_piece(Gather into, const char* utf8) {
    std::int64_t length = 0;
    while (utf8[length] != 0) ++length;
    into(reinterpret_cast<const unsigned char*>(utf8), length);
}
inline void put_piece(Gather into, const ShortText& text) { into(text.bytes, text.length); }
inline void put_piece(Gather into, const Comment& text) { into(text.bytes, text.length); }
inline void put_piece(Gather into, const LongText& text) { into(text.bytes, text.length); }
// A number or a character, written as a message writes it.
template <typename Piece>
void put_piece(Gather into, const Piece& piece) {
    Comment text;
    message_piece(text, piece);
    put_piece(into, text);
}

// What an interactor's start-up sets: the solution's input, named for
// messages, and the file the checker reads after it, if the judge has one.
// Without it there is no interaction, and the calls above are a checker
// error.
void start_interaction(platform::File to_solution, const ShortText& name, const platform::JudgeName* checker_file);
// Sends what is gathered, closes the solution's input, so that a solution
// reading to its end finds it, and writes the checker's file; nothing
// outside an interaction. The interactors' close_solution
// (runtime/protocols/protocol.h), called as "ok" is decided.
void end_interaction();

// The next pass's input that tell_next_pass gathered: false when none was.
bool next_pass_input(const unsigned char*& bytes, std::int64_t& length);

// The wait that from-solution streams keep to.
extern std::int64_t solution_wait_milliseconds;

}  // namespace runtime_detail

template <typename... Pieces>
void put(const Pieces&... pieces) {
    (runtime_detail::put_piece(&runtime_detail::add_to_message, pieces), ...);
}

template <typename... Pieces>
void tell_checker(const Pieces&... pieces) {
    (runtime_detail::put_piece(&runtime_detail::add_for_checker, pieces), ...);
}

template <typename... Pieces>
void tell_next_pass(const Pieces&... pieces) {
    (runtime_detail::put_piece(&runtime_detail::add_to_next_pass, pieces), ...);
}

template <typename... Pieces>
void send_line(const Pieces&... pieces) {
    put(pieces..., '\n');
    send();
}
// runtime/start_up.h
// Start-up: checks the command line and opens the input, output and answer
// streams, in that order, the way of the protocol the program was linked
// for.

// Returns when the command line fits the protocol and the three streams are
// open; otherwise the run ends inside it.
// - A checker (checker_runtime): "<input file> <output file> <answer file>
//   [<result file>]"; the fourth names the result file.
// - An output validator (checker_runtime::validator): "<input file> <answer
//   file> <feedback directory> [<flags>...]" with the output on standard
//   input; the flags are left to the main body (platform::argument). The
//   test files are opened only for reading.
// - A checker of ejudge (checker_runtime::ejudge): "<input file> <output
//   file> [<answer file>]"; without the answer file the answer reads as
//   empty.
// - A checker of CMS (checker_runtime::cms): "<input file> <answer file>
//   <output file>".
// - An interactor (checker_runtime::interactor, ::ejudge_interactor,
//   ::cms_interactor): as an output validator with the solution's output
//   on standard input and its input on standard output; "<input file>
//   <output file> [<answer file>] [<process id>]" joined to the solution on
//   both; "<from solution> <to solution>", the FIFOs, with the input on
//   standard input. The solution's output is output_stream, opened
//   without looking ahead (runtime/interaction.h).
// A main body starts with start_up(argc, argv), which keeps main's command
// line for the runtime first (platform::keep_command_line); start_up()
// alone is for one that has kept it already.
void start_up(int argc, char** argv);
void start_up();

// The feedback directory as the command line gave it, for a file of the
// main body's own beside the report: an output validator's, or an
// interactor's of the problem-package judges, once start-up has found that
// it is a directory, null before. The other protocols have none and always
// give null, so one main body links with any protocol and can tell whether
// it was built for a judge with a feedback directory.
const char* feedback_directory();
// runtime/texts.h
// The checker's own texts. The words of a message come from the table of the
// language chosen (runtime/texts/texts_russian.cpp, runtime/texts/texts_english.cpp,
// one record each, every text written once in each); the bytes that read
// alike in every language (the result file's keys, punctuation, the names of
// the parameters) are constants here. Russian, in code page 866, is the
// default; English is ASCII alone.


// The languages of the texts.
enum Language : unsigned char { language_russian, language_english };

// Chooses the language of the runtime's texts, for a main body's first line,
// before start_up: the program's own default, which the judge's
// CHECKER_LANGUAGE environment variable and a "language" flag then override
// (docs/languages.md). A main body's own texts are its own: they are not
// translated.
void use_language(Language language);

// Every text that a language says its own way, one field each.
struct Texts {
    ShortText wrong_answer;
    ShortText presentation_error;
    ShortText checker_error;
    ShortText partial_credit;
    ShortText extra_output;
    ShortText invalid_verdict;
    ShortText cannot_write_result;
    ShortText missing_file;
    ShortText open_error;
    ShortText read_error;
    ShortText read_past_end;
    ShortText line_too_long;
    ShortText usage;
    ShortText instead;
    ShortText first_difference;
    ShortText long_number;
    ShortText unscored_partial_credit;
    ShortText points_of;
    ShortText report_before_start_up;
    ShortText unknown_language;
    ShortText score_not_carried;
    // The value checks.
    ShortText not_allowed;
    ShortText less;
    ShortText not_greater;
    ShortText greater;
    ShortText not_less;
    ShortText same_as;
    // The data validators.
    ShortText invalid_input;
    ShortText invalid_answer;
    ShortText end_not_checked;
    ShortText no_score;
    ShortText constraints_flag;
    ShortText too_many_names;
    ShortText name_with_blank;
    ShortText line;
    ShortText column;
    ShortText at_end_of_file;
    // The judge's flags and a score.
    ShortText bad_flag_value;
    ShortText flag_without_value;
    ShortText flag_twice;
    ShortText flag_beside_tolerance;
    ShortText unknown_flag;
    ShortText bad_score;
    ShortText score_out_of;
    // The readers.
    ShortText end_of_file;
    ShortText end_of_line;
    ShortText out_of_range;
    ShortText bad_range;
    ShortText expected_integer;
    ShortText expected_real;
    ShortText expected_token;
    ShortText expected_line;
    ShortText expected_blank;
    ShortText expected_line_end;
    ShortText expected_end;
    ShortText long_token;
    ShortText long_line;
    ShortText bytes;
    ShortText at_byte;
    ShortText length_from;
    ShortText length_to;
    ShortText allowed_bytes;
    ShortText expected;
    ShortText or_;
    ShortText too_many_words;
    ShortText bad_tolerance;
    ShortText decimals;
    ShortText decimals_from;
    ShortText decimals_at_least;
    ShortText decimals_at_most;
    ShortText bad_decimals;
    ShortText bad_number;
    // The token comparison.
    ShortText token;
    ShortText output_line;
    ShortText answer_line;
    ShortText answer_place_end;
    ShortText space_after;
    ShortText space_at_start;
    ShortText output_end;
    ShortText answer_end;
    ShortText not_a_real;
    ShortText difference;
    ShortText difference_over;
    ShortText over_tolerance;
    ShortText and_;
    ShortText for_this_answer;
    // The interactors.
    ShortText silent_solution;
    ShortText milliseconds;
    ShortText waited_first_byte;
    ShortText waited_after;
    ShortText write_error;
    ShortText solution_ended;
    ShortText no_interaction;
    ShortText next_pass_too_long;
    ShortText no_passes;
    ShortText cannot_append;
    ShortText interactor_score;
    // The programs on these texts without a runtime.
    ShortText program_usage;
    ShortText cannot_write_file;
};

// The tables, one a language.
extern const Texts russian_texts;
extern const Texts english_texts;

// The pieces of the texts that the runtime and the other programs on its
// texts (the interaction runner, checker-runtime-copy) share: the language
// in use and a text of a language's table (runtime/texts/pieces.h has the
// rest). The runtime's own plumbing takes them as its own.
namespace checker_pieces {
// The table of the language in use: the Russian one until one is chosen.
// Out of line on purpose: a call is not moved ahead of the branch that
// builds a message, so a reader's loop never reads it.
const Texts& chosen_texts();
// The language in use, for a program's own tables of the same shape.
Language chosen_language();

void not_ascii();  // never defined: a compile-time error

// The bytes of an English text, refused at compile time if one is not ASCII.
consteval ShortText ascii(const char* text) {
    ShortText result;
    for (int i = 0; text[i] != 0; ++i) {
        if (static_cast<unsigned char>(text[i]) >= 0x80) not_ascii();
        append(result, static_cast<unsigned char>(text[i]), false);
    }
    return result;
}
}  // namespace checker_pieces

namespace runtime_detail {
using namespace checker_pieces;
}  // namespace runtime_detail

namespace checker_pieces {
// A text of a language's table by its field, read in the language in use
// when a message is built: it stands wherever a ShortText does. `chosen`
// gives the table of that language. The runtime's texts are one kind of
// table, the interaction runner's and checker-runtime-copy's others; each
// record's handles stand beside it, in one header.
template <typename Table, const Table& (*chosen)()>
struct TableText {
    ShortText Table::*field;
    operator const ShortText&() const { return chosen().*field; }
};
}  // namespace checker_pieces

using RuntimeText = checker_pieces::TableText<Texts, checker_pieces::chosen_texts>;

inline constexpr ShortText text_ok = cp866("ok");
inline constexpr RuntimeText text_wrong_answer{&Texts::wrong_answer};
inline constexpr RuntimeText text_presentation_error{&Texts::presentation_error};
inline constexpr RuntimeText text_checker_error{&Texts::checker_error};
inline constexpr ShortText text_partial_credit_prefix = cp866("PC");
inline constexpr RuntimeText text_partial_credit{&Texts::partial_credit};

inline constexpr RuntimeText text_extra_output{&Texts::extra_output};
inline constexpr RuntimeText text_invalid_verdict{&Texts::invalid_verdict};
inline constexpr RuntimeText text_cannot_write_result{&Texts::cannot_write_result};

inline constexpr RuntimeText text_missing_file{&Texts::missing_file};
inline constexpr RuntimeText text_open_error{&Texts::open_error};
inline constexpr RuntimeText text_read_error{&Texts::read_error};
inline constexpr RuntimeText text_read_past_end{&Texts::read_past_end};
inline constexpr RuntimeText text_line_too_long{&Texts::line_too_long};

inline constexpr RuntimeText text_usage{&Texts::usage};
inline constexpr ShortText text_usage_parameters = cp866(" <input file> <output file> <answer file> [<result file>]");

inline constexpr RuntimeText text_instead{&Texts::instead};
// The typed readers' and the token comparison's: where two tokens first
// differ, and an answer's number beyond what is computed with.
inline constexpr RuntimeText text_first_difference{&Texts::first_difference};
inline constexpr RuntimeText text_long_number{&Texts::long_number};

inline constexpr ShortText text_result_number = cp866(".Result Number = ");
inline constexpr ShortText text_result_description = cp866(".Result Description = ");
inline constexpr ShortText text_check_comments = cp866(".Check Comments = ");

inline constexpr ShortText text_blank = cp866(" ");
inline constexpr ShortText text_line_end = cp866("\r\n");
inline constexpr ShortText text_opening_parenthesis = cp866(" (");
inline constexpr ShortText text_closing_parenthesis = cp866(")");

// What a message calls standard input: the output an output validator
// judges, the file a data validator judges, the solution's output an
// interactor reads.
inline constexpr ShortText text_standard_input = cp866("<standard input>");
// The answer of a checker that ejudge calls without one.
inline constexpr ShortText text_answer_not_given = cp866("<answer file>");
inline constexpr ShortText text_validator_usage_parameters =
    cp866(" <input file> <answer file> <feedback directory> [<flags>...] < <output file>");

// What a report on a standard stream calls it, when it cannot be written.
inline constexpr ShortText text_standard_output = cp866("<standard output>");
inline constexpr ShortText text_standard_error = cp866("<standard error>");
// Partial credit that a judge of points cannot take without them.
inline constexpr RuntimeText text_unscored_partial_credit{&Texts::unscored_partial_credit};
// Between the points and the maximum of a score: "3 из 4".
inline constexpr RuntimeText text_points_of{&Texts::points_of};
// A verdict reported before start-up has found where a report goes.
inline constexpr RuntimeText text_report_before_start_up{&Texts::report_before_start_up};
inline constexpr ShortText text_ejudge_usage_parameters = cp866(" <input file> <output file> [<answer file>]");
inline constexpr ShortText text_cms_usage_parameters = cp866(" <input file> <answer file> <output file>");

// An interactor's: a solution silent for longer than the wait, a message it
// could not be sent, the end of its output before the interaction's, and a
// message put or sent by a program that is no interactor.
inline constexpr RuntimeText text_silent_solution{&Texts::silent_solution};
inline constexpr RuntimeText text_milliseconds{&Texts::milliseconds};
inline constexpr RuntimeText text_waited_first_byte{&Texts::waited_first_byte};
inline constexpr RuntimeText text_waited_after{&Texts::waited_after};
inline constexpr RuntimeText text_write_error{&Texts::write_error};
inline constexpr RuntimeText text_solution_ended{&Texts::solution_ended};
inline constexpr RuntimeText text_no_interaction{&Texts::no_interaction};
inline constexpr ShortText text_interactor_usage_parameters =
    cp866(" <input file> <answer file> <feedback directory> [<flags>...] < <solution output> > <solution input>");
inline constexpr ShortText text_ejudge_interactor_usage_parameters =
    cp866(" <input file> <output file> [<answer file>] [<process id>] [<info file>]");
inline constexpr ShortText text_cms_interactor_usage_parameters = cp866(" <from solution> <to solution>");
// The next pass's input too long, or asked of a judge without passes; a
// judge message that cannot be appended to; points from an ejudge
// interactor.
inline constexpr RuntimeText text_next_pass_too_long{&Texts::next_pass_too_long};
inline constexpr RuntimeText text_no_passes{&Texts::no_passes};
inline constexpr RuntimeText text_cannot_append{&Texts::cannot_append};
inline constexpr RuntimeText text_interactor_score{&Texts::interactor_score};

// The handles of the other texts, in the order of their fields, each
// section for the room whose messages use them.
inline constexpr RuntimeText text_unknown_language{&Texts::unknown_language};
inline constexpr RuntimeText text_score_not_carried{&Texts::score_not_carried};
// The value checks.
inline constexpr RuntimeText text_not_allowed{&Texts::not_allowed};
inline constexpr RuntimeText text_less{&Texts::less};
inline constexpr RuntimeText text_not_greater{&Texts::not_greater};
inline constexpr RuntimeText text_greater{&Texts::greater};
inline constexpr RuntimeText text_not_less{&Texts::not_less};
inline constexpr RuntimeText text_same_as{&Texts::same_as};
// The data validators.
inline constexpr RuntimeText text_invalid_input{&Texts::invalid_input};
inline constexpr RuntimeText text_invalid_answer{&Texts::invalid_answer};
inline constexpr RuntimeText text_end_not_checked{&Texts::end_not_checked};
inline constexpr RuntimeText text_no_score{&Texts::no_score};
inline constexpr RuntimeText text_constraints_flag{&Texts::constraints_flag};
inline constexpr RuntimeText text_too_many_names{&Texts::too_many_names};
inline constexpr RuntimeText text_name_with_blank{&Texts::name_with_blank};
inline constexpr RuntimeText text_line{&Texts::line};
inline constexpr RuntimeText text_column{&Texts::column};
inline constexpr RuntimeText text_at_end_of_file{&Texts::at_end_of_file};
// The judge's flags and a score.
inline constexpr RuntimeText text_bad_flag_value{&Texts::bad_flag_value};
inline constexpr RuntimeText text_flag_without_value{&Texts::flag_without_value};
inline constexpr RuntimeText text_flag_twice{&Texts::flag_twice};
inline constexpr RuntimeText text_flag_beside_tolerance{&Texts::flag_beside_tolerance};
inline constexpr RuntimeText text_unknown_flag{&Texts::unknown_flag};
inline constexpr RuntimeText text_bad_score{&Texts::bad_score};
inline constexpr RuntimeText text_score_out_of{&Texts::score_out_of};
// The readers.
inline constexpr RuntimeText text_end_of_file{&Texts::end_of_file};
inline constexpr RuntimeText text_end_of_line{&Texts::end_of_line};
inline constexpr RuntimeText text_out_of_range{&Texts::out_of_range};
inline constexpr RuntimeText text_bad_range{&Texts::bad_range};
inline constexpr RuntimeText text_expected_integer{&Texts::expected_integer};
inline constexpr RuntimeText text_expected_real{&Texts::expected_real};
inline constexpr RuntimeText text_expected_token{&Texts::expected_token};
inline constexpr RuntimeText text_expected_line{&Texts::expected_line};
inline constexpr RuntimeText text_expected_blank{&Texts::expected_blank};
inline constexpr RuntimeText text_expected_line_end{&Texts::expected_line_end};
inline constexpr RuntimeText text_expected_end{&Texts::expected_end};
inline constexpr RuntimeText text_long_token{&Texts::long_token};
inline constexpr RuntimeText text_long_line{&Texts::long_line};
inline constexpr RuntimeText text_bytes{&Texts::bytes};
inline constexpr RuntimeText text_at_byte{&Texts::at_byte};
inline constexpr RuntimeText text_length_from{&Texts::length_from};
inline constexpr RuntimeText text_length_to{&Texts::length_to};
inline constexpr RuntimeText text_allowed_bytes{&Texts::allowed_bytes};
inline constexpr RuntimeText text_expected{&Texts::expected};
inline constexpr RuntimeText text_or{&Texts::or_};
inline constexpr RuntimeText text_too_many_words{&Texts::too_many_words};
inline constexpr RuntimeText text_bad_tolerance{&Texts::bad_tolerance};
inline constexpr RuntimeText text_decimals{&Texts::decimals};
inline constexpr RuntimeText text_decimals_from{&Texts::decimals_from};
inline constexpr RuntimeText text_decimals_at_least{&Texts::decimals_at_least};
inline constexpr RuntimeText text_decimals_at_most{&Texts::decimals_at_most};
inline constexpr RuntimeText text_bad_decimals{&Texts::bad_decimals};
inline constexpr RuntimeText text_bad_number{&Texts::bad_number};
// The token comparison.
inline constexpr RuntimeText text_token{&Texts::token};
inline constexpr RuntimeText text_output_line{&Texts::output_line};
inline constexpr RuntimeText text_answer_line{&Texts::answer_line};
inline constexpr RuntimeText text_answer_place_end{&Texts::answer_place_end};
inline constexpr RuntimeText text_space_after{&Texts::space_after};
inline constexpr RuntimeText text_space_at_start{&Texts::space_at_start};
inline constexpr RuntimeText text_output_end{&Texts::output_end};
inline constexpr RuntimeText text_answer_end{&Texts::answer_end};
inline constexpr RuntimeText text_not_a_real{&Texts::not_a_real};
inline constexpr RuntimeText text_difference{&Texts::difference};
inline constexpr RuntimeText text_difference_over{&Texts::difference_over};
inline constexpr RuntimeText text_over_tolerance{&Texts::over_tolerance};
inline constexpr RuntimeText text_and{&Texts::and_};
inline constexpr RuntimeText text_for_this_answer{&Texts::for_this_answer};
// The programs on these texts without a runtime (the interaction runner,
// checker-runtime-copy): their usage's first line, a file they cannot
// write, and the line end of their messages, a line feed alone.
inline constexpr RuntimeText text_program_usage{&Texts::program_usage};
inline constexpr RuntimeText text_cannot_write_file{&Texts::cannot_write_file};
inline constexpr ShortText text_line_feed = cp866("\n");
// runtime/value_checks.h
// What juries check most of values already read, in a validator of test data
// or a checker: order, distinctness, a value within a set. A value out of
// place ends the run as a wrong answer, which a validator reports as
// invalid data; the message names the values by the jury's name and their
// numbers from 1, and no place in the file, since they were read before.

#include <cstdint>
#include <initializer_list>


enum Order : unsigned char {
    order_ascending,
    order_strictly_ascending,
    order_descending,
    order_strictly_descending,
};

// values[0..count) in `order`; the first pair out of it is named.
void expect_sorted(const std::int64_t* values, std::int64_t count, ValueName name, Order order);
// No value twice: the first value, in their order, equal to one before it is
// named with that one. Takes memory for count numbers.
void expect_distinct(const std::int64_t* values, std::int64_t count, ValueName name);
// `value` one of `allowed`.
void expect_one_of(std::int64_t value, std::initializer_list<std::int64_t> allowed, ValueName name);