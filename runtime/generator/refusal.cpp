// The end of a generator whose request cannot be met: the call with its
// values and the reason, on standard error, and generator_failed. What the
// buffer still holds is dropped; the status tells that the test is not whole.
#include "platform/platform.h"
#include "runtime/generator.h"
#include "runtime/generator/output.h"
#include "runtime/generator/generator_texts.h"
#include "runtime/texts/pieces.h"

namespace {

ShortText call_text(const char* call) { return outside_text(call); }

[[noreturn]] void end_with(const ShortText& message) {
    generator_detail::discard_output();
    checker_pieces::console_write(checker_pieces::colour_light_grey, message + text_generator_line_end);
    platform::end_process(generator_failed);
}

const ShortText& reason_text(generator_detail::Refusal reason) {
    return chosen_generator_texts().reasons[static_cast<int>(reason)];
}

}  // namespace

void generator_detail::refuse(const char* call, std::initializer_list<long long> values, Refusal reason) {
    ShortText message = call_text(call) + outside_text("(");
    bool first = true;
    for (long long value : values) {
        if (!first) message = message + outside_text(", ");
        first = false;
        message = message + decimal_text(value);
    }
    end_with(message + outside_text(")") + text_generator_separator + reason_text(reason));
}

void generator_detail::refuse_text(const char* call, std::string_view text, Refusal reason) {
    const ShortText quoted = outside_text(reinterpret_cast<const unsigned char*>(text.data()), text.size());
    end_with(call_text(call) + outside_text("(\"") + quoted + outside_text("\")") + text_generator_separator +
             reason_text(reason));
}

void generator_detail::refuse_argument(int index, const ShortText& reason) {
    ShortText message = outside_text("argument(") + decimal_text(index) + outside_text(")");
    if (index >= 1 && index <= platform::argument_count()) {
        message = message + outside_text(" \"") + outside_text(platform::argument(index)) + outside_text("\"");
    }
    end_with(message + text_generator_separator + reason);
}
