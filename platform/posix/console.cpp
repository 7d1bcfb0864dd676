// The console on POSIX systems: standard error, in the colours and the
// character set of the user's terminal and locale, and its bell.
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <langinfo.h>
#include <time.h>
#include <unistd.h>

#include "platform/console_text.h"
#include "platform/posix/files.h"
#include "platform/shared.h"

namespace platform {
namespace {

// What the console is, learnt at its first use: a run that writes only the
// result file never asks for the terminal, the environment or the locale.
struct Console {
    bool known = false;
    bool terminal = false;
    bool colour = false;
    ConsoleCharset charset;
};

Console console;

const Console& the_console() {
    if (!console.known) {
        console.terminal = ::isatty(STDERR_FILENO) == 1;
        console.colour = colour_wanted(console.terminal, std::getenv("NO_COLOR"), std::getenv("TERM"));
        // setlocale reads the locale's files itself, also in a static binary;
        // the conversion is a table, since iconv would load shared objects.
        const char* locale_name = std::setlocale(LC_CTYPE, "");
        console.charset = console_charset(locale_name, ::nl_langinfo(CODESET));
        console.known = true;
    }
    return console;
}

}  // namespace

// A name's bytes are the name here: they go as every outside byte does.
std::size_t utf8_text(TextBytes text, unsigned char* into) {
    return convert_for_console(ConsoleCharset{CharsetKind::utf8}, text.bytes, text.count, text.outside, into);
}

void console_write(unsigned colour, TextBytes text) {
    const Console& facts = the_console();
    // One text at most, converted, behind its colour: one write.
    unsigned char shown[colour_sequence_capacity + console_text_limit * console_bytes_per_byte];
    const std::size_t count = text.count > console_text_limit ? console_text_limit : text.count;
    std::size_t length = facts.colour ? put_colour_sequence(colour, shown) : 0;
    length += convert_for_console(facts.charset, text.bytes, count, text.outside, shown + length);
    write_all(STDERR_FILENO, shown, length);
}

void console_tone(unsigned /*hertz*/, unsigned milliseconds) {
    // A terminal has no speaker to hold at a pitch, only its bell; the
    // tone's length is kept as a pause.
    if (!the_console().terminal) return;
    const unsigned char bell = 7;
    write_all(STDERR_FILENO, &bell, 1);
    timespec wait{static_cast<time_t>(milliseconds / 1000),
                  static_cast<long>(milliseconds % 1000) * 1000000L};
    while (::nanosleep(&wait, &wait) != 0 && errno == EINTR) {
    }
}

}  // namespace platform
