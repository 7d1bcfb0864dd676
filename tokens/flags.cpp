// The token comparison's flags: its own two, and the tolerance flags, which
// the runtime's table names and judges, taken in the same pass.
#include <cstring>
#include <iterator>

#include "platform/platform.h"
#include "runtime/readers.h"
#include "runtime/readers/toolbox.h"
#include "runtime/texts.h"
#include "runtime/verdict.h"
#include "tokens/tokens.h"

namespace tokens {
namespace {

// Turns the judge's flags into the Options that the comparison runs on. Flags that only switch
// something on are matched by name in a table; the others are gathered during the loop and become
// a tolerance after it.
struct FlagRow {
    const char* name;
    // A pointer to member, so one loop can set whichever bool the matched row names.
    bool Options::*set;
};

constexpr FlagRow flag_rows[] = {
    {"case_sensitive", &Options::case_sensitive},
    {"space_change_sensitive", &Options::space_change_sensitive},
};

}  // namespace

Options read_flags() {
    Options options;
    runtime_detail::ToleranceFlags tolerance_flags;
    JudgeFlags flags = judge_flags();
    for (int i = 0; i < flags.count; ++i) {
        const char* flag = judge_flag(flags, i);
        const FlagRow* row = flag_rows;
        while (row != std::end(flag_rows) && std::strcmp(flag, row->name) != 0) ++row;
        if (row != std::end(flag_rows)) {
            options.*(row->set) = true;
        } else if (runtime_detail::take_tolerance_flag(flags, i, tolerance_flags)) {
            options.reals = true;
        } else {
            // A misspelt flag ends the run here instead of silently judging by other rules.
            finish(verdict_checker_error, text_unknown_flag + outside_text(flag));
        }
    }
    // Waits for the whole loop, since the tolerance flags may be spread among the others.
    if (options.reals) options.tolerance = runtime_detail::tolerance_from_flags(tolerance_flags, Tolerance{});
    // Must follow the line above, as the bounds derive from the final tolerance; take_close_reals
    // checks reals before using them.
    options.short_bounds = runtime_detail::short_tolerance(options.tolerance);
    return options;
}

}  // namespace tokens
