// The checker's end-to-end table (checker_runs.cpp): what a row is, the
// fixtures it places in its folder, and the pieces of the reports it
// expects. The rows stand in files by theme: how the test files open
// (checker_rows_files.cpp), what is compared (checker_rows_comparison.cpp),
// the files' names and hostile output (checker_rows_names.cpp), and the
// result file (checker_rows_result_file.cpp).
#pragma once

#include <signal.h>
#include <sys/resource.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/language.h"
#include "support/launcher.h"
#include "support/report.h"
#include "support/vocabulary.h"

namespace checker_table {

using namespace std::string_literals;
using namespace test_support;
using namespace test_support::texts;
namespace fs = std::filesystem;

enum class Kind {
    absent, file, read_only, owners_only, unreadable, directory, sparse, symlink, socket, fifo, fed_fifo, leased
};

struct Fixture {
    Kind kind = Kind::absent;
    std::string bytes;  // for a symbolic link: where it points
    std::uintmax_t size = 0;
};

inline Fixture file(std::string bytes) { return {Kind::file, std::move(bytes)}; }
// A file that permits only reading (which Wine shows a Windows checker as the
// read-only attribute); rows with one run without root's rights.
inline Fixture read_only(std::string bytes) { return {Kind::read_only, std::move(bytes)}; }
// A file that every user may read and only its owner, root, may write (0644).
inline Fixture owners_only(std::string bytes) { return {Kind::owners_only, std::move(bytes)}; }
// A file that its reader may not read; rows with one run without root's rights.
inline Fixture unreadable(std::string bytes) { return {Kind::unreadable, std::move(bytes)}; }
// `bytes` at the start of a file of `size` bytes that holds no blocks after them.
inline Fixture sparse(std::string bytes, std::uintmax_t size) { return {Kind::sparse, std::move(bytes), size}; }
inline Fixture symlink_to(std::string target) { return {Kind::symlink, std::move(target)}; }
inline const Fixture absent{};
inline const Fixture directory{Kind::directory, ""};
inline const Fixture socket_file{Kind::socket, ""};
// A FIFO that no one writes to.
inline const Fixture fifo{Kind::fifo, ""};
// A FIFO whose writer is there before the checker starts and writes `bytes`
// once the checker has opened it, then closes it.
inline Fixture fed_fifo(std::string bytes) { return {Kind::fed_fifo, std::move(bytes)}; }
// A file that the judge still holds under a write lease, given up as soon as
// the system tells it that another process opens the file.
inline Fixture leased(std::string bytes) { return {Kind::leased, std::move(bytes)}; }

// A fixture at a path of the row's choosing, parent folders made as needed.
struct Placed {
    std::string path;
    Fixture fixture;
};

inline const std::vector<std::string> three_files = {input_name, output_name, answer_name};
inline const std::vector<std::string> four_files = {input_name, output_name, answer_name, result_name};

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

inline void PrintTo(const Case& row, std::ostream* out) { *out << row.name; }

// --- Expected reports ------------------------------------------------------

inline const std::string accepted_console = console_line(accepted, "");

inline std::string usage_error(const std::string& program) { return console_line(checker_error, usage(program)); }

// Every byte value but CR, LF and 26, rising or falling.
inline std::string every_byte_but_line_ends(bool falling) {
    std::string bytes;
    for (int i = 0; i < 256; ++i) {
        const int value = falling ? 255 - i : i;
        if (value != '\r' && value != '\n' && value != 0x1A) bytes += static_cast<char>(value);
    }
    return bytes;
}

// What the usage text names when argument 0 is the checker's own path.
inline std::string own_name() {
    const std::string path = checker_path();
    return path.substr(path.find_last_of("/\\") + 1);
}

// An argument that starts with this names a path in the test folder, made
// absolute in the checker's own form.
inline const std::string in_folder = "<folder>/";

// A name of `length` characters: a folder of 200, then a file that starts
// with `stem` (UTF-8) and is filled with "o" up to its ".txt".
inline std::string name_of(std::size_t length, const std::string& stem = "") {
    const std::string folder = std::string(200, 'd') + "/";
    std::size_t stem_length = 0;
    for (char byte : stem) stem_length += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return folder + stem + std::string(length - folder.size() - stem_length - 4, 'o') + ".txt";
}

// The row of a stopping signal sent at each write and cut of an existing
// result file, as a judge may: the run ends by that signal, after the close,
// with the new report whole. No core file for SIGQUIT: that would be a file
// the run added.
inline Case signal_between_cut_and_write(const std::string& signal_name, int signal) {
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

// The rows of each theme.
std::vector<Case> rows_of_opening_files();
std::vector<Case> rows_of_the_result_file();
std::vector<Case> rows_of_the_comparison();
std::vector<Case> rows_of_names();

}  // namespace checker_table
