// The end-to-end table: every row runs the built checker once, in a fresh
// folder holding the row's files, and compares byte for byte what a judge can
// see: the exit status, standard error (the console), standard output (always
// empty) and the result file, or its absence. File names are relative to the
// folder, so the expected bytes hold no machine path.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/fifo_feeder.h"
#include "support/folder.h"
#include "support/language.h"
#include "support/launcher.h"
#include "support/report.h"
#include "support/same_bytes.h"
#include "support/vocabulary.h"

namespace {

using namespace std::string_literals;
using namespace test_support;
using namespace test_support::texts;
namespace fs = std::filesystem;

// --- Fixtures --------------------------------------------------------------

enum class Kind {
    absent, file, read_only, owners_only, unreadable, directory, sparse, symlink, socket, fifo, fed_fifo, leased
};

struct Fixture {
    Kind kind = Kind::absent;
    std::string bytes;  // for a symbolic link: where it points
    std::uintmax_t size = 0;
};

Fixture file(std::string bytes) { return {Kind::file, std::move(bytes)}; }
// A file that permits only reading (which Wine shows a Windows checker as the
// read-only attribute); rows with one run without root's rights.
Fixture read_only(std::string bytes) { return {Kind::read_only, std::move(bytes)}; }
// A file that every user may read and only its owner, root, may write (0644).
Fixture owners_only(std::string bytes) { return {Kind::owners_only, std::move(bytes)}; }
// A file that its reader may not read; rows with one run without root's rights.
Fixture unreadable(std::string bytes) { return {Kind::unreadable, std::move(bytes)}; }
// `bytes` at the start of a file of `size` bytes that holds no blocks after them.
Fixture sparse(std::string bytes, std::uintmax_t size) { return {Kind::sparse, std::move(bytes), size}; }
Fixture symlink_to(std::string target) { return {Kind::symlink, std::move(target)}; }
const Fixture absent{};
const Fixture directory{Kind::directory, ""};
const Fixture socket_file{Kind::socket, ""};
// A FIFO that no one writes to.
const Fixture fifo{Kind::fifo, ""};
// A FIFO whose writer is there before the checker starts and writes `bytes`
// once the checker has opened it, then closes it.
Fixture fed_fifo(std::string bytes) { return {Kind::fed_fifo, std::move(bytes)}; }
// A file that the judge still holds under a write lease, given up as soon as
// the system tells it that another process opens the file.
Fixture leased(std::string bytes) { return {Kind::leased, std::move(bytes)}; }

// A fixture at a path of the row's choosing, parent folders made as needed.
struct Placed {
    std::string path;
    Fixture fixture;
};

const std::vector<std::string> three_files = {input_name, output_name, answer_name};
const std::vector<std::string> four_files = {input_name, output_name, answer_name, result_name};

enum class Start {
    plain,
    unprivileged,     // as uid and gid 65534 when the tests run as root
    read_only_mount,  // in a mount namespace whose test folder is mounted read-only
    // Traced, the row's `signal` sent at each write and cut of the result file.
    signal_at_write,
};

// A row lists what differs from a run on an empty input file with no output
// and no answer file, three arguments, and the checker's own path as argument 0.
struct Case {
    std::string name;
    System only_on = System::any;
    Fixture input = file("");
    Fixture output = absent;
    Fixture answer = absent;
    std::vector<Placed> others = {};
    std::vector<std::string> arguments = three_files;
    std::string argument0 = "";
    int status = 0;
    std::string console = "";
    // The result file after the run, at `result_path` in the folder; none:
    // there is no such file.
    std::optional<std::string> result = std::nullopt;
    std::string result_path = result_name;
    // How the judge starts the checker.
    Start start = Start::plain;
    std::vector<int> blocked_signals = {};
    std::vector<Limit> limits = {};
    bool standard_closed = false;  // descriptors 0, 1 and 2
    bool console_full = false;     // standard error a full pipe that would block
    // The size that output.txt is cut to while the checker waits on a fed FIFO.
    std::optional<std::uintmax_t> cut_output_to = std::nullopt;
    int killed_by = 0;  // a signal that ends the run instead of an exit status
    int signal = SIGTERM;  // the one that Start::signal_at_write sends
    // The ANSI code page of a Windows checker; 0: the one of this environment.
    unsigned code_page = 0;
    Language language = Language::russian;  // set by in_language
};

void PrintTo(const Case& row, std::ostream* out) { *out << row.name; }

// --- Expected reports ------------------------------------------------------

const std::string accepted_console = console_line(accepted, "");

std::string usage_error(const std::string& program) { return console_line(checker_error, usage(program)); }

// Every byte value but CR, LF and 26, rising or falling.
std::string every_byte_but_line_ends(bool falling) {
    std::string bytes;
    for (int i = 0; i < 256; ++i) {
        const int value = falling ? 255 - i : i;
        if (value != '\r' && value != '\n' && value != 0x1A) bytes += static_cast<char>(value);
    }
    return bytes;
}

// What the usage text names when argument 0 is the checker's own path.
std::string own_name() {
    const std::string path = checker_path();
    return path.substr(path.find_last_of("/\\") + 1);
}

// An argument that starts with this names a path in the test folder, made
// absolute in the checker's own form.
const std::string in_folder = "<folder>/";

// A name of `length` characters: a folder of 200, then a file that starts
// with `stem` (UTF-8) and is filled with "o" up to its ".txt".
std::string name_of(std::size_t length, const std::string& stem = "") {
    const std::string folder = std::string(200, 'd') + "/";
    std::size_t stem_length = 0;
    for (char byte : stem) stem_length += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return folder + stem + std::string(length - folder.size() - stem_length - 4, 'o') + ".txt";
}

// --- The table -------------------------------------------------------------

// The row of a stopping signal sent at each write and cut of an existing
// result file, as a judge may: the run ends by that signal, after the close,
// with the new report whole. No core file for SIGQUIT: that would be a file
// the run added.
Case signal_between_cut_and_write(const std::string& signal_name, int signal) {
    Case row{.name = signal_name + "_between_result_cut_and_write",
             .only_on = System::posix,
             .output = file("7\n"),
             .answer = file("7\n"),
             .others = {{result_name, file(std::string(1000, 'x'))}},
             .arguments = four_files,
             .result = result_file(0, accepted, ""),
             .start = Start::signal_at_write,
             .killed_by = signal,
             .signal = signal};
    if (signal == SIGQUIT) row.limits = {{RLIMIT_CORE, 0}};
    return row;
}

std::vector<Case> cases() {
    const std::string proc_mem = "/proc/self/mem";  // opens, but every read fails (EIO)
    std::string deep_answer;  // over 255 bytes, in folders that exist
    for (int i = 0; i < 30; ++i) deep_answer += "directory/";
    deep_answer += answer_name;
    std::string deep_missing;  // over 255 bytes, in folders that do not exist
    for (int i = 0; i < 40; ++i) deep_missing += "nowhere/";
    deep_missing += output_name;
    const std::string name_of_100 = std::string(96, 'o') + ".txt";
    std::string name_of_4000;  // in folders, since one name holds at most 255 bytes
    for (int i = 0; i < 39; ++i) name_of_4000 += std::string(99, 'd') + "/";
    name_of_4000 += std::string(100, 'o');

    return {
        // The command line.
        {.name = "usage_without_arguments",
         .arguments = {},
         .status = 5,
         .console = usage_error(own_name())},
        {.name = "usage_with_two_arguments_before_missing_output",
         .arguments = {input_name, output_name},
         .status = 5,
         .console = usage_error(own_name())},
        {.name = "usage_with_five_arguments_writes_no_result_file",
         .output = file("7"),
         .answer = file("7"),
         .arguments = {input_name, output_name, answer_name, result_name, "extra.txt"},
         .status = 5,
         .console = usage_error(own_name())},
        {.name = "usage_names_program_after_last_slash",
         .arguments = {},
         .argument0 = "/usr/local/bin/chk",
         .status = 5,
         .console = usage_error("chk")},
        {.name = "usage_names_program_after_last_backslash",
         .arguments = {},
         .argument0 = "C:\\JUDGE\\BIN\\CHK.EXE",
         .status = 5,
         .console = usage_error("CHK.EXE")},
        {.name = "usage_names_program_without_separator_whole",
         .arguments = {},
         .argument0 = "chk",
         .status = 5,
         .console = usage_error("chk")},
        {.name = "usage_strips_backslash_after_slash",
         .arguments = {},
         .argument0 = "/srv/jury\\chk.exe",
         .status = 5,
         .console = usage_error("chk.exe")},
        {.name = "usage_strips_slash_after_backslash",
         .arguments = {},
         .argument0 = "C:\\jury/chk",
         .status = 5,
         .console = usage_error("chk")},
        // The comment line is one 255-byte text: a blank, the 66 bytes of the
        // first usage line, CR LF, 182 bytes of the program's name, a blank
        // and CR LF.
        {.name = "usage_line_cut_at_255_bytes",
         .arguments = {},
         .argument0 = std::string(200, 'p'),
         .status = 5,
         .console = usage_error(std::string(200, 'p'))},

        // Missing and empty files, and the order in which they are opened.
        {.name = "missing_output",
         .status = 2,
         .console = console_line(presentation_error, missing_file + output_name)},
        {.name = "missing_output_with_result_file",
         .arguments = four_files,
         .result = result_file(2, presentation_error, missing_file + output_name)},
        {.name = "missing_output_reported_before_answer_is_opened",
         .answer = directory,
         .status = 2,
         .console = console_line(presentation_error, missing_file + output_name)},
        {.name = "input_opened_before_missing_output",
         .input = unreadable(""),
         .status = 5,
         .console = console_line(checker_error, open_error + input_name)},
        {.name = "missing_input_reads_empty",
         .input = absent,
         .output = file("7\n"),
         .answer = file("7\n"),
         .console = accepted_console},
        {.name = "missing_answer_reads_empty",
         .output = file("5\n"),
         .status = 1,
         .console = console_line(wrong_answer, "5" + instead)},
        {.name = "empty_output_against_value",
         .output = file(""),
         .answer = file("5\n"),
         .status = 1,
         .console = console_line(wrong_answer, instead + "5")},
        {.name = "all_files_empty",
         .output = file(""),
         .answer = file(""),
         .console = accepted_console},
        {.name = "input_read_no_further_than_its_first_byte",
         .input = file(std::string(300, '9') + "\x1A\x00\xFF"s),
         .output = file("7\n"),
         .answer = file("7\n"),
         .console = accepted_console},

        // Test data that may only be read is read: the checker never asks
        // for more than reading.
        {.name = "read_only_input",
         .input = read_only("1 2\n"),
         .output = file("7\n"),
         .answer = file("7\n"),
         .console = accepted_console},
        {.name = "read_only_output",
         .output = read_only("7\n"),
         .answer = file("7\n"),
         .console = accepted_console},
        {.name = "read_only_answer",
         .output = file("8\n"),
         .answer = read_only("7\n"),
         .status = 1,
         .console = console_line(wrong_answer, "8" + instead + "7")},
        {.name = "read_only_output_with_result_file",
         .output = read_only("7\n"),
         .answer = file("7\n"),
         .arguments = four_files,
         .result = result_file(0, accepted, "")},
        {.name = "files_of_root_read_by_another_user",
         .input = owners_only(""),
         .output = owners_only("7\n"),
         .answer = owners_only("7\n"),
         .console = accepted_console,
         .start = Start::unprivileged},
        {.name = "read_only_mount",
         .only_on = System::posix,
         .output = file("7\n"),
         .answer = file("8\n"),
         .status = 1,
         .console = console_line(wrong_answer, "7" + instead + "8"),
         .start = Start::read_only_mount},

        // Only a file that is not there is missing. One that is there but
        // cannot be opened is never taken for an empty one: a checker error
        // whose file it is.
        {.name = "output_without_read_permission",
         .output = unreadable("7\n"),
         .answer = file("7\n"),
         .status = 5,
         .console = console_line(checker_error, open_error + output_name)},
        {.name = "answer_without_read_permission",
         .output = file("7\n"),
         .answer = unreadable("7\n"),
         .status = 5,
         .console = console_line(checker_error, open_error + answer_name)},
        {.name = "output_without_read_permission_with_result_file",
         .output = unreadable("7\n"),
         .answer = file("7\n"),
         .arguments = four_files,
         .status = 5,
         .console = console_line(checker_error, open_error + output_name)},
        {.name = "directory_as_output",
         .output = directory,
         .answer = file("7\n"),
         .status = 5,
         .console = console_line(checker_error, open_error + output_name)},
        {.name = "directory_as_answer",
         .output = file("7\n"),
         .answer = directory,
         .status = 5,
         .console = console_line(checker_error, open_error + answer_name)},
        {.name = "socket_as_output",
         .only_on = System::posix,
         .output = socket_file,
         .answer = file("7\n"),
         .status = 5,
         .console = console_line(checker_error, open_error + output_name)},
        {.name = "socket_as_answer",
         .only_on = System::posix,
         .output = file("7\n"),
         .answer = socket_file,
         .status = 5,
         .console = console_line(checker_error, open_error + answer_name)},
        // Descriptors 0 to 2 are taken, and input.txt and output.txt open as 3
        // and 4: no descriptor is left for the answer, or for the output.
        {.name = "no_descriptor_left_for_answer",
         .only_on = System::posix,
         .output = file("7\n"),
         .answer = file("7\n"),
         .status = 5,
         .console = console_line(checker_error, open_error + answer_name),
         .limits = {{RLIMIT_NOFILE, 5}}},
        {.name = "no_descriptor_left_for_output",
         .only_on = System::posix,
         .output = file("7\n"),
         .answer = file("7\n"),
         .status = 5,
         .console = console_line(checker_error, open_error + output_name),
         .limits = {{RLIMIT_NOFILE, 4}}},

        // No open waits: a FIFO without a writer is an empty file, one with a
        // writer is read as a pipe. A regression hangs only until the
        // launcher's time limit, and fails.
        {.name = "fifo_without_writer_as_output_reads_empty",
         .only_on = System::posix,
         .output = fifo,
         .answer = file("7\n"),
         .status = 1,
         .console = console_line(wrong_answer, instead + "7")},
        {.name = "fifo_without_writer_as_answer_reads_empty",
         .only_on = System::posix,
         .output = file("7\n"),
         .answer = fifo,
         .status = 1,
         .console = console_line(wrong_answer, "7" + instead)},
        {.name = "fifo_without_writer_as_input",
         .only_on = System::posix,
         .input = fifo,
         .output = file("7\n"),
         .answer = file("7\n"),
         .console = accepted_console},
        {.name = "fed_fifo_as_output",
         .only_on = System::posix,
         .output = fed_fifo("0042\r\n \n"),
         .answer = file("42\n"),
         .console = accepted_console},
        {.name = "fed_fifo_as_answer",
         .only_on = System::posix,
         .output = file("41\n"),
         .answer = fed_fifo("42\n"),
         .status = 1,
         .console = console_line(wrong_answer, "41" + instead + "42")},
        {.name = "result_file_fifo_without_reader",
         .only_on = System::posix,
         .output = file("7\n"),
         .answer = file("7\n"),
         .others = {{result_name, fifo}},
         .arguments = four_files,
         .status = 5,
         .console = console_line(checker_error, cannot_create + result_name)},

        // An output file cut by someone else while the checker reads it,
        // here while it waits for the answer: the bytes that are gone (zeros
        // to the end of the page that holds the new end, no pages after it)
        // are a read error, never extra output, and never a signal.
        {.name = "output_cut_inside_a_page_while_answer_waits",
         .only_on = System::posix,
         .output = file("7\n" + std::string(3 << 20, ' ')),
         .answer = fed_fifo("7\n"),
         .status = 5,
         .console = console_line(checker_error, read_error),
         .cut_output_to = 5000},
        {.name = "output_cut_at_a_page_with_bus_errors_blocked",
         .only_on = System::posix,
         .output = file("7\n" + std::string(3 << 20, ' ')),
         .answer = fed_fifo("7\n"),
         .status = 5,
         .console = console_line(checker_error, read_error),
         .blocked_signals = {SIGBUS},
         .cut_output_to = 1 << 16},
        {.name = "output_cut_to_nothing_while_answer_waits",
         .only_on = System::posix,
         .output = file("7\n" + std::string(3 << 20, ' ')),
         .answer = fed_fifo("7\n"),
         .status = 5,
         .console = console_line(checker_error, read_error),
         .cut_output_to = 0},

        // The judge's own setting: standard descriptors closed, a console
        // that would block.
        {.name = "standard_descriptors_closed_are_not_test_files",
         .only_on = System::posix,
         .input = file("7\n"),
         .answer = file("7\n"),
         .arguments = {input_name, "/dev/stdin", answer_name, result_name},
         .result = result_file(1, wrong_answer, instead + "7"),
         .standard_closed = true},
        {.name = "full_console_waited_for",
         .only_on = System::posix,
         .output = file("12\n"),
         .answer = file("13\n"),
         .status = 1,
         .console = console_line(wrong_answer, "12" + instead + "13"),
         .console_full = true},

        // Files that open but cannot be read: never taken for empty ones.
        {.name = "unreadable_input",
         .only_on = System::posix,
         .output = file("7\n"),
         .answer = file("7\n"),
         .arguments = {proc_mem, output_name, answer_name},
         .status = 5,
         .console = console_line(checker_error, named(read_error, proc_mem))},
        {.name = "unreadable_output",
         .only_on = System::posix,
         .answer = file("7\n"),
         .arguments = {input_name, proc_mem, answer_name},
         .status = 5,
         .console = console_line(checker_error, read_error)},
        {.name = "unreadable_answer",
         .only_on = System::posix,
         .output = file("7\n"),
         .arguments = {input_name, output_name, proc_mem},
         .status = 5,
         .console = console_line(checker_error, named(read_error, proc_mem))},
        {.name = "unreadable_output_with_result_file",
         .only_on = System::posix,
         .answer = file("7\n"),
         .arguments = {input_name, proc_mem, answer_name, result_name},
         .status = 5,
         .console = console_line(checker_error, read_error)},

        // The result file.
        {.name = "wrong_answer_with_result_file",
         .output = file("12\n"),
         .answer = file("13\n"),
         .arguments = four_files,
         .result = result_file(1, wrong_answer, "12" + instead + "13")},
        {.name = "accepted_with_result_file",
         .output = file("  0042\r\n"),
         .answer = file("42"),
         .arguments = four_files,
         .result = result_file(0, accepted, "")},
        {.name = "extra_output_with_result_file",
         .output = file("7\n8\n"),
         .answer = file("7\n"),
         .arguments = four_files,
         .result = result_file(2, presentation_error, extra_output)},
        {.name = "existing_longer_result_file_replaced",
         .output = file("7\n"),
         .answer = file("7\n"),
         .others = {{result_name, file(std::string(1000, 'x'))}},
         .arguments = four_files,
         .result = result_file(0, accepted, "")},
        // A result file that is a test file read through windows is written
        // over whole: the windows are gone before it is written.
        {.name = "result_file_that_is_an_output_of_3_mib",
         .output = file("7\n" + std::string(3 << 20, ' ')),
         .answer = file("7\n"),
         .arguments = {input_name, output_name, answer_name, output_name},
         .result = result_file(0, accepted, ""),
         .result_path = output_name},
        // A judge's signal while the result file is cut to its length waits
        // for the close: the file never keeps an older report's tail.
        {.name = "signal_between_result_write_and_cut",
         .only_on = System::posix,
         .output = file("7\n"),
         .answer = file("7\n"),
         .others = {{result_name, file(std::string(1000, 'x'))}},
         .arguments = four_files,
         .result = result_file(0, accepted, ""),
         .start = Start::signal_at_write,
         .killed_by = SIGTERM},
        {.name = "checker_error_leaves_result_file_alone",
         .output = file("5\n"),
         .answer = file(std::string(255, 'x') + "5\n"),
         .others = {{result_name, file("old\r\n")}},
         .arguments = four_files,
         .status = 5,
         .console = console_line(checker_error, named(long_line, answer_name)),
         .result = "old\r\n"},
        {.name = "result_file_on_full_device",
         .only_on = System::posix,
         .output = file("12\n"),
         .answer = file("13\n"),
         .arguments = {input_name, output_name, answer_name, "/dev/full"},
         .status = 5,
         .console = console_line(checker_error, cannot_create + "/dev/full")},
        {.name = "result_file_in_missing_folder",
         .output = file("7\n"),
         .answer = file("7\n"),
         .arguments = {input_name, output_name, answer_name, "missing/" + result_name},
         .status = 5,
         .console = console_line(checker_error, cannot_create + "missing/" + result_name)},
        {.name = "result_file_is_a_directory",
         .output = file("7\n"),
         .answer = file("7\n"),
         .others = {{"report", directory}},
         .arguments = {input_name, output_name, answer_name, "report"},
         .status = 5,
         .console = console_line(checker_error, cannot_create + "report")},

        // The normal form: digits and capital Latin letters, leading zeros off.
        {.name = "leading_zeros_dropped",
         .output = file("00123\n"),
         .answer = file("123\n"),
         .console = accepted_console},
        {.name = "zero_equals_zeros",
         .output = file("0\n"),
         .answer = file("000\n"),
         .console = accepted_console},
        {.name = "minus_sign_dropped",
         .output = file("-15\n"),
         .answer = file("15\n"),
         .console = accepted_console},
        {.name = "lower_case_letter_dropped",
         .output = file("1f\n"),
         .answer = file("1F\n"),
         .status = 1,
         .console = console_line(wrong_answer, "1" + instead + "1F")},
        {.name = "hex_prefix_dropped_then_zero",
         .output = file("0x1F\n"),
         .answer = file("1F\n"),
         .console = accepted_console},
        {.name = "zeros_dropped_before_letter",
         .output = file("00A\n"),
         .answer = file("A\n"),
         .console = accepted_console},
        {.name = "blank_inside_value_dropped",
         .output = file("12 34\n"),
         .answer = file("1234\n"),
         .console = accepted_console},
        // Code page 866 А and а, UTF-8 Я, signs and points: only 0012Z is kept.
        {.name = "comment_shows_normal_forms",
         .output = file("-00\x80" "1.2,\xA0\xD0\xAF" "Z\n"),
         .answer = file(" 013 \n"),
         .status = 1,
         .console = console_line(wrong_answer, "12Z" + instead + "13")},
        {.name = "capital_letters_kept",
         .output = file("ABC\n"),
         .answer = file("abc\n"),
         .status = 1,
         .console = console_line(wrong_answer, "ABC" + instead)},
        {.name = "nothing_kept_from_either_line",
         .output = file("abc\n"),
         .answer = file("-.,;\n"),
         .console = accepted_console},
        {.name = "nothing_kept_differs_from_zero",
         .output = file("abc\n"),
         .answer = file("0\n"),
         .status = 1,
         .console = console_line(wrong_answer, instead + "0")},
        {.name = "nul_inside_first_line_dropped",
         .output = file("4\0" "2\n"s),
         .answer = file("42\n"),
         .console = accepted_console},
        {.name = "answer_rest_never_read",
         .output = file("7\n"),
         .answer = file("7 apples\r\n" + std::string(300, 'x') + "\n"),
         .console = accepted_console},

        // What follows the output's first line.
        {.name = "second_line_after_blank_lines_is_extra_output",
         .output = file("7\r\n\r\n \t8\r\n"),
         .answer = file("7\n"),
         .status = 2,
         .console = console_line(presentation_error, extra_output)},
        {.name = "trailing_blank_lines_accepted",
         .output = file("7 \t\r\n\r\n \t \n\n\r  "),
         .answer = file("7\n"),
         .console = accepted_console},
        {.name = "byte_26_ends_output_before_junk",
         .output = file("7\r\n \t\x1A" "junk\n8\n"),
         .answer = file("7\n"),
         .console = accepted_console},
        {.name = "byte_26_ends_first_line",
         .output = file("12\x1A" "34\n"),
         .answer = file("1234\n"),
         .status = 1,
         .console = console_line(wrong_answer, "12" + instead + "1234")},
        {.name = "empty_first_line_then_value",
         .output = file("\n7\n"),
         .answer = file("7\n"),
         .status = 1,
         .console = console_line(wrong_answer, instead + "7")},
        {.name = "carriage_return_alone_ends_first_line",
         .output = file("7\r8"),
         .answer = file("7\n"),
         .status = 2,
         .console = console_line(presentation_error, extra_output)},
        {.name = "vertical_tab_after_first_line_is_extra_output",
         .output = file("7\n\v\n"),
         .answer = file("7\n"),
         .status = 2,
         .console = console_line(presentation_error, extra_output)},
        {.name = "form_feed_after_first_line_is_extra_output",
         .output = file("7\n\f\n"),
         .answer = file("7\n"),
         .status = 2,
         .console = console_line(presentation_error, extra_output)},
        {.name = "nul_after_first_line_is_extra_output",
         .output = file("7\n\0\n"s),
         .answer = file("7\n"),
         .status = 2,
         .console = console_line(presentation_error, extra_output)},
        {.name = "byte_160_after_first_line_is_extra_output",
         .output = file("7\n\xA0\n"),
         .answer = file("7\n"),
         .status = 2,
         .console = console_line(presentation_error, extra_output)},
        {.name = "vertical_tab_inside_first_line_dropped",
         .output = file("7\v\f\n"),
         .answer = file("7\n"),
         .console = accepted_console},
        // FF FE, 7 00, CR 00 LF 00: the first line gives 7, the NUL after the
        // CR is extra output.
        {.name = "output_in_utf16_is_extra_output",
         .output = file("\xFF\xFE" "7\0\r\0\n\0"s),
         .answer = file("7\n"),
         .status = 2,
         .console = console_line(presentation_error, extra_output)},

        // How the answer was saved.
        {.name = "answer_with_crlf_line_ends",
         .output = file("42\n"),
         .answer = file("42\r\n43\r\n"),
         .console = accepted_console},
        {.name = "answer_in_utf16_with_bom",
         .output = file("42\n"),
         .answer = file("\xFF\xFE" "4\0" "2\0\r\0\n\0" "9\0\r\0\n\0"s),
         .console = accepted_console},

        // Lines of 255 bytes are read whole; the 256th byte ends the run.
        {.name = "output_line_of_255_bytes_read_whole",
         .output = file(std::string(254, ' ') + "5\n"),
         .answer = file("5\n"),
         .console = accepted_console},
        {.name = "output_line_of_256_bytes",
         .output = file(std::string(255, ' ') + "5\n"),
         .answer = file("5\n"),
         .status = 2,
         .console = console_line(presentation_error, long_line)},
        {.name = "output_line_of_256_bytes_with_result_file",
         .output = file(std::string(255, ' ') + "5\n"),
         .answer = file("5\n"),
         .arguments = four_files,
         .result = result_file(2, presentation_error, long_line)},
        {.name = "answer_line_of_255_bytes_read_whole",
         .output = file("5\n"),
         .answer = file(std::string(254, 'x') + "5\n"),
         .console = accepted_console},
        {.name = "answer_line_of_256_bytes",
         .output = file("5\n"),
         .answer = file(std::string(255, 'x') + "5"),
         .status = 5,
         .console = console_line(checker_error, named(long_line, answer_name))},

        // Comments and the 255-byte comment line, whose end is kept.
        {.name = "comment_of_251_bytes_fills_console_line",
         .output = file(std::string(200, '1')),
         .answer = file(std::string(43, '2')),
         .status = 1,
         .console = console_line(wrong_answer, std::string(200, '1') + instead + std::string(43, '2'))},
        {.name = "comment_of_252_bytes_cut_keeping_the_line_end",
         .output = file(std::string(200, '1')),
         .answer = file(std::string(44, '2')),
         .status = 1,
         .console = console_line(wrong_answer, std::string(200, '1') + instead + std::string(44, '2'))},
        {.name = "comment_cut_keeping_the_line_end",
         .output = file(std::string(200, '1')),
         .answer = file(std::string(200, '2')),
         .status = 1,
         .console = console_line(wrong_answer, std::string(200, '1') + instead + std::string(200, '2'))},
        {.name = "comment_cut_at_255_bytes_in_result_file",
         .output = file(std::string(200, '1')),
         .answer = file(std::string(200, '2')),
         .arguments = four_files,
         .result = result_file(1, wrong_answer, std::string(200, '1') + instead + std::string(200, '2'))},

        // File names: opened whole, shown byte for byte, cut in texts.
        {.name = "output_name_over_79_bytes_opened_whole",
         .answer = file("7\n"),
         .others = {{name_of_100, file("7\n")}},
         .arguments = {input_name, name_of_100, answer_name},
         .console = accepted_console},
        // Windows opens no path of more than 259 characters by its ANSI calls.
        {.name = "answer_name_over_255_bytes_opened_whole_and_cut",
         .only_on = System::posix,
         .output = file("5\n"),
         .others = {{deep_answer, file(std::string(255, 'x') + "5\n")}},
         .arguments = {input_name, output_name, deep_answer},
         .status = 5,
         .console = console_line(checker_error, named(long_line, deep_answer))},
        {.name = "missing_output_name_over_255_bytes_cut_in_result_file",
         .answer = file("7\n"),
         .arguments = {input_name, deep_missing, answer_name, result_name},
         .result = result_file(2, presentation_error, missing_file + deep_missing)},
        // Under Wine the name reaches a Windows program in its ANSI code page.
        {.name = "file_name_bytes_passed_unchanged",
         .only_on = System::posix,
         .answer = file("7\n"),
         .arguments = {input_name, "вывод.txt", answer_name},
         .status = 2,
         .console = console_line(presentation_error, missing_file + "вывод.txt")},

        // Hostile output: endless devices, huge sparse files, every byte value,
        // odd names, links that lead nowhere, one file in two roles. The run
        // always stops early and reaches the same verdict as on a plain file.
        {.name = "endless_zeros_as_output_line_too_long",
         .only_on = System::posix,
         .answer = file("7\n"),
         .arguments = {input_name, "/dev/zero", answer_name},
         .status = 2,
         .console = console_line(presentation_error, long_line)},
        {.name = "endless_zeros_as_answer_line_too_long",
         .only_on = System::posix,
         .output = file("7\n"),
         .arguments = {input_name, output_name, "/dev/zero"},
         .status = 5,
         .console = console_line(checker_error, named(long_line, "/dev/zero"))},
        {.name = "endless_zeros_as_input_never_read",
         .only_on = System::posix,
         .output = file("7\n"),
         .answer = file("7\n"),
         .arguments = {"/dev/zero", output_name, answer_name},
         .console = accepted_console},
        {.name = "sparse_output_of_5_gib",
         .output = sparse("8\n", std::uintmax_t{5} << 30),
         .answer = file("7\n"),
         .status = 1,
         .console = console_line(wrong_answer, "8" + instead + "7")},
        // The size's low 32 bits are all zero: a size cut to 32 bits is empty.
        {.name = "sparse_output_of_4_gib_nul_after_line_is_extra_output",
         .output = sparse("7\n", std::uintmax_t{4} << 30),
         .answer = file("7\n"),
         .status = 2,
         .console = console_line(presentation_error, extra_output)},
        {.name = "sparse_answer_of_5_gib",
         .output = file("7\n"),
         .answer = sparse("7\n", std::uintmax_t{5} << 30),
         .console = accepted_console},
        {.name = "every_byte_value_in_output_line",
         .output = file(every_byte_but_line_ends(false) + "\n"),
         .answer = file("123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ\n"),
         .console = accepted_console},
        {.name = "every_byte_value_in_answer_line",
         .output = file("Z\n"),
         .answer = file(every_byte_but_line_ends(true)),
         .status = 1,
         .console = console_line(wrong_answer, "Z" + instead + "ZYXWVUTSRQPONMLKJIHGFEDCBA9876543210")},
        {.name = "bytes_128_to_255_after_first_line_are_extra_output",
         .output = file("7\n\xFF\x80\n"),
         .answer = file("7\n"),
         .arguments = four_files,
         .result = result_file(2, presentation_error, extra_output)},
        // Windows drops blanks and points at the end of a file name.
        {.name = "output_name_with_blanks",
         .only_on = System::posix,
         .answer = file("7\n"),
         .others = {{" my output .txt ", file("7\n")}},
         .arguments = {input_name, " my output .txt ", answer_name},
         .console = accepted_console},
        {.name = "names_like_options_are_file_names",
         .others = {{"-", file("7\n")}, {"--help", file("7\n")}, {"-o", file("")}},
         .arguments = {"-o", "-", "--help"},
         .console = accepted_console},
        // No Windows file name holds a line feed.
        {.name = "output_name_with_newline",
         .only_on = System::posix,
         .answer = file("7\n"),
         .others = {{"out\nput.txt", file("7\n")}},
         .arguments = {input_name, "out\nput.txt", answer_name},
         .console = accepted_console},
        {.name = "missing_output_name_with_newline_shown_unchanged",
         .answer = file("7\n"),
         .arguments = {input_name, "out\r\nput.txt", answer_name},
         .status = 2,
         .console = console_line(presentation_error, missing_file + "out\r\nput.txt")},
        // Under Wine names reach a Windows program in its ANSI code page.
        {.name = "names_of_bytes_128_to_255",
         .only_on = System::posix,
         .output = file("7\n"),
         .others = {{"\xFF\xFE\x80.txt", file("7\n")}},
         .arguments = {input_name, output_name, "\xFF\xFE\x80.txt", "\x8E\xE2\xA2\xA5\xE2"},
         .result = result_file(0, accepted, ""),
         .result_path = "\x8E\xE2\xA2\xA5\xE2"},
        {.name = "missing_output_name_of_bytes_128_to_255",
         .only_on = System::posix,
         .answer = file("7\n"),
         .arguments = {input_name, "\xC0\xFF\x80", answer_name},
         .status = 2,
         .console = console_line(presentation_error, missing_file + "\xC0\xFF\x80")},
        // Windows opens no path of more than 259 characters by its ANSI calls.
        {.name = "output_name_of_4000_bytes_opened_whole",
         .only_on = System::posix,
         .answer = file("7\n"),
         .others = {{name_of_4000, file("7\n")}},
         .arguments = {input_name, name_of_4000, answer_name},
         .console = accepted_console},
        {.name = "missing_output_name_of_4000_bytes_cut",
         .answer = file("7\n"),
         .arguments = {input_name, name_of_4000, answer_name},
         .status = 2,
         .console = console_line(presentation_error, missing_file + name_of_4000)},
        {.name = "result_file_name_of_4000_bytes_written_whole",
         .only_on = System::posix,
         .output = file("7\n"),
         .answer = file("7\n"),
         .others = {{name_of_4000, directory}},
         .arguments = {input_name, output_name, answer_name, name_of_4000 + "/" + result_name},
         .result = result_file(0, accepted, ""),
         .result_path = name_of_4000 + "/" + result_name},
        {.name = "symlink_loop_as_output_is_an_open_error",
         .output = symlink_to("loop"),
         .answer = file("7\n"),
         .others = {{"loop", symlink_to(output_name)}},
         .status = 5,
         .console = console_line(checker_error, open_error + output_name)},
        {.name = "symlink_loop_as_answer_is_an_open_error",
         .output = file("5\n"),
         .answer = symlink_to(answer_name),
         .status = 5,
         .console = console_line(checker_error, open_error + answer_name)},
        {.name = "same_file_as_output_and_answer_read_apart",
         .output = file("0042\r\n \n"),
         .arguments = {input_name, output_name, output_name},
         .console = accepted_console},
        {.name = "same_file_as_output_and_answer_extra_output",
         .output = file("7\n8\n"),
         .arguments = {input_name, output_name, output_name},
         .status = 2,
         .console = console_line(presentation_error, extra_output)},
        {.name = "same_file_as_output_and_result_file",
         .output = file("12\n"),
         .answer = file("13\n"),
         .arguments = {input_name, output_name, answer_name, output_name},
         .result = result_file(1, wrong_answer, "12" + instead + "13"),
         .result_path = output_name},
        {.name = "same_file_as_answer_and_result_file",
         .output = file("7\n"),
         .answer = file("7\n"),
         .arguments = {input_name, output_name, answer_name, answer_name},
         .result = result_file(0, accepted, ""),
         .result_path = answer_name},

        // Names of every length open the files they name.
        {.name = "output_name_of_260_characters",
         .answer = file("7\n"),
         .others = {{name_of(260), file("7\n")}},
         .arguments = {input_name, name_of(260), answer_name},
         .console = accepted_console},
        {.name = "output_name_of_261_characters",
         .answer = file("7\n"),
         .others = {{name_of(261), file("7\n")}},
         .arguments = {input_name, name_of(261), answer_name},
         .console = accepted_console},
        {.name = "answer_and_result_names_of_300_characters",
         .output = file("12\n"),
         .others = {{name_of(300, "answer"), file("13\n")}},
         .arguments = {input_name, output_name, name_of(300, "answer"), name_of(300, "result")},
         .result = result_file(1, wrong_answer, "12" + instead + "13"),
         .result_path = name_of(300, "result")},
        {.name = "absolute_output_path_over_300_characters",
         .answer = file("7\n"),
         .others = {{name_of(300), file("7\n")}},
         .arguments = {input_name, in_folder + name_of(300), answer_name},
         .console = accepted_console},
        {.name = "missing_output_name_of_300_characters_cut",
         .answer = file("7\n"),
         .arguments = {input_name, name_of(300), answer_name},
         .status = 2,
         .console = console_line(presentation_error, missing_file + name_of(300))},

        // On Windows, names that the ANSI code page cannot spell open all the
        // same, and messages show "?" for the characters that it lacks, never
        // a look-alike. Wine takes the code page from the locale.
        {.name = "cyrillic_names_under_code_page_1252",
         .only_on = System::windows,
         .others = {{"вывод.txt", file("0042\n")}, {"ответ.txt", file("42")}},
         .arguments = {input_name, "вывод.txt", "ответ.txt", "результат.txt"},
         .result = result_file(0, accepted, ""),
         .result_path = "результат.txt",
         .code_page = 1252},
        {.name = "missing_cyrillic_output_under_code_page_1252",
         .only_on = System::windows,
         .others = {{"ответ.txt", file("7\n")}},
         .arguments = {input_name, "вывод.txt", "ответ.txt"},
         .status = 2,
         .console = console_line(presentation_error, missing_file + "?????.txt"),
         .code_page = 1252},
        {.name = "missing_cyrillic_output_in_cyrillic_result_file_under_code_page_1252",
         .only_on = System::windows,
         .arguments = {input_name, "вывод.txt", answer_name, "результат.txt"},
         .result = result_file(2, presentation_error, missing_file + "?????.txt"),
         .result_path = "результат.txt",
         .code_page = 1252},
        {.name = "unreadable_cyrillic_answer_under_code_page_1252",
         .only_on = System::windows,
         .output = file("7\n"),
         .others = {{"ответ.txt", unreadable("7\n")}},
         .arguments = {input_name, output_name, "ответ.txt"},
         .status = 5,
         .console = console_line(checker_error, open_error + "?????.txt"),
         .code_page = 1252},
        {.name = "missing_cyrillic_output_name_of_300_characters_under_code_page_1252",
         .only_on = System::windows,
         .answer = file("7\n"),
         .arguments = {input_name, name_of(300, "вывод"), answer_name},
         .status = 2,
         .console = console_line(presentation_error, missing_file + name_of(300, "?????")),
         .code_page = 1252},
        {.name = "name_with_e_acute_beside_its_best_fit_under_code_page_1251",
         .only_on = System::windows,
         .answer = file("42\n"),
         .others = {{"résumé.txt", file("42\n")}, {"resume.txt", file("7\n")}},
         .arguments = {input_name, "résumé.txt", answer_name},
         .console = accepted_console,
         .code_page = 1251},
        {.name = "missing_name_with_e_acute_beside_its_best_fit_under_code_page_1251",
         .only_on = System::windows,
         .answer = file("7\n"),
         .others = {{"resume.txt", file("7\n")}},
         .arguments = {input_name, "résumé.txt", answer_name},
         .status = 2,
         .console = console_line(presentation_error, missing_file + "r?sum?.txt"),
         .code_page = 1251},
        {.name = "japanese_output_under_code_page_1251",
         .only_on = System::windows,
         .answer = file("7\n"),
         .others = {{"テスト.txt", file("7\n")}},
         .arguments = {input_name, "テスト.txt", answer_name},
         .console = accepted_console,
         .code_page = 1251},
        {.name = "missing_japanese_output_under_code_page_1251",
         .only_on = System::windows,
         .answer = file("7\n"),
         .arguments = {input_name, "テスト.txt", answer_name},
         .status = 2,
         .console = console_line(presentation_error, missing_file + "???.txt"),
         .code_page = 1251},
        // Cyrillic that code page 1251 has is shown in its bytes.
        {.name = "missing_cyrillic_output_under_code_page_1251",
         .only_on = System::windows,
         .answer = file("7\n"),
         .arguments = {input_name, "вывод.txt", answer_name},
         .status = 2,
         .console = console_line(presentation_error, missing_file + "\xE2\xFB\xE2\xEE\xE4.txt"),
         .code_page = 1251},

        // Names that lead to no file, each in its own way: a name longer
        // than one folder entry holds, and a file on the way taken for a
        // folder.
        {.name = "missing_output_whose_name_is_too_long",
         .answer = file("7\n"),
         .arguments = {input_name, std::string(300, 'o') + ".txt", answer_name},
         .status = 2,
         .console = console_line(presentation_error, missing_file + std::string(300, 'o') + ".txt")},
        {.name = "missing_output_below_a_file",
         .answer = file("7\n"),
         .others = {{"afile", file("7\n")}},
         .arguments = {input_name, "afile/" + output_name, answer_name},
         .status = 2,
         .console = console_line(presentation_error, missing_file + "afile/" + output_name)},

        // A judge that still holds the output under a lease gives it up when
        // the checker opens it: the open waits for that, as a plain one does.
        {.name = "output_under_a_lease_is_waited_for",
         .only_on = System::posix,
         .output = leased("7\n"),
         .answer = file("7\n"),
         .console = accepted_console},

        // The report file asked for, and written whole or not at all.
        // Four arguments ask for a result file, even one of an empty name,
        // which no file has.
        {.name = "empty_result_file_name_cannot_be_created",
         .output = file("12\n"),
         .answer = file("13\n"),
         .arguments = {input_name, output_name, answer_name, ""},
         .status = 5,
         .console = console_line(checker_error, cannot_create)},
        // Each signal a judge stops a process with waits for the close: one
        // sent after the cut to the new length or after the write leaves the
        // new report whole, never the old one's bytes.
        signal_between_cut_and_write("sigint", SIGINT),
        signal_between_cut_and_write("sighup", SIGHUP),
        signal_between_cut_and_write("sigquit", SIGQUIT),
        signal_between_cut_and_write("sigalrm", SIGALRM),
        signal_between_cut_and_write("sigusr1", SIGUSR1),
        signal_between_cut_and_write("sigusr2", SIGUSR2),
        // A result file that is a link is written through it, as any name is.
        {.name = "result_file_link_written_through",
         .only_on = System::posix,
         .output = file("7\n"),
         .answer = file("7\n"),
         .others = {{"report", symlink_to(result_name)}, {result_name, file("old\r\n")}},
         .arguments = {input_name, output_name, answer_name, "report"},
         .result = result_file(0, accepted, "")},
    };
}

// --- Running a row ---------------------------------------------------------

// A socket file, which no one may open: it stays after its socket is closed.
void make_socket_file(const fs::path& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.string().size(), sizeof address.sun_path) << path;
    path.string().copy(address.sun_path, sizeof address.sun_path - 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_EQ(0, ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address)) << path;
    ::close(fd);
}

