// The message to the team that a jury gives beside its verdict, kept for a
// protocol that carries one: an output validator's teammessage.txt. The
// other protocols have no place for it and leave it unread.
#pragma once

#include "runtime/short_text.h"

namespace runtime_detail {

struct TeamMessage {
    bool given = false;
    ShortText text;
};

extern TeamMessage team_message;

}  // namespace runtime_detail
