// The interaction runner's own texts: the report's lines and its messages.
// Their words come from the table of the language chosen
// (runner/texts_russian.cpp, runner/texts_english.cpp, one record each), as
// the runtime's do (runtime/texts.h), and by the same choice: Russian in
// code page 866 by default, English in ASCII alone. The bytes that read
// alike in both (the usage's parameters) are constants here. What the
// runtime or checker-runtime-copy says too is the runtime's record's
// (runtime/texts.h), written there once: the verdicts WA and PE, the usage's
// first line, a file that cannot be written and the line end.
#pragma once

#include "runtime/short_text.h"
#include "runtime/texts.h"

// Every text of the runner's that a language says its own way.
struct RunnerTexts {
    // The first line of the report: the verdict (WA and PE are the
    // runtime's).
    ShortText accepted;
    ShortText run_time_error;
    ShortText time_limit;
    ShortText judge_error;
    // The next three: how each program ended, and which ended first.
    ShortText interactor;
    ShortText solution;
    ShortText exit_code;
    ShortText signal;
    ShortText stopped;
    ShortText first;
    ShortText first_interactor;
    ShortText first_solution;
    ShortText first_neither;
    // The messages, on the console.
    ShortText bad_time_limit;
    ShortText bad_exit_codes;
    ShortText cannot_start;
    ShortText system_failure;
    ShortText interrupted;
    ShortText record_cut;
};

extern const RunnerTexts russian_runner_texts;
extern const RunnerTexts english_runner_texts;

// The runner's table of the language in use.
inline const RunnerTexts& chosen_runner_texts() {
    return checker_pieces::chosen_language() == language_english ? english_runner_texts : russian_runner_texts;
}

// A text of the runner's tables by its field, read in the language in use
// when a line is built, as the runtime's texts are (runtime/texts.h).
using RunnerText = checker_pieces::TableText<RunnerTexts, chosen_runner_texts>;

inline constexpr RunnerText text_runner_accepted{&RunnerTexts::accepted};
inline constexpr RunnerText text_runner_run_time_error{&RunnerTexts::run_time_error};
inline constexpr RunnerText text_runner_time_limit{&RunnerTexts::time_limit};
inline constexpr RunnerText text_runner_judge_error{&RunnerTexts::judge_error};
inline constexpr RunnerText text_runner_interactor{&RunnerTexts::interactor};
inline constexpr RunnerText text_runner_solution{&RunnerTexts::solution};
inline constexpr RunnerText text_runner_exit_code{&RunnerTexts::exit_code};
inline constexpr RunnerText text_runner_signal{&RunnerTexts::signal};
inline constexpr RunnerText text_runner_stopped{&RunnerTexts::stopped};
inline constexpr RunnerText text_runner_first{&RunnerTexts::first};
inline constexpr RunnerText text_runner_first_interactor{&RunnerTexts::first_interactor};
inline constexpr RunnerText text_runner_first_solution{&RunnerTexts::first_solution};
inline constexpr RunnerText text_runner_first_neither{&RunnerTexts::first_neither};

inline constexpr ShortText text_runner_usage_parameters =
    cp866(" [--time-limit <seconds>] [--interaction <file>] [--exit-codes package|ejudge]"
          " <interactor> [<argument>...] -- <solution> [<argument>...]\n");
inline constexpr RunnerText text_runner_bad_time_limit{&RunnerTexts::bad_time_limit};
inline constexpr RunnerText text_runner_bad_exit_codes{&RunnerTexts::bad_exit_codes};
inline constexpr RunnerText text_runner_cannot_start{&RunnerTexts::cannot_start};
inline constexpr RunnerText text_runner_system_failure{&RunnerTexts::system_failure};
inline constexpr RunnerText text_runner_interrupted{&RunnerTexts::interrupted};
inline constexpr RunnerText text_runner_record_cut{&RunnerTexts::record_cut};