fs::perms permissions_of(Kind kind) {
    using fs::perms;
    const auto read = perms::owner_read | perms::group_read | perms::others_read;
    const auto write = perms::owner_write | perms::group_write | perms::others_write;
    switch (kind) {
        case Kind::read_only: return read;
        case Kind::owners_only: return read | perms::owner_write;
        case Kind::unreadable: return perms::owner_write;
        default: return read | write;
    }
}

// Writes `fixture` at `relative` in `folder`. Everything is open to every
// user but a file made to be otherwise, so that an unprivileged run meets
// only that one.
void write_fixture(const Folder& folder, const fs::path& relative, const Fixture& fixture) {
    if (fixture.kind == Kind::absent) return;
    fs::path path = folder.path();
    for (auto part = relative.begin(); std::next(part) != relative.end(); ++part) {
        path /= *part;
        if (fs::create_directory(path)) fs::permissions(path, fs::perms::all);
    }
    path /= relative.filename();
    switch (fixture.kind) {
        case Kind::symlink: fs::create_symlink(fixture.bytes, path); return;
        case Kind::directory: fs::create_directory(path); break;
        case Kind::socket: make_socket_file(path); break;
        case Kind::fifo:
        case Kind::fed_fifo: ASSERT_EQ(0, ::mkfifo(path.c_str(), 0666)) << path; break;
        default:
            write_file(path, fixture.bytes);
            if (fixture.kind == Kind::sparse) fs::resize_file(path, fixture.size);
    }
    fs::permissions(path, fixture.kind == Kind::directory ? fs::perms::all : permissions_of(fixture.kind));
}

