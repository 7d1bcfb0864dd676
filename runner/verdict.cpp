#include "runner/verdict.h"

namespace {

using platform::Ending;
using platform::ProcessEnd;

// What the interactor's exit says on its own; `time_limit` for one that
// said nothing, since it was stopped.
RunVerdict interactor_verdict(ProcessEnd interactor, ExitCodes codes) {
    if (interactor.ending == Ending::stopped_at_limit) return RunVerdict::time_limit;
    if (interactor.ending == Ending::signalled) return RunVerdict::judge_error;
    if (codes == ExitCodes::package) {
        if (interactor.code == 42) return RunVerdict::accepted;
        if (interactor.code == 43) return RunVerdict::wrong_answer;
        return RunVerdict::judge_error;
    }
    switch (interactor.code) {
        case 0: return RunVerdict::accepted;
        case 1:
        case 5: return RunVerdict::wrong_answer;
        case 2:
        case 4: return RunVerdict::presentation_error;
        default: return RunVerdict::judge_error;
    }
}

bool crashed(ProcessEnd solution) {
    return solution.ending == Ending::signalled || (solution.ending == Ending::exited && solution.code != 0);
}

}  // namespace

std::int64_t accepting_exit(ExitCodes codes) { return codes == ExitCodes::package ? 42 : 0; }

RunVerdict judge_interaction(const Interaction& run, ExitCodes codes) {
    const RunVerdict interactor = interactor_verdict(run.interactor, codes);
    // The jury's program failed: nothing the solution did is judged by it.
    if (interactor == RunVerdict::judge_error) return interactor;
    const bool rejected = interactor == RunVerdict::wrong_answer || interactor == RunVerdict::presentation_error;
    const bool stopped = run.solution.ending == Ending::stopped_at_limit;
    // ejudge takes the solution's time before the interactor's verdict.
    if (codes == ExitCodes::ejudge && stopped) return RunVerdict::time_limit;
    // A rejection that came first stands: the solution may have crashed only
    // for the input it lost. After the solution's own crash it does not, for
    // the interactor then judged an output cut short.
    if (rejected && run.first == EndedFirst::interactor) return interactor;
    if (crashed(run.solution)) return RunVerdict::run_time_error;
    if (stopped) return RunVerdict::time_limit;
    if (rejected) return interactor;
    return interactor == RunVerdict::time_limit ? RunVerdict::judge_error : interactor;
}
