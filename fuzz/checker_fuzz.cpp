// The fuzz target: one whole run of the checker per input, in this process.
// The real start-up, streams, comparator and `finish` run over real files that
// hold fuzzer-chosen output and answer bytes; only the platform's end_process
// is replaced (this file defines it, so the linker never takes the library's),
// and it jumps back here instead of ending the process.
//
// After every run the target checks what must always hold, by itself and
// against a small model of the checker written apart from the program:
// - the exit status is that of "ok", a wrong answer, a presentation error or a
//   checker error, and the console or the result file carries the same verdict;
// - every text on the console and in the result file is at most 255 bytes;
// - a written result file is exactly three CR LF lines with their keys;
// - a checker error leaves the result file alone;
// - no descriptor stays open after the run (after a checker error, once the
//   three streams are closed, since the process end would release them).
//
// Input layout: byte 0 holds the flags below, bytes 1-2 the output's length
// (little-endian, cut to what is there), bytes 3-4 a number of blanks put
// after the output's first line when `flag_padding` is set (32 times as many
// with `flag_long_padding`), then the output's bytes, then the answer's
// bytes. The padding makes outputs long enough to cross the reader's blocks
// and windows out of short inputs; the long one, of up to 2 MiB, is slow, so
// the seeds hold only one.
#include <fcntl.h>
#include <sanitizer/common_interface_defs.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "first_line/first_line.h"
#include "platform/platform.h"
#include "runtime/protocols/classic/exit_status.h"
#include "runtime/protocols/classic/result_file.h"
#include "runtime/start_up.h"
#include "runtime/test_stream.h"
#include "runtime/verdict.h"
#include "support/escaped.h"
#include "support/folder.h"
#include "support/report.h"
#include "support/vocabulary.h"

namespace {

using namespace test_support;

constexpr unsigned flag_result_file = 1;          // four arguments
constexpr unsigned flag_no_output = 2;            // the output file is missing
constexpr unsigned flag_no_answer = 4;            // the answer file is missing
constexpr unsigned flag_answer_is_output = 8;     // one file as output and answer
constexpr unsigned flag_result_is_output = 16;    // one file as output and result file
constexpr unsigned flag_padding = 32;             // blanks across the reader's blocks and windows
constexpr unsigned flag_long_padding = 64;        // the padding 32 times as long
constexpr std::size_t header_size = 5;

std::jmp_buf run_end;
int run_status = 0;

// --- Where a run happens --------------------------------------------------

std::string input_path, output_path, answer_path, result_path;
int console_capture = -1;  // takes standard error (the console) during a run
int real_standard_error = -1;

[[noreturn]] void fail(const char* what, const std::string& expected, const std::string& got) {
    dprintf(real_standard_error, "invariant broken: %s\n  expected: %s\n  got:      %s\n", what,
            escaped(expected).c_str(), escaped(got).c_str());
    std::abort();
}

void put_file(const std::string& path, const std::string& bytes) {
    if (!write_file(path, bytes)) {
        std::perror("fuzz: cannot write a test file");
        std::abort();
    }
}

std::string file_bytes(int fd) {
    std::string all;
    char block[4096];
    ssize_t got;
    ::lseek(fd, 0, SEEK_SET);
    while ((got = ::read(fd, block, sizeof block)) > 0) all.append(block, static_cast<std::size_t>(got));
    return all;
}

// The numbers of the open descriptors below 256, as text.
std::string open_descriptors() {
    std::string open;
    for (int fd = 0; fd < 256; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1) open += std::to_string(fd) + " ";
    }
    return open;
}

// --- The model --------------------------------------------------------------

// The checker's texts, from the tests' own code page 866 table.
using namespace test_support::texts;

struct Verdict {
    int code;
    std::string comment;
};

// The first line of a file's bytes, up to its first byte 26 and line break.
std::string first_line(const std::string& bytes) {
    std::string text = bytes.substr(0, bytes.find('\x1A'));
    return text.substr(0, text.find_first_of("\r\n"));
}