// The holder of a leased file. Its thread takes the lease and is the one the
// system signals when the lease is broken; it then gives the file up.
class LeaseHolder {
public:
    explicit LeaseHolder(const fs::path& path) {
        ::pipe2(stop_, O_CLOEXEC);
        std::promise<bool> taken;
        std::future<bool> holding = taken.get_future();
        thread_ = std::thread([&taken, path, this] {
            sigset_t broken;
            sigemptyset(&broken);
            sigaddset(&broken, SIGIO);
            ::pthread_sigmask(SIG_BLOCK, &broken, nullptr);
            const int signals = ::signalfd(-1, &broken, SFD_CLOEXEC);
            const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            // The lease makes this process the one signalled; this thread, told so, is.
            const f_owner_ex owner{F_OWNER_TID, static_cast<pid_t>(::syscall(SYS_gettid))};
            const bool held = signals >= 0 && fd >= 0 && ::fcntl(fd, F_SETLEASE, F_WRLCK) == 0 &&
                              ::fcntl(fd, F_SETOWN_EX, &owner) == 0;
            taken.set_value(held);
            if (held) {
                pollfd wanted[2] = {{signals, POLLIN, 0}, {stop_[0], POLLIN, 0}};
                ::poll(wanted, 2, -1);
                ::fcntl(fd, F_SETLEASE, F_UNLCK);
            }
            for (int open_fd : {fd, signals})
                if (open_fd >= 0) ::close(open_fd);
        });
        holding_ = holding.get();
    }
    ~LeaseHolder() {
        [[maybe_unused]] ssize_t stopped = ::write(stop_[1], "", 1);
        thread_.join();
        for (int fd : stop_)
            if (fd >= 0) ::close(fd);
    }
    LeaseHolder(const LeaseHolder&) = delete;
    LeaseHolder& operator=(const LeaseHolder&) = delete;

