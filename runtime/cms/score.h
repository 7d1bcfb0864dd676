// The points of finish_with_score, kept for the report: CMS takes them as
// the outcome, points / maximum. Only this folder sees them.
#pragma once

namespace runtime_detail {

struct CmsScore {
    bool given = false;
    long long points = 0;
    long long maximum = 0;
};

extern CmsScore cms_score;

}  // namespace runtime_detail