std::string normal_form(const std::string& line) {
    std::string kept;
    for (char c : line) {
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) kept += c;
    }
    std::size_t zeros = 0;
    while (kept.size() - zeros > 1 && kept[zeros] == '0') ++zeros;
    return kept.substr(zeros);
}

struct Test {
    bool has_output = false;
    bool has_answer = false;
    std::string output;
    std::string answer;
    std::string answer_name;
};

Verdict expected_verdict(const Test& test) {
    if (!test.has_output) return {2, first_255(missing_file + output_path)};
    const std::string output_line = first_line(test.output);
    if (output_line.size() > 255) return {2, long_line};
    const std::string answer_line = test.has_answer ? first_line(test.answer) : "";
    if (answer_line.size() > 255) return {5, first_255(named(long_line, test.answer_name))};
    const std::string output_value = normal_form(output_line);
    const std::string answer_value = normal_form(answer_line);
    if (output_value != answer_value) return {1, first_255(output_value + instead + answer_value)};
    std::string output = test.output.substr(0, test.output.find('\x1A'));
    if (output.find_first_not_of(" \t\r\n", output_line.size()) != std::string::npos) return {2, extra_output};
    return {0, ""};
}

std::string description(int code) {
    return code == 0 ? accepted : code == 1 ? wrong_answer : code == 2 ? presentation_error : checker_error;
}

// --- The checks -------------------------------------------------------------

// The three lines of a result file, each with its key, CR LF after each.
void check_result_shape(const std::string& bytes) {
    std::string values[3];
    std::size_t at = 0;
    for (int line = 0; line < 3; ++line) {
        std::size_t end = bytes.find("\r\n", at);
        if (end == std::string::npos) fail("result file of three CR LF lines", "", bytes);
        std::string text = bytes.substr(at, end - at);
        const std::string& key = result_keys[line];
        if (text.rfind(key, 0) != 0) fail("result file line key", key, text);
        values[line] = text.substr(key.size());
        if (values[line].size() > 255 || values[line].find_first_of("\r\n") != std::string::npos)
            fail("result file value of at most 255 bytes, no line break", "", values[line]);
        at = end + 2;
    }
    if (at != bytes.size()) fail("nothing after the third line", "", bytes.substr(at));
    const std::string& number = values[0];
    if (number != "0" && number != "1" && number != "2") fail("result number 0, 1 or 2", "", number);
    if (values[1] != description(number[0] - '0')) fail("description of the number", number, values[1]);
}

void check_console_shape(const std::string& console) {
    for (int code : {0, 1, 2, 5}) {
        const std::string& verdict = description(code);
        if (console.rfind(verdict, 0) != 0) continue;
        std::string line = console.substr(verdict.size());
        if (line.size() <= 255 && line.rfind(" ", 0) == 0) return;
    }
    fail("console of a verdict text and a comment line of at most 255 bytes", "", console);
}

// What the run must have shown: exit status, console, and the result file
// (none: there is no such file).
void check_run(const Verdict& verdict, bool four_arguments, int status, const std::string& console,
               const std::optional<std::string>& result_before, const std::optional<std::string>& result) {
    if (status != 0 && status != 1 && status != 2 && status != 5)
        fail("exit status of a verdict", "0, 1, 2 or 5", std::to_string(status));
    if (!console.empty()) check_console_shape(console);
    if (four_arguments && status == 0) check_result_shape(result.value_or(""));

    if (verdict.code == 5 || !four_arguments) {
        if (status != verdict.code) fail("exit status", std::to_string(verdict.code), std::to_string(status));
        const std::string expected = console_line(description(verdict.code), verdict.comment);
        if (console != expected) fail("console", expected, console);
        if (result != result_before)
            fail("the result file left alone", result_before.value_or("(none)"), result.value_or("(none)"));
        return;
    }
    if (status != 0) fail("exit status with a result file", "0", std::to_string(status));
    if (!console.empty()) fail("console with a result file", "", console);
    const std::string expected = result_file(verdict.code, description(verdict.code), verdict.comment);
    if (result != expected) fail("result file", expected, result.value_or("(none)"));
}

// --- One run ----------------------------------------------------------------

