// What a jury gives beside its verdict that only some protocols carry, kept
// for them: the message to the team (an output validator's
// teammessage.txt), and whether a score is a fraction of the test's maximum
// (an output validator's score_multiplier.txt in place of score.txt). The
// other protocols leave them unread.
#pragma once

#include "runtime/comment.h"
#include "runtime/short_text.h"

namespace runtime_detail {

struct TeamMessage {
    bool given = false;
    Comment text;
};

extern TeamMessage team_message;
// Set by finish_with_fraction before the protocol's report_score.
extern bool score_as_fraction;

// points / maximum in decimal, cut after 18 significant digits,
// without trailing zeros: "1", "0.25", "0.333333333333333333"; for 0 <= points <= maximum.
ShortText fraction_text(long long points, long long maximum);

}  // namespace runtime_detail