    // False where this system or file system takes no lease.
    bool holding() const { return holding_; }

private:
    int stop_[2] = {-1, -1};
    bool holding_ = false;
    std::thread thread_;
};

bool runs_unprivileged(const Case& row) {
    bool found = row.start == Start::unprivileged;
    auto limited = [](const Fixture& fixture) {
        return fixture.kind == Kind::read_only || fixture.kind == Kind::owners_only ||
               fixture.kind == Kind::unreadable;
    };
    for (const Fixture* fixture : {&row.input, &row.output, &row.answer}) found = found || limited(*fixture);
    for (const auto& placed : row.others) found = found || limited(placed.fixture);
    return found;
}

// The words that start the checker in the row's setting; none where the
// machine does not allow it, and why.
std::optional<std::vector<std::string>> wrapper_for(const Case& row, std::string& why_not) {
    const Start start = row.start;
    std::vector<std::string> wrapper;
    if (start == Start::read_only_mount) {
        // The working folder is looked up again, on the new mount.
        wrapper = {"unshare", "--mount", "sh", "-c",
                   "mount --bind -o ro \"$PWD\" \"$PWD\" && cd \"$PWD\" && exec \"$0\" \"$@\""};
        why_not = "no mount namespace here (needs root and unshare)";
    } else if (start == Start::signal_at_write) {
        wrapper = {"strace", "-qq", "-o", "/dev/null", "-e", "trace=write,ftruncate",
                   "-e", "inject=write,ftruncate:signal=" + std::to_string(row.signal)};
        why_not = "strace cannot trace here";
    } else {
        return std::vector<std::string>{};
    }
    Folder probe;
    const RunResult run =
        run_checker({.arguments = {}, .folder = probe.path(), .wrapper = wrapper, .program = "/bin/true"});
    if (run.status() != exit_status(0)) return std::nullopt;
    return wrapper;
}


