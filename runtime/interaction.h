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
#pragma once

#include <cstdint>

#include "runtime/readers.h"
#include "runtime/short_text.h"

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

// Where put_bytes adds: the message to the solution, the checker's file, or
// the next pass's input.
enum class Gathered : unsigned char { message, for_checker, next_pass };

// Adds bytes to the message or the checker's file.
void put_bytes(Gathered into, const unsigned char* bytes, std::int64_t count);
inline void put_piece(Gathered into, const char* utf8) {
    std::int64_t length = 0;
    while (utf8[length] != 0) ++length;
    put_bytes(into, reinterpret_cast<const unsigned char*>(utf8), length);
}
inline void put_piece(Gathered into, const ShortText& text) { put_bytes(into, text.bytes, text.length); }
inline void put_piece(Gathered into, const Comment& text) { put_bytes(into, text.bytes, text.length); }
inline void put_piece(Gathered into, const LongText& text) { put_bytes(into, text.bytes, text.length); }
// A number or a character, written as a message writes it.
template <typename Piece>
void put_piece(Gathered into, const Piece& piece) {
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
// outside an interaction. Called as "ok" is decided.
void end_interaction();

// The next pass's input that tell_next_pass gathered: false when none was.
bool next_pass_input(const unsigned char*& bytes, std::int64_t& length);

// The wait that from-solution streams keep to.
extern std::int64_t solution_wait_milliseconds;
// The checker error of a solution silent for longer than the wait, quoting
// the last bytes it wrote (`count` of them at `received`).
[[noreturn]] void report_silent_solution(const unsigned char* received, std::int64_t count);

}  // namespace runtime_detail

template <typename... Pieces>
void put(const Pieces&... pieces) {
    (runtime_detail::put_piece(runtime_detail::Gathered::message, pieces), ...);
}

template <typename... Pieces>
void tell_checker(const Pieces&... pieces) {
    (runtime_detail::put_piece(runtime_detail::Gathered::for_checker, pieces), ...);
}

template <typename... Pieces>
void tell_next_pass(const Pieces&... pieces) {
    (runtime_detail::put_piece(runtime_detail::Gathered::next_pass, pieces), ...);
}

template <typename... Pieces>
void send_line(const Pieces&... pieces) {
    put(pieces..., '\n');
    send();
}
