// The table of checker-runtime-copy: each row a program folder as a jury
// left it, one command line, and what the copy must leave in the folder, its
// exit status and its message. The files it writes must be the build's
// carried files byte for byte (those of the build's carried/ folder, or of
// the folder $CARRIED_DIR). CHECKER_RUNTIME_COPY_EXE overrides the
// program's path.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/cp866.h"
#include "support/folder.h"
#include "support/launcher.h"
#include "support/same_bytes.h"
#include "support/vocabulary.h"

namespace {

using test_support::cp866;
using test_support::Folder;
using test_support::read_file;
using test_support::same_bytes;
using test_support::same_file;

std::string copy_program() { return test_support::program_path("CHECKER_RUNTIME_COPY_EXE", CHECKER_RUNTIME_COPY_PATH); }

// The build's carried file `leaf` of `protocol`.
std::string carried(const std::string& protocol, const std::string& leaf) {
    // An empty CARRIED_DIR counts as unset and falls back to the folder set by the build. The
    // variable is read while the table below is being built, during static initialisation, so it
    // has to be set before the test program starts.
    const char* folder = std::getenv("CARRIED_DIR");
    const std::string carried_dir = folder != nullptr && folder[0] != '\0' ? folder : CARRIED_DIR;
    // A carried file that cannot be read becomes this text, so the row that needs it fails on a
    // readable difference instead of ending the whole test program during start-up.
    return read_file(carried_dir + "/" + protocol + "/" + leaf).value_or("(not built)");
}
std::string carried_source(const std::string& protocol) {
    return carried(protocol, "checker_runtime_" + protocol + ".cpp");
}
// The header is read from the protocol's own folder, so a row that changes protocol also checks
// that the header was replaced. The generator's header has another name, and its row calls carried
// directly.
std::string carried_header(const std::string& protocol) { return carried(protocol, "runtime/checker_runtime.h"); }

const std::string header = "runtime/checker_runtime.h";
// Text the copy must take for its own earlier work: the rows expect it to be overwritten or
// removed, in the source and in the header alike, while "mine\n" and an empty file must stay.
const std::string old_carried = "// Carried checker runtime 0.9.0, protocol validator.\nold\n";
const std::string jury_source = "#include \"runtime/checker_runtime.h\"\nint main() {}\n";
// The list is compared as part of the message, so both its order and its single spaces count.
const std::string protocols =
    "classic validator ejudge cms input_validator answer_validator interactor ejudge_interactor cms_interactor generator";

// The rows are initialised by position, so a new field belongs at the end with a default, as
// environment is; placed elsewhere it would shift the values of every row.
struct Row {
    const char* name;
    // A name may hold a slash, as "runtime/checker_runtime.h" does; the test creates the folder in
    // between.
    std::map<std::string, std::string> before;  // the folder's files, by their names in it
    // The arguments; "FOLDER" stands for the folder's path, and in the
    // message "PROGRAM" for the program's name.
    std::vector<std::string> arguments;
    int status;
    // An empty message means that standard error must stay empty, as in the rows that succeed.
    std::string message;  // in UTF-8; "FOLDER" as above
    // Every file of the folder afterwards (no entry: not there).
    std::map<std::string, std::optional<std::string>> after;
    // Left empty, it also makes the test unset CHECKER_LANGUAGE, which gives the Russian messages.
    std::vector<std::string> environment = {};
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

// Replaces each occurrence of word, which must not be empty. The search goes on behind the
// inserted value, so a value that itself contains the word is not expanded again: "FOLDER/none"
// with "/tmp/a" becomes "/tmp/a/none".
std::string with_word(std::string text, const std::string& word, const std::string& value) {
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + value.size())) {
        text.replace(at, word.size(), value);
    }
    return text;
}
std::string with_folder(const std::string& text, const std::string& folder) { return with_word(text, "FOLDER", folder); }

// The program's name in its usage: a Windows program's is its file's.
std::string program_name() {
    // The system is asked of the program under test and not of the machine the tests run on, since
    // the two may differ.
    const bool windows = test_support::system_of(copy_program()) == test_support::System::windows;
    return windows ? "checker-runtime-copy.exe" : "checker-runtime-copy";
}

