// The start-up of an input validator, called by the judge as
//     <program> [<flags>...] < <input file>
// The input is read strictly on standard input; the flags are the main
// body's (judge_flags), and those it does not know it ignores, as the
// judges' "case_sensitive" and "space_change_sensitive".
#include "runtime/start_up.h"

#include "runtime/data_validation/data_validation.h"
#include "runtime/protocols/protocol.h"
#include "runtime/texts.h"

void start_up() { runtime_detail::start_data_validation(input_stream, text_invalid_input); }