// The system of the checker under test.
System checker_system() { return system_of(checker_path()); }

// The arguments with in_folder made the folder's absolute path: for a
// Windows checker under Wine, on drive Z: with backslashes.
std::vector<std::string> in_this_folder(std::vector<std::string> arguments, const Folder& folder) {
    for (auto& argument : arguments) {
        if (argument.rfind(in_folder, 0) != 0) continue;
        argument = folder.path().string() + "/" + argument.substr(in_folder.size());
        if (checker_system() != System::windows) continue;
        std::replace(argument.begin(), argument.end(), '/', '\\');
        argument = "Z:" + argument;
    }
    return arguments;
}

RunOptions options_for(const Case& row, const Folder& folder, std::vector<std::string> wrapper) {
    RunOptions options{.arguments = in_this_folder(row.arguments, folder),
                       .folder = folder.path(),
                       .blocked_signals = row.blocked_signals,
                       .limits = row.limits,
                       .unprivileged = runs_unprivileged(row)};
    if (!row.argument0.empty()) options.argument0 = row.argument0;
    if (!wrapper.empty()) options.wrapper = wrapper;
    if (row.standard_closed) {
        options.input_from = InputFrom::closed;
        options.output_closed = true;
        options.error_to = ErrorTo::closed;
    }
    if (row.console_full) options.error_to = ErrorTo::full_pipe;
    return options;
}

