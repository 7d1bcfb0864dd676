/*
 * Gathers outgoing bytes in one static buffer and writes them to the solution's input.
 * start_interaction must run first: until it sets the flag, put_bytes and send end the run with a
 * checker error. put_bytes fills the buffer, send empties it, and end_interaction sends the
 * remainder before closing the solution's input. Once a write finds the reader gone, later sends
 * only discard.
 */
#include "runtime/interaction.h"

#include <cstring>

#include "platform/platform.h"
#include "runtime/heads.h"
#include "runtime/texts.h"
#include "runtime/verdict.h"

namespace runtime_detail {

std::int64_t solution_wait_milliseconds = default_solution_wait;

namespace {

struct Interaction {
    bool on = false;
    // The solution has ended or closed its input: what is sent goes nowhere.
    bool solution_gone = false;
    platform::File to_solution;
    ShortText name;
    std::int64_t length = 0;
    unsigned char message[message_capacity];
};

Interaction interaction;

void require_interaction() {
    if (!interaction.on) finish(verdict_checker_error, text_no_interaction);
}

}  // namespace

void start_interaction(platform::File to_solution, const ShortText& name) {
    interaction.on = true;
    interaction.solution_gone = false;
    interaction.to_solution = to_solution;
    interaction.name = name;
    interaction.length = 0;
}

void put_bytes(const unsigned char* bytes, std::int64_t count) {
    require_interaction();
    while (count > 0) {
        // A full buffer goes out only when another byte needs room. From an empty buffer, 65,537
        // bytes make one send of 65,536 and leave one byte gathered; exactly 65,536 all stay until
        // the next send().
        if (interaction.length == message_capacity) send();
        std::int64_t room = message_capacity - interaction.length;
        std::int64_t piece = count < room ? count : room;
        std::memcpy(interaction.message + interaction.length, bytes, static_cast<std::size_t>(piece));
        interaction.length += piece;
        bytes += piece;
        count -= piece;
    }
}

void end_interaction() {
    if (!interaction.on) return;
    // send() needs the interaction still on, so the flag falls last; after that a repeated call
    // returns at once.
    send();
    platform::close_file(interaction.to_solution);
    interaction.on = false;
}

void report_silent_solution(const unsigned char* received, std::int64_t count) {
    ShortText comment = text_silent_solution + decimal_text(solution_wait_milliseconds) + text_milliseconds;
    if (count == 0) finish(verdict_checker_error, comment + text_waited_first_byte);
    Head head;
    for (std::int64_t i = 0; i < count; ++i) head.put(received[i]);
    finish(verdict_checker_error, comment + text_waited_after + quoted(head));
}

}  // namespace runtime_detail

using namespace runtime_detail;

void set_solution_wait(std::int64_t milliseconds) { solution_wait_milliseconds = milliseconds > 0 ? milliseconds : 0; }

// A solution that has gone is told nothing more; its output, read on, shows
// where it stopped.
void send() {
    require_interaction();
    std::int64_t length = interaction.length;
    // Emptied before the early return, so that bytes for a solution that has gone are dropped too.
    // Were a full buffer kept, put_bytes would find no room and loop for ever.
    interaction.length = 0;
    if (interaction.solution_gone || length == 0) return;
    platform::PipeWrite wrote =
        platform::write_to_pipe(interaction.to_solution, interaction.message, static_cast<std::size_t>(length));
    if (wrote == platform::PipeWrite::reader_gone) interaction.solution_gone = true;
    if (wrote == platform::PipeWrite::failed) {
        platform::file_failed();
        finish(verdict_checker_error, text_write_error + interaction.name);
    }
}
