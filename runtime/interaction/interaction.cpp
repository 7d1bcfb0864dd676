#include "runtime/interaction.h"

#include <cstring>

#include "platform/pipes.h"
#include "platform/platform.h"
#include "runtime/streams/excerpts.h"
#include "runtime/protocols/protocol.h"
#include "runtime/report/report.h"
#include "runtime/start_up.h"
#include "runtime/texts.h"
#include "runtime/verdict.h"

namespace runtime_detail {

std::int64_t solution_wait_milliseconds = default_solution_wait;

namespace {

struct Gathering {
    std::int64_t length = 0;
    unsigned char bytes[message_capacity];
};

struct Interaction {
    bool on = false;
    // The solution has ended or closed its input: what is sent goes nowhere.
    bool solution_gone = false;
    platform::File to_solution;
    ShortText name;
    bool has_checker_file = false;
    platform::JudgeName checker_file;
    // The jury wrote the checker's file its own way (tell_checker).
    bool told_checker = false;
    Gathering message;
    // The checker's file is cut at its capacity: it is read by a program of
    // the jury's, which gets what fits rather than a failed run.
    Gathering for_checker;
};

Interaction interaction;

void require_interaction() {
    if (!interaction.on) finish(verdict_checker_error, text_no_interaction);
}

void write_checker_file() {
    Gathering& file = interaction.for_checker;
    if (!interaction.told_checker) {
        file.length = text_ok.length;
        std::memcpy(file.bytes, text_ok.bytes, static_cast<std::size_t>(text_ok.length));
        file.bytes[file.length++] = '\n';
    }
    if (!write_report_file(interaction.checker_file, file.bytes, static_cast<std::size_t>(file.length),
                           platform::Links::followed)) {
        finish(verdict_checker_error, text_cannot_write_result + judge_name_text(interaction.checker_file));
    }
}

}  // namespace

void start_interaction(platform::File to_solution, const ShortText& name, const platform::JudgeName* checker_file) {
    interaction.on = true;
    interaction.solution_gone = false;
    interaction.to_solution = to_solution;
    interaction.name = name;
    interaction.has_checker_file = checker_file != nullptr;
    if (checker_file != nullptr) interaction.checker_file = *checker_file;
    interaction.told_checker = false;
    interaction.message.length = 0;
    interaction.for_checker.length = 0;
}

void add_for_checker(const unsigned char* bytes, std::int64_t count) {
    require_interaction();
    interaction.told_checker = true;
    Gathering& file = interaction.for_checker;
    std::int64_t room = message_capacity - file.length;
    std::int64_t piece = count < room ? count : room;
    std::memcpy(file.bytes + file.length, bytes, static_cast<std::size_t>(piece));
    file.length += piece;
}

void add_to_message(const unsigned char* bytes, std::int64_t count) {
    require_interaction();
    Gathering& message = interaction.message;
    while (count > 0) {
        if (message.length == message_capacity) send();
        std::int64_t room = message_capacity - message.length;
        std::int64_t piece = count < room ? count : room;
        std::memcpy(message.bytes + message.length, bytes, static_cast<std::size_t>(piece));
        message.length += piece;
        bytes += piece;
        count -= piece;
    }
}

void end_interaction() {
    if (!interaction.on) return;
    send();
    platform::close_file(interaction.to_solution);
    // A failure below re-enters finish, which must not come back here.
    interaction.on = false;
    if (interaction.has_checker_file) write_checker_file();
}

void close_solution() { end_interaction(); }

std::int64_t solution_wait() { return solution_wait_milliseconds; }

void report_silent_solution(const unsigned char* received, std::int64_t count) {
    ShortText comment = text_silent_solution + decimal_text(solution_wait_milliseconds) + text_milliseconds;
    if (count == 0) finish(verdict_checker_error, comment + text_waited_first_byte);
    Head head;
    for (std::int64_t i = 0; i < count; ++i) head.put(received[i]);
    finish(verdict_checker_error, comment + text_waited_after + quoted(head));
}

}  // namespace runtime_detail

using namespace runtime_detail;

void set_solution_wait(std::int64_t milliseconds) {
    // Beyond some centuries a wait is for ever, and its deadline in
    // nanoseconds still fits.
    constexpr std::int64_t longest = std::int64_t{1} << 42;
    solution_wait_milliseconds = milliseconds < 0 ? 0 : milliseconds > longest ? longest : milliseconds;
}

// A solution that has gone is told nothing more; its output, read on, shows
// where it stopped.
void send() {
    require_interaction();
    Gathering& message = interaction.message;
    std::int64_t length = message.length;
    message.length = 0;
    if (interaction.solution_gone || length == 0) return;
    platform::PipeWrite wrote =
        platform::write_to_pipe(interaction.to_solution, message.bytes, static_cast<std::size_t>(length));
    if (wrote == platform::PipeWrite::reader_gone) interaction.solution_gone = true;
    if (wrote == platform::PipeWrite::failed) {
        platform::file_failed();
        finish(verdict_checker_error, text_write_error + interaction.name);
    }
}