int run_checker(int argc, char** argv) {
    platform::keep_command_line(argc, argv);
    ::lseek(console_capture, 0, SEEK_SET);
    ::ftruncate(console_capture, 0);
    ::dup2(console_capture, STDERR_FILENO);
    if (setjmp(run_end) == 0) {
        start_up();
        compare_first_lines();
    }
    ::dup2(real_standard_error, STDERR_FILENO);
    return run_status;
}

// A fresh process starts with every global zero; so does the next run.
void reset_globals() {
    input_stream.close();
    output_stream.close();
    answer_stream.close();
    input_stream = TestStream{};
    output_stream = TestStream{};
    answer_stream = TestStream{};
    result_file_name = ShortText{};
    runtime_detail::result_file = runtime_detail::ResultFile{};
    platform::file_failed();
}

unsigned little_endian(const std::uint8_t* bytes) { return bytes[0] | (bytes[1] << 8u); }

}  // namespace

namespace platform {

void end_process(int status) {
    run_status = status & 0xFF;
    std::longjmp(run_end, 1);
}

}  // namespace platform

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // In the C locale the console shows the checker's code page 866 bytes as
    // they stand, the bytes that the model expects.
    ::setenv("LC_ALL", "C", 1);
    // Removed with what it holds when the fuzzer ends by exit.
    static Folder made;
    input_path = (made / input_name).string();
    output_path = (made / output_name).string();
    answer_path = (made / answer_name).string();
    result_path = (made / result_name).string();
    put_file(input_path, "1 2\n");
    // Sanitizer reports keep going to the real standard error while a run has
    // the console.
    real_standard_error = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<std::intptr_t>(real_standard_error)));
    console_capture = ::memfd_create("console", MFD_CLOEXEC);
    if (real_standard_error < 0 || console_capture < 0) {
        std::perror("fuzz: console capture");
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < header_size) return -1;
    const unsigned flags = data[0];
    const std::size_t output_size = std::min<std::size_t>(little_endian(data + 1), size - header_size);
    const std::size_t padding = !(flags & flag_padding)      ? 0
                                : !(flags & flag_long_padding) ? little_endian(data + 3)
                                                               : little_endian(data + 3) * std::size_t{32};
    const char* bytes = reinterpret_cast<const char*>(data + header_size);

    Test test;
    test.has_output = !(flags & flag_no_output);
    test.output.assign(bytes, output_size);
    std::size_t line_end = test.output.find_first_of("\r\n");
    test.output.insert(line_end == std::string::npos ? test.output.size() : line_end + 1, padding, ' ');
    test.has_answer = !(flags & flag_no_answer);
    test.answer.assign(bytes + output_size, size - header_size - output_size);
    const bool same_answer = flags & flag_answer_is_output;
    const bool same_result = flags & flag_result_is_output;
    if (same_answer) {
        test.has_answer = test.has_output;
        test.answer = test.output;
    }
    test.answer_name = same_answer ? output_path : answer_path;

    if (test.has_output) put_file(output_path, test.output);
    else ::unlink(output_path.c_str());
    if (test.has_answer && !same_answer) put_file(answer_path, test.answer);
    else ::unlink(answer_path.c_str());
    ::unlink(result_path.c_str());

    const bool four_arguments = flags & flag_result_file;
    std::string arguments[] = {"checker", input_path, output_path, test.answer_name,
                               same_result ? output_path : result_path};
    char* argv[] = {arguments[0].data(), arguments[1].data(), arguments[2].data(), arguments[3].data(),
                    arguments[4].data(), nullptr};
    const std::optional<std::string> result_before = read_file(arguments[4]);

    const std::string open_before = open_descriptors();
    const int status = run_checker(four_arguments ? 5 : 4, argv);
    if (status != exit_status_checker_error && open_descriptors() != open_before)
        fail("no descriptor open after the run", open_before, open_descriptors());
    reset_globals();
    if (open_descriptors() != open_before)
        fail("no descriptor open once the streams are closed", open_before, open_descriptors());

    check_run(expected_verdict(test), four_arguments, status, file_bytes(console_capture), result_before,
              read_file(arguments[4]));
    return 0;
}
