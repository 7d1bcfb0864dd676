// A result file that stops growing part-way: the checker runs under a file
// size limit of 10 bytes over an older, longer result file. The failed write
// must be a checker error, not a death by signal, and the file must keep no
// byte of the older report beyond the new ones.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "e2e/run_checker.h"
#include "support/cp866.h"
#include "support/same_bytes.h"

namespace {

std::string contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void put(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(ResultFile, WriteCutShortByAFileSizeLimitLeavesNoOldBytes) {
    if (e2e::has_prefix()) GTEST_SKIP() << "the size limit is set by a Linux command";
    e2e::Folder folder;
    put(folder.path() / "input.txt", "");
    put(folder.path() / "output.txt", "42\n");
    put(folder.path() / "answer.txt", "42\n");
    const std::string older = ".Result Number = 0\r\n.Result Description = ok\r\n.Check Comments = " +
                              std::string(200, 'x') + "\r\n";
    put(folder.path() / "result.txt", older);

    // The console goes through a pipe: a file would fall under the limit too.
    const std::string command = "cd '" + folder.path().string() + "' && { prlimit --fsize=10 '" +
                                e2e::checker_path() +
                                "' input.txt output.txt answer.txt result.txt 2>&1; echo $? >status.txt; }"
                                " | cat >console.txt";
    ASSERT_EQ(std::system(command.c_str()), 0);

    EXPECT_EQ(contents(folder.path() / "status.txt"), "5\n");
    EXPECT_PRED_FORMAT2(test_support::same_bytes,
                        test_support::cp866("ОШИБКА Невозможно создать файл с результатом проверки result.txt \r\n"),
                        contents(folder.path() / "console.txt"));
    EXPECT_PRED_FORMAT2(test_support::same_bytes, ".Result Nu", contents(folder.path() / "result.txt"));
}

}  // namespace
