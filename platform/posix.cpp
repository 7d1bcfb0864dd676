// The platform layer on POSIX systems: raw system calls, no stdio.
#include "platform/platform.h"

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <fcntl.h>
#include <langinfo.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include "platform/console_text.h"

namespace platform {
namespace {

int saved_argc = 0;
char** saved_argv = nullptr;
bool failure_pending = false;

void note_failure() { failure_pending = true; }

int descriptor(File file) { return static_cast<int>(file.handle); }

// Writes everything, retrying after signals and short writes; false on failure.
bool write_all(int fd, const unsigned char* bytes, std::size_t count) {
    while (count > 0) {
        ssize_t written = ::write(fd, bytes, count);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes += written;
        count -= static_cast<std::size_t>(written);
    }
    return true;
}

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

void keep_command_line(int argc, char** argv) {
    saved_argc = argc;
    saved_argv = argv;
}

int argument_count() { return saved_argc > 0 ? saved_argc - 1 : 0; }

const char* argument(int index) {
    if (index < 0 || index >= saved_argc || saved_argv[index] == nullptr) return "";
    return saved_argv[index];
}

bool file_failed() {
    bool failed = failure_pending;
    failure_pending = false;
    return failed;
}

File open_for_reading(const char* name) {
    int fd;
    do {
        fd = ::open(name, O_RDONLY | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) note_failure();
    return File{fd};
}

std::int64_t read_block(File file, unsigned char* into, std::int64_t capacity) {
    for (;;) {
        ssize_t got = ::read(descriptor(file), into, static_cast<std::size_t>(capacity));
        if (got >= 0) return got;
        if (errno == EINTR) continue;
        note_failure();
        return -1;
    }
}

void close_file(File file) {
    if (file.handle >= 0) ::close(descriptor(file));
}

std::int64_t measure_size(const char* name) {
    // Read and write access: a file that only permits reading fails here.
    int fd;
    do {
        fd = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        note_failure();
        return 0;
    }
    struct stat facts {};
    std::int64_t size = ::fstat(fd, &facts) == 0 ? static_cast<std::int64_t>(facts.st_size) : 0;
    ::close(fd);
    return size;
}

File create_result_file(const char* name) {
    int fd;
    do {
        fd = ::open(name, O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) note_failure();
    return File{fd};
}

void write_bytes(File file, const unsigned char* bytes, std::size_t count) {
    if (failure_pending || file.handle < 0) return;
    if (!write_all(descriptor(file), bytes, count)) note_failure();
}

void close_result_file(File file) {
    if (file.handle < 0) return;
    // The data may only fail to reach the disk here (a full or remote file system).
    if (::close(descriptor(file)) != 0 && errno != EINTR) note_failure();
}

void console_write(unsigned colour, const unsigned char* bytes, std::size_t count,
                   const unsigned char* outside) {
    const Console& facts = the_console();
    // One text at most, converted, behind its colour: one write.
    unsigned char shown[colour_sequence_capacity + console_text_capacity * console_bytes_per_byte];
    if (count > console_text_capacity) count = console_text_capacity;
    std::size_t length = facts.colour ? put_colour_sequence(colour, shown) : 0;
    length += convert_for_console(facts.charset, bytes, count, outside, shown + length);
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

void end_process(int status) { ::_exit(status & 0xFF); }

}  // namespace platform
