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
#include "checker_table.h"

namespace {

using namespace checker_table;

std::vector<Case> cases() {
    std::vector<Case> rows;
    for (auto theme : {rows_of_opening_files, rows_of_the_result_file, rows_of_the_comparison, rows_of_names}) {
        std::vector<Case> more = theme();
        rows.insert(rows.end(), more.begin(), more.end());
    }
    return rows;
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
