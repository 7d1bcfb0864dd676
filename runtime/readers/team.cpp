/*
 * Keeps one message for the team: each call of tell_team replaces the one before it.
 */
#include "runtime/readers/team.h"

#include "runtime/readers.h"

namespace runtime_detail {

TeamMessage team_message;

}  // namespace runtime_detail

void tell_team(const ShortText& message) { runtime_detail::team_message = runtime_detail::TeamMessage{true, message}; }
