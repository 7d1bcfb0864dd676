// The start-up of an input validator, called by the judge as
//     <program> [<flags>...] < <input file>
// The input is read strictly on standard input; the flags are the main
// body's (judge_flags), and those it does not know it ignores, as the
// judges' "case_sensitive" and "space_change_sensitive".
#include "runtime/start_up.h"

#include "runtime/data_validation.h"
#include "runtime/protocol.h"
#include "runtime/texts.h"

// A byte 26 is invalid data wherever it stands, and strict reading says so:
// it ends a file only as the file's last byte, as under the other judges'
// protocols, and strict reading refuses that end too.
const bool runtime_detail::byte_26_ends_files = false;

namespace {

constexpr RuntimeText text_invalid_input{&Texts::invalid_input};

}  // namespace

void start_up() { runtime_detail::start_data_validation(input_stream, text_invalid_input); }

const char* feedback_directory() { return nullptr; }
