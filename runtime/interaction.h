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
// any bytes) as they are, characters, integers and reals as message() writes
// them, texts of the runtime's.
template <typename... Pieces>
void put(const Pieces&... pieces);
// Sends the message gathered in one write. A message longer than 64 KiB is
// sent in parts as it grows.
void send();
// The pieces, a line feed, and send().
template <typename... Pieces>
void send_line(const Pieces&... pieces);

namespace runtime_detail {

inline constexpr std::int64_t message_capacity = 1 << 16;

// Adds bytes to the message.
void put_bytes(const unsigned char* bytes, std::int64_t count);
inline void put_piece(const char* utf8) {
    std::int64_t length = 0;
    while (utf8[length] != 0) ++length;
    put_bytes(reinterpret_cast<const unsigned char*>(utf8), length);
}
inline void put_piece(const ShortText& text) { put_bytes(text.bytes, text.length); }
template <typename Piece>
void put_piece(const Piece& piece) {
    put_piece(message_piece(piece));
}

// What an interactor's start-up sets: the solution's input, named for
// messages. Without it there is no interaction, and the calls above are a
// checker error.
void start_interaction(platform::File to_solution, const ShortText& name);
// Sends what is gathered and closes the solution's input, so that a
// solution reading to its end finds it; nothing outside an interaction.
void end_interaction();

// The wait that from-solution streams keep to.
extern std::int64_t solution_wait_milliseconds;
// The checker error of a solution silent for longer than the wait, quoting
// the last bytes it wrote (`count` of them at `received`).
[[noreturn]] void report_silent_solution(const unsigned char* received, std::int64_t count);

}  // namespace runtime_detail

template <typename... Pieces>
void put(const Pieces&... pieces) {
    (runtime_detail::put_piece(pieces), ...);
}

template <typename... Pieces>
void send_line(const Pieces&... pieces) {
    put(pieces..., '\n');
    send();
}