// The constants used here must stay defined above, because those of one source file are
// initialised in the order they stand. The two rows with a file of the jury's in the way, one a
// header and one a source, expect the other file to be missing too: a refusal has to come before
// the first write.
const std::vector<Row> rows = {
    {"writes_both_files_beside_the_source",
     {{"sum.cpp", jury_source}},
     {"validator", "FOLDER"},
     0,
     "",
     {{"sum.cpp", jury_source},
      {"checker_runtime_validator.cpp", carried_source("validator")},
      {header, carried_header("validator")}}},
    {"writes_a_generators_files_beside_its_source",
     {{"gen.cpp", "#include \"runtime/generator.h\"\nint main() {}\n"}},
     {"generator", "FOLDER"},
     0,
     "",
     {{"gen.cpp", "#include \"runtime/generator.h\"\nint main() {}\n"},
      {"checker_runtime_generator.cpp", carried_source("generator")},
      {"runtime/generator.h", carried("generator", "runtime/generator.h")}}},
    {"overwrites_what_it_wrote",
     {{"checker_runtime_validator.cpp", old_carried}, {header, old_carried}},
     {"validator", "FOLDER"},
     0,
     "",
     {{"checker_runtime_validator.cpp", carried_source("validator")}, {header, carried_header("validator")}}},
    {"removes_its_source_of_another_protocol",
     {{"checker_runtime_validator.cpp", old_carried}, {header, old_carried}, {"checker_runtime_classic.cpp", "mine\n"}},
     {"input_validator", "FOLDER"},
     0,
     "",
     {{"checker_runtime_validator.cpp", std::nullopt},
      {"checker_runtime_classic.cpp", "mine\n"},
      {"checker_runtime_input_validator.cpp", carried_source("input_validator")},
      {header, carried_header("input_validator")}}},
    {"leaves_a_header_of_the_jury_and_writes_nothing",
     {{header, "mine\n"}},
     {"interactor", "FOLDER"},
     1,
     "Файл записан не этой программой и оставлен как есть: FOLDER/runtime/checker_runtime.h\n",
     {{header, "mine\n"}, {"checker_runtime_interactor.cpp", std::nullopt}}},
    {"leaves_a_source_of_the_jury",
     {{"checker_runtime_cms.cpp", ""}},
     {"cms", "FOLDER"},
     1,
     "Файл записан не этой программой и оставлен как есть: FOLDER/checker_runtime_cms.cpp\n",
     {{"checker_runtime_cms.cpp", ""}, {header, std::nullopt}}},
    {"unknown_protocol_lists_the_protocols",
     {},
     {"checker", "FOLDER"},
     1,
     "Неизвестный протокол: checker\nПротоколы: " + protocols + "\n",
     {{header, std::nullopt}}},
    {"unknown_protocol_in_english",
     {},
     {"validators", "FOLDER"},
     1,
     "Unknown protocol: validators\nThe protocols: " + protocols + "\n",
     {},
     {"CHECKER_LANGUAGE=en"}},
    {"missing_folder",
     {},
     {"classic", "FOLDER/none"},
     1,
     "Нет такой папки: FOLDER/none\n",
     {{"none", std::nullopt}}},
    {"a_file_is_no_folder",
     {{"sum.cpp", jury_source}},
     {"classic", "FOLDER/sum.cpp"},
     1,
     "Нет такой папки: FOLDER/sum.cpp\n",
     {{"sum.cpp", jury_source}}},
    {"one_argument_shows_the_usage",
     {},
     {"classic"},
     1,
     "Программа должна вызываться со следующими параметрами:\nPROGRAM <protocol> <program folder>\n",
     {}},
};

class RuntimeCopyRun : public ::testing::TestWithParam<Row> {};

TEST_P(RuntimeCopyRun, LeavesTheFolderAsExpected) {
    const Row& row = GetParam();
    Folder folder;
    const std::string path = folder.path().string();
    for (const auto& [name, bytes] : row.before) {
        // For a plain name the parent is the folder itself, which exists already, and the call
        // then does nothing.
        std::filesystem::create_directories((folder / name).parent_path());
        ASSERT_TRUE(test_support::write_file(folder / name, bytes)) << name;
    }
    test_support::RunOptions options;
    options.program = copy_program();
    options.argument0 = "checker-runtime-copy";
    for (const std::string& argument : row.arguments) options.arguments.push_back(with_folder(argument, path));
    options.environment = row.environment;
    // Without this a language chosen in the tester's own environment would reach the program and
    // change the texts the row expects.
    if (row.environment.empty()) options.unset = {"CHECKER_LANGUAGE"};
    const test_support::RunResult run = test_support::run_checker(options);
    EXPECT_EQ(run.status(), test_support::exit_status(row.status));
    // The message is completed while still in UTF-8 and converted to code page 866 last, as the
    // program writes it to the console.
    const std::string message = with_word(with_folder(row.message, path), "PROGRAM", program_name());
    EXPECT_PRED_FORMAT2(same_bytes, cp866(message), run.standard_error);
    EXPECT_PRED_FORMAT2(same_bytes, "", run.standard_output);
    // The names compared are those the row lists, so a file that must be gone or never written
    // needs an entry with nullopt, which matches what read_file gives for a missing file.
    for (const auto& [name, bytes] : row.after) {
        EXPECT_PRED_FORMAT2(same_file, bytes, read_file(folder / name)) << name;
    }
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Table, RuntimeCopyRun, ::testing::ValuesIn(rows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

}  // namespace