class CheckerRun : public ::testing::TestWithParam<Case> {};

TEST_P(CheckerRun, GivesExactReport) {
    const Case& row = GetParam();
    if (!row_runs_on(row.only_on, checker_system()))
        GTEST_SKIP() << "a case of the other system";
    if (!row.argument0.empty() && has_prefix())
        GTEST_SKIP() << "argument 0 cannot be chosen through CHECKER_PREFIX";

    std::string why_not;
    const std::optional<std::vector<std::string>> wrapper = wrapper_for(row, why_not);
    if (!wrapper) GTEST_SKIP() << why_not;

    Folder folder;
    for (const auto& placed : row.others) write_fixture(folder, placed.path, placed.fixture);
    write_fixture(folder, input_name, row.input);
    write_fixture(folder, output_name, row.output);
    write_fixture(folder, answer_name, row.answer);
    // Each writer opens before the checker starts, and once the checker has
    // opened its FIFO cuts output.txt where the row says so and writes.
    std::vector<std::unique_ptr<FifoFeeder>> writers;
    const std::pair<std::string, Fixture> test_files[] = {
        {input_name, row.input}, {output_name, row.output}, {answer_name, row.answer}};
    for (const auto& [name, fixture] : test_files) {
        if (fixture.kind != Kind::fed_fifo) continue;
        std::function<void()> cut;
        if (row.cut_output_to)
            cut = [output = folder / output_name, size = *row.cut_output_to] {
                std::error_code ignored;
                fs::resize_file(output, size, ignored);
            };
        writers.push_back(std::make_unique<FifoFeeder>(folder / name, fixture.bytes, cut));
        ASSERT_TRUE(writers.back()->ready()) << name;
    }
    std::vector<std::unique_ptr<LeaseHolder>> holders;
    for (const auto& [name, fixture] : test_files) {
        if (fixture.kind != Kind::leased) continue;
        holders.push_back(std::make_unique<LeaseHolder>(folder / name));
        if (!holders.back()->holding()) GTEST_SKIP() << "no lease can be taken on " << name << " here";
    }
    // The run may add the result file and nothing else.
    std::vector<std::string> files_after = folder.listing();
    if (row.result && !fs::exists(folder / row.result_path)) {
        files_after.push_back(row.result_path);
        std::sort(files_after.begin(), files_after.end());
    }

    RunOptions options = options_for(row, folder, *wrapper);
    if (row.code_page != 0) {
        options.environment = code_page_environment(row.code_page);
        ASSERT_FALSE(options.environment.empty()) << "no locale for code page " << row.code_page;
    }
    const InLanguage language_of_row(row.language);
    ask_for_language(row.language, options.environment, options.unset);
    const RunResult run = run_checker(options);
    writers.clear();
    holders.clear();

    const std::string ending =
        row.killed_by != 0 ? "killed by signal " + std::to_string(row.killed_by) : exit_status(row.status);
    EXPECT_EQ(ending, run.status()) << "exit status";
    EXPECT_PRED_FORMAT2(same_bytes, row.console, run.standard_error) << "standard error (the console)";
    EXPECT_PRED_FORMAT2(same_bytes, "", run.standard_output) << "standard output";
    EXPECT_PRED_FORMAT2(same_file, row.result, read_file(folder / row.result_path))
        << "result file " << row.result_path;
    EXPECT_EQ(files_after, folder.listing()) << "files in the test folder";
}

