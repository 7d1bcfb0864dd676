// run-interaction: runs an interactor and a solution joined by two pipes, as
// a judge runs an interactive problem, and reports on standard output, a
// line each, the verdict, how the interactor ended, how the solution ended
// and which ended first.
//
//     run-interaction [--time-limit <seconds>] [--interaction <file>]
//         [--exit-codes package|ejudge] <interactor> [<argument>...] --
//         <solution> [<argument>...]
//
// Its texts are Russian, or English with CHECKER_LANGUAGE=en in its
// environment, which its programs get too, so that one choice serves all
// three. Its exit status is 0 when it judged, whatever the verdict; 1 for a
// wrong command line or a language it has no texts for; 2 when it could not
// run the programs, the system failed it, it was stopped, or the
// interaction's record could not be written.
#include <cstdint>
#include <cstring>

#include "platform/platform.h"
#include "platform/program_pair.h"
#include "runner/runner_texts.h"
#include "runner/sides.h"
#include "runner/transcript.h"
#include "runner/verdict.h"
#include "runtime/texts/pieces.h"

namespace {

constexpr int exit_judged = 0;
constexpr int exit_usage = 1;
constexpr int exit_failure = 2;

constexpr std::int64_t default_limit_milliseconds = 10000;
constexpr std::int64_t longest_limit_milliseconds = std::int64_t{1000000} * 1000;

struct Options {
    std::int64_t limit_milliseconds = default_limit_milliseconds;
    int interaction = 0;  // the argument that names the record; 0: none
    ExitCodes codes = ExitCodes::package;
    platform::Command interactor;
    platform::Command solution;
};

// A message on the console, in its own light grey.
void say(const ShortText& text) { checker_pieces::console_write(checker_pieces::colour_light_grey, text); }

// Argument `index` as a judge's name in a message.
ShortText argument_name(int index) { return checker_pieces::judge_name_text(platform::JudgeName{index}); }

[[noreturn]] void usage() {
    say(text_program_usage + text_line_feed + checker_pieces::program_name_text() + text_runner_usage_parameters);
    platform::end_process(exit_usage);
}

[[noreturn]] void refuse(const ShortText& what, int index) {
    say(what + argument_name(index) + text_line_feed);
    platform::end_process(exit_usage);
}

bool strings_equal(const char* left, const char* right) { return std::strcmp(left, right) == 0; }

// Seconds with up to three decimals, more than none and at most a million.
bool parse_seconds(const char* text, std::int64_t& milliseconds) {
    std::int64_t whole = 0;
    int i = 0;
    for (; text[i] >= '0' && text[i] <= '9'; ++i) {
        whole = whole * 10 + (text[i] - '0');
        if (whole > longest_limit_milliseconds / 1000) return false;
    }
    if (i == 0) return false;
    std::int64_t thousandths = 0;
    if (text[i] == '.') {
        int digits = 0;
        for (++i; text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
            if (digits == 3) return false;
            thousandths = thousandths * 10 + (text[i] - '0');
        }
        if (digits == 0) return false;
        for (; digits < 3; ++digits) thousandths *= 10;
    }
    milliseconds = whole * 1000 + thousandths;
    return text[i] == 0 && milliseconds > 0 && milliseconds <= longest_limit_milliseconds;
}

Options read_options() {
    Options options;
    const int count = platform::argument_count();
    int at = 1;
    for (; at + 1 <= count; at += 2) {
        const char* option = platform::argument(at);
        if (strings_equal(option, "--time-limit") && at + 1 <= count) {
            if (!parse_seconds(platform::argument(at + 1), options.limit_milliseconds)) {
                refuse(text_runner_bad_time_limit, at + 1);
            }
        } else if (strings_equal(option, "--interaction") && at + 1 <= count) {
            options.interaction = at + 1;
        } else if (strings_equal(option, "--exit-codes") && at + 1 <= count) {
            const char* codes = platform::argument(at + 1);
            if (strings_equal(codes, "package")) {
                options.codes = ExitCodes::package;
            } else if (strings_equal(codes, "ejudge")) {
                options.codes = ExitCodes::ejudge;
            } else {
                refuse(text_runner_bad_exit_codes, at + 1);
            }
        } else {
            break;
        }
    }
    int separator = at;
    while (separator <= count && !strings_equal(platform::argument(separator), "--")) ++separator;
    if (separator == at || separator >= count) usage();
    options.interactor = {at, separator - at};
    options.solution = {separator + 1, count - separator};
    return options;
}

const ShortText& verdict_text(RunVerdict verdict) {
    switch (verdict) {
        case RunVerdict::accepted: return text_runner_accepted;
        case RunVerdict::wrong_answer: return text_wrong_answer;
        case RunVerdict::presentation_error: return text_presentation_error;
        case RunVerdict::run_time_error: return text_runner_run_time_error;
        case RunVerdict::time_limit: return text_runner_time_limit;
        case RunVerdict::judge_error: break;
    }
    return text_runner_judge_error;
}

ShortText end_text(platform::ProcessEnd end) {
    switch (end.ending) {
        case platform::Ending::exited: return text_runner_exit_code + decimal_text(end.code);
        case platform::Ending::signalled: return text_runner_signal + decimal_text(end.code);
        case platform::Ending::stopped_at_limit: break;
    }
    return text_runner_stopped;
}

const ShortText& first_text(EndedFirst first) {
    switch (first) {
        case EndedFirst::interactor: return text_runner_first_interactor;
        case EndedFirst::solution: return text_runner_first_solution;
        case EndedFirst::neither: break;
    }
    return text_runner_first_neither;
}

// The report's lines, in UTF-8, as a script reads them; true when written.
bool report(const Interaction& run, RunVerdict verdict) {
    const ShortText lines[] = {
        verdict_text(verdict) + text_line_feed,
        text_runner_interactor + end_text(run.interactor) + text_line_feed,
        text_runner_solution + end_text(run.solution) + text_line_feed,
        text_runner_first + first_text(run.first) + text_line_feed,
    };
    for (const ShortText& line : lines) {
        unsigned char utf8[ShortText::capacity * platform::utf8_bytes_per_byte];
        const std::size_t length = platform::utf8_text(checker_pieces::text_bytes_of(line), utf8);
        if (!platform::write_standard(platform::StandardStream::output, utf8, length)) return false;
    }
    return true;
}

// Writes the record; true when it is whole.
bool write_transcript(Transcript& transcript, int argument) {
    close_transcript(transcript);
    const auto* bytes = reinterpret_cast<const unsigned char*>(transcript.text.data());
    const platform::JudgeName name{argument};
    if (!platform::write_report(name, bytes, transcript.text.size(), platform::Links::followed)) {
        say(text_cannot_write_file + argument_name(argument) + text_line_feed);
        return false;
    }
    if (transcript.cut) {
        say(text_runner_record_cut + argument_name(argument) + text_line_feed);
        return false;
    }
    return true;
}

// What the pair's watch is told of: the record, when one is asked for, and
// which side ended first.
struct Watching {
    Transcript* transcript = nullptr;
    EndedFirst first = EndedFirst::neither;
};

void passed(void* context, int from, const unsigned char* bytes, std::size_t count) {
    record(*static_cast<Watching*>(context)->transcript, side_of(from), bytes, count);
}

void output_ended(void* context, int from) { end_side(*static_cast<Watching*>(context)->transcript, side_of(from)); }

void ended(void* context, int program) {
    Watching& watching = *static_cast<Watching*>(context);
    if (watching.first != EndedFirst::neither) return;
    watching.first = side_of(program) == Side::interactor ? EndedFirst::interactor : EndedFirst::solution;
}

// Runs the two sides, ending the process on a run that did not finish.
Interaction run_sides(const Options& options, Transcript& transcript) {
    Watching watching;
    platform::PairWatch watch;
    if (options.interaction != 0) {
        watching.transcript = &transcript;
        watch.passed = passed;
        watch.output_ended = output_ended;
    }
    watch.ended = ended;
    watch.context = &watching;
    const platform::Command programs[platform::pair_size] = {options.interactor, options.solution};
    const platform::PairRules rules{options.limit_milliseconds, accepting_exit(options.codes)};
    const platform::PairRun run = platform::run_pair(programs, rules, watch);
    switch (run.status) {
        case platform::PairStatus::finished: break;
        case platform::PairStatus::not_started:
            say(text_runner_cannot_start + argument_name(programs[run.not_started].first) + text_line_feed);
            platform::end_process(exit_failure);
        case platform::PairStatus::failed:
            say(text_runner_system_failure + text_line_feed);
            platform::end_process(exit_failure);
        case platform::PairStatus::interrupted:
            say(text_runner_interrupted + text_line_feed);
            platform::end_process(exit_failure);
    }
    return {run.ends[program_of(Side::interactor)], run.ends[program_of(Side::solution)], watching.first};
}

}  // namespace

int main(int argc, char** argv) {
    platform::keep_command_line(argc, argv);
    // The runner takes no flags of a judge's: the environment alone chooses.
    const ShortText language_fault = checker_pieces::choose_language(JudgeFlags{});
    if (language_fault.length > 0) {
        say(language_fault + text_line_feed);
        platform::end_process(exit_usage);
    }
    const Options options = read_options();
    Transcript transcript;
    const Interaction run = run_sides(options, transcript);
    const bool reported = report(run, judge_interaction(run, options.codes));
    const bool recorded = options.interaction == 0 || write_transcript(transcript, options.interaction);
    platform::end_process(reported && recorded ? exit_judged : exit_failure);
}
