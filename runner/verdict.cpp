#include "runner/verdict.h"

namespace {

using platform::Ending;
using platform::ProcessEnd;

// What the interactor's exit says on its own; `time_limit` for one that
// said nothing, since it was stopped.
RunVerdict said(ProcessEnd interactor, ExitCodes codes) {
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

}  // namespace

RunVerdict judge_interaction(const platform::Interaction& run, ExitCodes codes) {
    const RunVerdict interactor = said(run.interactor, codes);
    const bool rejected = interactor == RunVerdict::wrong_answer || interactor == RunVerdict::presentation_error;
    // A rejection that came first stands: the solution may have crashed only
    // for the input it lost. After the solution's own crash it does not, for
    // the interactor then judged an output cut short.
    if (rejected && run.first == platform::First::interactor) return interactor;
    if (run.solution.ending == Ending::signalled || (run.solution.ending == Ending::exited && run.solution.code != 0)) {
        return RunVerdict::run_time_error;
    }
    if (run.solution.ending == Ending::stopped_at_limit) return RunVerdict::time_limit;
    if (rejected) return interactor;
    return interactor == RunVerdict::time_limit ? RunVerdict::judge_error : interactor;
}
