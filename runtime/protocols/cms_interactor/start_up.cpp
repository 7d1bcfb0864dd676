// The start-up of an interactor that CMS runs as the manager of a
// Communication task, with the test input on standard input, as
//     <program> <from the solution> <to the solution>
// the two FIFOs of the one solution process. The report is a CMS checker's:
// the outcome on standard output, the messages on standard error.
#include "runtime/start_up.h"

#include "platform/pipes.h"
#include "platform/platform.h"
#include "runtime/interaction.h"
#include "runtime/protocols/protocol.h"
#include "runtime/report/report.h"
#include "runtime/test_stream.h"
#include "runtime/texts.h"

using namespace runtime_detail;

namespace {

const platform::JudgeName from_solution_fifo{1};
const platform::JudgeName to_solution_fifo{2};

// Opens a FIFO, waiting for the solution's side to open its end.
platform::File open_fifo(platform::JudgeName name, platform::PipeEnd end) {
    platform::OpenedFile opened = platform::open_pipe(name, end);
    if (opened.status != platform::OpenStatus::opened) {
        finish(verdict_checker_error, text_open_error + judge_name_text(name));
    }
    return opened.file;
}

}  // namespace

void start_up() {
    if (platform::argument_count() != 2) report_usage(text_cms_interactor_usage_parameters);
    input_stream.open_standard_input(role_input);
    answer_stream.open_none(text_answer_not_given, role_answer);
    // The solution's side opens its input first and its output after: the
    // other order here would leave both sides waiting for ever.
    platform::File to_solution = open_fifo(to_solution_fifo, platform::PipeEnd::writing);
    platform::File from_solution = open_fifo(from_solution_fifo, platform::PipeEnd::reading);
    output_stream.open_from_solution(from_solution, judge_name_text(from_solution_fifo), platform::watched_reads);
    start_interaction(to_solution, judge_name_text(to_solution_fifo), nullptr);
}
