// The judge's flags, the tolerance they set, and a score to end with.
#include <cstring>
#include <initializer_list>

#include "platform/platform.h"
#include "runtime/texts/language.h"
#include "runtime/protocols/protocol.h"
#include "runtime/readers.h"
#include "runtime/readers/toolbox.h"
#include "runtime/texts.h"
#include "runtime/verdict.h"

using namespace runtime_detail;

namespace {

// The one list of the tolerance flags' names, in the order of
// ToleranceFlags::values: both bounds, the absolute one, the relative one.
constexpr const char* tolerance_flag_names[3] = {"float_tolerance", "float_absolute_tolerance",
                                                 "float_relative_tolerance"};

// The flags that the judges give every output validator, which a validator
// of reals may ignore.
constexpr std::initializer_list<const char*> judges_flags = {"case_sensitive", "space_change_sensitive"};

bool listed(const char* flag, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (std::strcmp(flag, name) == 0) return true;
    }
    return false;
}

// The fault is kept, not reported, so that the caller can go through the remaining flags;
// tolerance_from_flags ends the run with it.
void keep_fault(ToleranceFlags& taken, const ShortText& fault) {
    taken.fault = fault;
    taken.faulty = true;
}

}  // namespace

// Hides the language flag and its value from those who go through the flags by index. With
// first_argument 4, count 5 and the flag at index 1, skipped becomes 5 and count 3, and indexes 0,
// 1 and 2 then stand for arguments 4, 7 and 8.
JudgeFlags judge_flags() {
    JudgeFlags flags = protocol_flags();
    const int at = language_flag(flags);
    if (at < 0) return flags;
    flags.skipped = flags.first_argument + at;
    // A language flag that comes last has no value after it, so only one argument is taken off the
    // count.
    flags.count -= flags.count - at < 2 ? flags.count - at : 2;
    return flags;
}

int runtime_detail::judge_flag_argument(const JudgeFlags& flags, int index) {
    const int argument = flags.first_argument + index;
    return flags.skipped != 0 && argument >= flags.skipped ? argument + 2 : argument;
}

const char* judge_flag(const JudgeFlags& flags, int index) { return platform::argument(judge_flag_argument(flags, index)); }

// Returns false, with `at` unmoved, for a flag of another kind. Otherwise `at` is left on the
// flag's value, or at the count when there is none, so the caller's own increment reaches the next
// flag.
bool runtime_detail::take_tolerance_flag(const JudgeFlags& flags, int& at, ToleranceFlags& taken) {
    const char* flag = judge_flag(flags, at);
    int kind = 0;
    while (kind < 3 && std::strcmp(flag, tolerance_flag_names[kind]) != 0) ++kind;
    if (kind == 3) return false;
    ++at;
    // After a first fault later tolerance flags are still stepped over with their values, or a
    // value would be taken for an unknown flag; the first fault is the one kept.
    if (taken.faulty) return true;
    ShortText flag_text = outside_text(flag);
    Decimal check;
    if (taken.values[kind] != nullptr) {
        keep_fault(taken, text_flag_twice + flag_text);
    } else if (at == flags.count) {
        keep_fault(taken, text_flag_without_value + flag_text);
    } else if (!parse_bound(judge_flag(flags, at), check)) {
        keep_fault(taken, text_bad_flag_value + flag_text);
    } else {
        // The text is kept and not the parsed Decimal, which served as a check, because
        // tolerance() takes decimal texts.
        taken.values[kind] = judge_flag(flags, at);
    }
    return true;
}

// The fallback serves only when no tolerance flag was given, and is never mixed with one: a lone
// float_relative_tolerance of 1e-9 gives no absolute bound, whatever the fallback has.
Tolerance runtime_detail::tolerance_from_flags(const ToleranceFlags& taken, const Tolerance& fallback) {
    if (taken.faulty) finish(verdict_checker_error, taken.fault);
    const char* const* values = taken.values;
    if (values[0] != nullptr && (values[1] != nullptr || values[2] != nullptr)) {
        finish(verdict_checker_error, text_flag_beside_tolerance +
                                          outside_text(tolerance_flag_names[values[1] != nullptr ? 1 : 2]));
    }
    if (values[0] != nullptr) return tolerance(values[0], values[0]);
    if (values[1] != nullptr || values[2] != nullptr) return tolerance(values[1], values[2]);
    return fallback;
}

Tolerance judge_tolerance(const Tolerance& fallback, std::initializer_list<const char*> own_flags,
                          std::initializer_list<const char*> own_flags_with_value) {
    JudgeFlags flags = judge_flags();
    ToleranceFlags taken;
    for (int i = 0; i < flags.count; ++i) {
        if (take_tolerance_flag(flags, i, taken)) continue;
        const char* flag = judge_flag(flags, i);
        if (listed(flag, own_flags_with_value)) {
            // Its value, whatever it is, is the main body's.
            ++i;
            continue;
        }
        // A misspelt flag, taken for none, would judge with the fallback.
        if (!listed(flag, own_flags) && !listed(flag, judges_flags)) {
            // This ends the run inside the loop, so an unknown flag is reported ahead of a
            // tolerance fault kept earlier.
            finish(verdict_checker_error, text_unknown_flag + outside_text(flag));
        }
    }
    return tolerance_from_flags(taken, fallback);
}

// ---- A score ----

void finish_with_score(long long points, long long maximum, const Comment& comment) {
    // Both ends are valid scores: 0 and 5 out of 5 pass, while 6 out of 5, or a maximum of 0, is a
    // checker error.
    if (maximum < 1 || points < 0 || points > maximum) {
        finish(verdict_checker_error, text_bad_score + decimal_text(points) + text_score_out_of + decimal_text(maximum));
    }
    report_score(points, maximum, comment);
}