// Every row in both languages: the same verdict, exit status and files, the
// texts of each language in their place.
INSTANTIATE_IN_BOTH_LANGUAGES(Table, CheckerRun, cases, [](const auto& info) { return info.param.name; });

// The usage line names the program by its file's name: in code page 932 the
// second byte of "ソ" is a backslash, which separates no folder.
TEST(ProgramName, DoubleByteCharacterEndingInABackslashByteStaysWhole) {
    if (checker_system() != System::windows) GTEST_SKIP() << "a code page of Windows";
    Folder folder;
    const fs::path program = folder / "\u30BD.exe";
    fs::copy_file(checker_path(), program);
    RunOptions options{.folder = folder.path(), .environment = code_page_environment(932), .program = program.string()};
    ASSERT_FALSE(options.environment.empty()) << "no locale for code page 932";
    const RunResult run = run_checker(options);
    EXPECT_EQ(exit_status(5), run.status());
    EXPECT_PRED_FORMAT2(same_bytes, usage_error("\x83\x5C.exe"), run.standard_error);
}

// A console whose reader has gone (a judge that closed its end of the pipe):
// the writes fail unseen, and the exit status still carries the verdict.
TEST(ClosedConsole, ExitStatusCarriesTheVerdict) {
    if (has_prefix()) GTEST_SKIP() << "the checker runs inside $CHECKER_PREFIX";
    Folder folder;
    write_fixture(folder, input_name, file(""));
    write_fixture(folder, output_name, file("12\n"));
    write_fixture(folder, answer_name, file("13\n"));
    struct Row {
        std::vector<std::string> arguments;
        int status;
    };
    const Row rows[] = {{three_files, 1}, {{}, 5}};
    for (const Row& row : rows) {
        const RunResult run = run_checker(
            {.arguments = row.arguments, .folder = folder.path(), .error_to = ErrorTo::pipe_reader_gone});
        EXPECT_EQ(exit_status(row.status), run.status()) << row.arguments.size() << " arguments";
    }
}

