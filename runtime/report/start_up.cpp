// The start-up that every protocol shares: the command line kept, the
// language of the texts chosen, then the protocol's own.
#include "runtime/start_up.h"

#include "platform/platform.h"
#include "runtime/texts/language.h"
#include "runtime/protocols/protocol.h"
#include "runtime/verdict.h"

void start_up(int argc, char** argv) {
    platform::keep_command_line(argc, argv);
    // The language first, so that start-up's own failures are told in it;
    // an unknown one is told once the protocol knows where its report goes.
    const ShortText language_fault = runtime_detail::choose_language(runtime_detail::protocol_flags());
    start_up();
    if (language_fault.length > 0) finish(verdict_checker_error, language_fault);
}
