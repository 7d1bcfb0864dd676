// The ranges of reals that the jury gives as texts, each parsed once: a
// validator that reads 10^7 values in one range would otherwise parse its
// ends 10^7 times, and spend more on them than on the values.
#include <cstring>

#include "runtime/readers/toolbox.h"
#include "runtime/texts.h"
#include "runtime/verdict.h"

namespace runtime_detail {
namespace {

// Texts this long are kept; a longer one, which no jury writes for a range
// read in a loop, is parsed at each call.
constexpr std::size_t kept_text_capacity = 64;
constexpr int kept_ranges = 8;

struct KeptRange {
    char low_text[kept_text_capacity];
    char high_text[kept_text_capacity];
    RealRange range;
};

MadeLater<KeptRange> kept[kept_ranges];
int kept_count = 0;
// The slot found last, looked at first, and the slot the next new range takes.
int last_found = 0;
int next_slot = 0;
MadeLater<RealRange> unkept;

// The texts are a few bytes: compared here, without a call for each.
bool same_text(const char* kept_text, const char* text) {
    for (int i = 0;; ++i) {
        if (kept_text[i] != text[i]) return false;
        if (text[i] == 0) return true;
    }
}

bool kept_as(const KeptRange& slot, const char* low, const char* high) {
    return same_text(slot.low_text, low) && same_text(slot.high_text, high);
}

void parse_range(const char* low, const char* high, RealRange& into) {
    if (!parse_decimal(low, into.low)) finish(verdict_checker_error, text_bad_range + outside_text(low));
    if (!parse_decimal(high, into.high)) finish(verdict_checker_error, text_bad_range + outside_text(high));
    if (compare_values(into.low, into.high) > 0) {
        finish(verdict_checker_error, text_bad_range + outside_text(low) + text_range_separator + outside_text(high));
    }
    into.short_ends = short_real_from(into.low, into.short_low) && short_real_from(into.high, into.short_high);
}

}  // namespace

const RealRange& kept_range(const char* low, const char* high) {
    if (kept_count > 0 && kept_as(kept[last_found].value, low, high)) return kept[last_found].value.range;
    for (int i = 0; i < kept_count; ++i) {
        if (kept_as(kept[i].value, low, high)) {
            last_found = i;
            return kept[i].value.range;
        }
    }
    if (std::strlen(low) >= kept_text_capacity || std::strlen(high) >= kept_text_capacity) {
        RealRange& range = unkept.make();
        parse_range(low, high, range);
        return range;
    }
    KeptRange& slot = kept[next_slot].make();
    parse_range(low, high, slot.range);
    std::strcpy(slot.low_text, low);
    std::strcpy(slot.high_text, high);
    last_found = next_slot;
    next_slot = (next_slot + 1) % kept_ranges;
    if (kept_count < kept_ranges) ++kept_count;
    return slot.range;
}

}  // namespace runtime_detail
