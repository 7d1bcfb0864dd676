// The words that every table is written in: the system a row is about, the
// names of a test's files, and the escape sequences of the console's
// palette and its tone. Each is spelled here once; the suites and the fuzz model take
// them from here.
#pragma once

#include <filesystem>
#include <string>

namespace test_support {

// The system a row is about; a program of another system skips it.
enum class System { any, posix, windows };

// The system that a built program runs on: a Windows program is an .exe.
inline System system_of(const std::string& program) {
    return std::filesystem::path(program).extension() == ".exe" ? System::windows : System::posix;
}

// Whether a row about `only_on` is run against a program of `system`.
inline bool row_runs_on(System only_on, System system) { return only_on == System::any || only_on == system; }

// The test's files, as the tables name them in the test's folder.
inline const std::string input_name = "input.txt";
inline const std::string output_name = "output.txt";
inline const std::string answer_name = "answer.txt";
inline const std::string result_name = "result.txt";

// The output validator's feedback files, in its feedback folder.
inline const std::string judge_message_name = "judgemessage.txt";
inline const std::string judge_error_name = "judgeerror.txt";

// The palette's escape sequences, as a terminal that wants colour gets them,
// and the tone that rings beside a checker error.
namespace palette {

inline const std::string light_green = "\x1B[92m";
inline const std::string light_red = "\x1B[91m";
inline const std::string light_cyan = "\x1B[96m";
inline const std::string light_yellow = "\x1B[93m";
// Back to the terminal's own foreground.
inline const std::string default_foreground = "\x1B[39m";
inline const std::string bell = "\a";

}  // namespace palette

}  // namespace test_support
