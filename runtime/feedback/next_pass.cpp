// The input of a multi-pass problem's next pass (tell_next_pass): not an
// interaction's, for a multi-pass output validator gathers one too, and
// only the judges that give a feedback directory run passes.
#include <cstring>

#include "runtime/interaction.h"
#include "runtime/start_up.h"
#include "runtime/texts.h"
#include "runtime/verdict.h"

namespace runtime_detail {

namespace {

bool next_pass_given = false;
std::int64_t next_pass_length = 0;
unsigned char next_pass[message_capacity];

}  // namespace

// Kept whole: a part of the next pass's input would be another test.
void add_to_next_pass(const unsigned char* bytes, std::int64_t count) {
    if (feedback_directory() == nullptr) finish(verdict_checker_error, text_no_passes);
    next_pass_given = true;
    if (count > message_capacity - next_pass_length) finish(verdict_checker_error, text_next_pass_too_long);
    std::memcpy(next_pass + next_pass_length, bytes, static_cast<std::size_t>(count));
    next_pass_length += count;
}

bool next_pass_input(const unsigned char*& bytes, std::int64_t& length) {
    bytes = next_pass;
    length = next_pass_length;
    return next_pass_given;
}

}  // namespace runtime_detail
