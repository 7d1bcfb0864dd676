// TestStream: one of the three files of a test, read by characters with one
// character of look-ahead; in an interaction, the solution's output, read
// with none (open_from_solution). A problem in the contestant's output file is
// reported with the verdict its reader chose; a problem in the input or
// answer file is the jury's, a checker error that names the file.
#pragma once

#include <cstdint>

#include "platform/files.h"
#include "runtime/short_text.h"
#include "runtime/stream_reader.h"
#include "runtime/verdict.h"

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