// A console that is a full pipe set not to block, which nobody reads while
// the checker runs: every write waits within the longest wait and is given
// up, and the exit status still carries the verdict. A wait that took a
// time-out for room in the pipe would go on until the launcher's time limit.
TEST(StalledConsole, WritesAreGivenUpAndTheRunEnds) {
    if (has_prefix()) GTEST_SKIP() << "the checker runs inside $CHECKER_PREFIX";
    Folder folder;
    write_fixture(folder, input_name, file(""));
    write_fixture(folder, output_name, file("12\n"));
    write_fixture(folder, answer_name, file("13\n"));
    const RunResult run = run_checker({.arguments = three_files,
                                       .folder = folder.path(),
                                       .error_to = ErrorTo::stalled_pipe});
    EXPECT_EQ(exit_status(1), run.status());
    EXPECT_PRED_FORMAT2(same_bytes, "", run.standard_error);
}

// Endless random output: its first line ends at a random line break or grows
// past 255 bytes, and a random non-blank soon follows it; the run ends early
// each time, long before the time limit, with a verdict of the output.
TEST(EndlessOutput, RandomBytesEndTheRunEarly) {
    if (checker_system() == System::windows) GTEST_SKIP() << "/dev/urandom is a device of POSIX systems";
    Folder folder;
    write_fixture(folder, input_name, file(""));
    write_fixture(folder, answer_name, file("7\n"));
    for (int i = 0; i < 20; ++i) {
        const RunResult run =
            run_checker({.arguments = {input_name, "/dev/urandom", answer_name}, .folder = folder.path()});
        const std::string& shown = run.standard_error;
        const bool wrong = run.status() == exit_status(1) && shown.rfind(wrong_answer + " ", 0) == 0 &&
                           shown.find(instead) != std::string::npos;
        const bool format = run.status() == exit_status(2) &&
                            (shown == console_line(presentation_error, long_line) ||
                             shown == console_line(presentation_error, extra_output));
        const bool accepted = run.status() == exit_status(0) && shown == accepted_console;
        EXPECT_TRUE(wrong || format || accepted) << run.status() << ": " << shown;
    }
}

// A run needs under 2 MiB of memory whatever the size of the files: here an
// input and an answer of a block each (read, not mapped) beside an output
// large enough for the timed turns of both ways. The memory is counted for
// the checker alone, at its exit: a wrapper, or sanitizers, or shared
// libraries would bring their own.
TEST(Memory, UnderTwoMiBWhateverTheSizeOfTheFiles) {
#ifndef CHECKER_LINKED_STATICALLY
    GTEST_SKIP() << "the checker is not linked statically";
#else
    if (has_prefix()) GTEST_SKIP() << "the checker runs inside $CHECKER_PREFIX";
    Folder folder;
    const std::string block_of_blanks(256 << 10, ' ');
    write_fixture(folder, input_name, file("1 2\n" + block_of_blanks.substr(4)));
    write_fixture(folder, answer_name, file("42\n" + block_of_blanks.substr(3)));
    write_fixture(folder, output_name, file("42\n" + std::string((40 << 20) - 3, ' ')));
    const RunResult run =
        run_checker({.arguments = three_files, .folder = folder.path(), .list_descriptors = true});
    if (run.ending == Ending::not_started) GTEST_SKIP() << run.status();
    EXPECT_EQ(exit_status(0), run.status());
    EXPECT_GT(run.peak_memory_kib, 0) << "no peak memory was counted";
    EXPECT_LT(run.peak_memory_kib, 2048) << "KiB at the peak";
#endif
}

}  // namespace
