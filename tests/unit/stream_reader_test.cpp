// The reader under TestStream at the edges of its spans, through each way of
// getting the bytes (a regular file seen through mapped windows, the same
// file read in blocks, a pipe) and with each kernel of the blank scan: all
// must see the same stream. Also the timed turns of both ways on a large
// file, each kernel of the blank scan itself, and files that shrink under
// the reader.
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "kernels/blank_scan.h"
#include "kernels/blank_scan_kernels.h"
#include "runtime/streams/span_step.h"
#include "runtime/test_stream.h"
#include "runtime/texts.h"
#include "support/death_test_bytes.h"
#include "support/escaped.h"
#ifndef _WIN32
#include "support/fifo_feeder.h"
#endif
#include "support/report.h"
#include "support/short_text_bytes.h"
#include "support/test_folder.h"
#include "support/usable_kernels.h"

namespace {

// The reader under the streams is the runtime's own.
using namespace runtime_detail;

constexpr std::int64_t window = StreamReader::window_size;
constexpr std::int64_t block = StreamReader::block_size;

using test_support::bytes_of;
using test_support::console_line;
using namespace test_support::texts;

// Blanks of every kind, so that each vector round meets them all.
std::string blanks(std::int64_t count) {
    static const char pattern[] = " \t\r\n  \t\n";
    std::string text(static_cast<std::size_t>(count), ' ');
    for (std::size_t i = 0; i < text.size(); ++i) text[i] = pattern[i % 8];
    return text;
}

// "42", LF, blanks of every kind up to `at`, then `tail` from there on, then
// `trailing` blanks.
std::string file_with_mixed_blanks(std::int64_t at, const std::string& tail, std::int64_t trailing = 0) {
    return "42\n" + blanks(at - 3) + tail + blanks(trailing);
}

// The kernels this processor runs: every one of them must be right.
std::vector<platform::BlankScanKernel> usable_kernels() {
    return test_support::usable_kernels(platform::blank_scan_kernels());
}

// Where a scan meets its one non-blank: `place` bytes after `start` in a run
// of `length` blanks of every kind.
struct ScanProbe {
    std::size_t length;
    std::size_t start;
    std::size_t place;
};

// A run of `length` started at every alignment, with the byte at both edges
// of a vector round and at the run's end.
void add_probes(std::size_t length, std::vector<ScanProbe>& probes) {
    for (std::size_t start : {0, 1, 7, 15, 31, 33}) {
        for (std::size_t place : {std::size_t{0}, std::size_t{1}, std::size_t{63}, std::size_t{64}, std::size_t{127},
                                  std::size_t{128}, length - 300, length - start - 1})
            probes.push_back({length, start, place});
    }
}

// A short run and a long one, and in the short one the byte in every place
// of the first two vector rounds of the widest kernel.
std::vector<ScanProbe> scan_probes() {
    std::vector<ScanProbe> probes;
    add_probes(300, probes);
    add_probes(5000, probes);
    for (std::size_t start : {0, 1}) {
        for (std::size_t place = 0; place < 256; ++place) probes.push_back({300, start, place});
    }
    return probes;
}

// Whether `kernel` stops at the probe's place for every byte value there
// that is no blank, and runs to the end for every blank.
::testing::AssertionResult stops_at_every_value(const platform::BlankScanKernel& kernel, const ScanProbe& probe) {
    std::vector<unsigned char> blank_run(probe.length);
    for (std::size_t i = 0; i < probe.length; ++i) blank_run[i] = static_cast<unsigned char>(" \t\r\n"[i % 4]);
    for (int value = 0; value < 256; ++value) {
        std::vector<unsigned char> bytes = blank_run;
        bytes[probe.start + probe.place] = static_cast<unsigned char>(value);
        const unsigned char* from = bytes.data() + probe.start;
        const auto stopped = static_cast<std::size_t>(kernel.scan(from, bytes.data() + probe.length) - from);
        const bool blank = blank_chars.contains(static_cast<unsigned char>(value));
        const std::size_t expected = blank ? probe.length - probe.start : probe.place;
        if (stopped != expected)
            return ::testing::AssertionFailure() << kernel.name << ": byte " << value << " at " << probe.place
                                                 << " from " << probe.start << " of " << probe.length
                                                 << ": stopped at " << stopped << ", not " << expected;
    }
    return ::testing::AssertionSuccess();
}

TEST(BlankScan, StopsAtTheFirstNonBlankWhateverItsPlaceAndValue) {
    for (const platform::BlankScanKernel& kernel : usable_kernels()) {
        for (const ScanProbe& probe : scan_probes()) ASSERT_TRUE(stops_at_every_value(kernel, probe));
    }
}

TEST(BlankScan, LooksAtNothingPastItsEnd) {
    const unsigned char bytes[] = {' ', ' ', '\t', 'x'};
    for (const platform::BlankScanKernel& kernel : usable_kernels()) {
        for (std::size_t count = 0; count < 3; ++count) {
            EXPECT_EQ(kernel.scan(bytes, bytes + count), bytes + count) << kernel.name << " " << count;
        }
    }
}

// What the comparator's reading sees: the first line, whether only blanks
// follow, the line it stopped on, and where the stream is then.
struct Seen {
    std::string first;
    bool only_blanks = false;
    std::string stop_line;
    std::string then;

    bool operator==(const Seen&) const = default;
};

std::string show(const Seen& seen) {
    return test_support::escaped(seen.first) + (seen.only_blanks ? " blanks " : " more ") +
           test_support::escaped(seen.stop_line) + " then " + seen.then;
}

Seen read_as_the_comparator_does(TestStream& stream) {
    Seen seen;
    seen.first = bytes_of(stream.read_line());
    seen.only_blanks = stream.only_blanks_left();
    seen.stop_line = bytes_of(stream.read_line());
    seen.then = stream.at_end() ? "end" : std::string(1, static_cast<char>(stream.current()));
    return seen;
}

using ReaderTest = test_support::FolderTest;

// A regular file, read the given way.
Seen seen_file(const std::string& path, ReadWay way) {
    TestStream stream;
    StreamAccess::reader(stream).way = way;
    stream.open(path.c_str(), role_output);
    Seen seen = read_as_the_comparator_does(stream);
    stream.close();
    return seen;
}

// Through a FIFO, fed while it is read; what the reader leaves unread is
// refused to the writer once the stream is closed.
#ifndef _WIN32
Seen seen_through_pipe(const std::string& folder, const std::string& bytes) {
    std::string path = folder + "/pipe";
    EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
    Seen seen;
    {
        test_support::FifoFeeder feeder(path, bytes);
        EXPECT_TRUE(feeder.ready()) << path;
        TestStream stream;
        stream.open(path.c_str(), role_output);
        seen = read_as_the_comparator_does(stream);
        stream.close();
    }
    std::filesystem::remove(path);
    return seen;
}
#endif

TEST_F(ReaderTest, SpanEdgesTable) {
    struct Row {
        const char* name;
        std::string file;
        Seen seen;
    };
    const Seen accepted{"42", true, "", "end"};
    const Row rows[] = {
        {"blanks_over_several_windows", file_with_mixed_blanks(2 * window + block + 7, ""), accepted},
        {"size_a_multiple_of_the_window", file_with_mixed_blanks(2 * window, ""), accepted},
        {"one_byte_past_a_window", file_with_mixed_blanks(window + 1, ""), accepted},
        {"non_blank_last_of_a_window", file_with_mixed_blanks(window - 1, "x\n", window), {"42", false, "x", " "}},
        {"non_blank_first_of_a_window", file_with_mixed_blanks(window, "x"), {"42", false, "x", "end"}},
        {"non_blank_first_of_a_block", file_with_mixed_blanks(block, "x"), {"42", false, "x", "end"}},
        {"nul_first_of_a_window", file_with_mixed_blanks(window, std::string(1, '\0')),
         {"42", false, std::string(1, '\0'), "end"}},
        {"byte_26_last_of_a_window", file_with_mixed_blanks(window - 1, "\x1a" "x"), accepted},
        {"byte_26_first_of_a_window", file_with_mixed_blanks(window, "\x1a" "x"), accepted},
        {"byte_26_first_of_a_block", file_with_mixed_blanks(block, "\x1a" "x"), accepted},
        {"byte_26_hides_windows_of_junk", "42\n\x1a" + std::string(2 * window, 'j'), accepted},
        {"crlf_split_by_a_window_edge", file_with_mixed_blanks(window - 3, "AB\r\nCD"), {"42", false, "AB", "C"}},
        {"crlf_split_by_a_block_edge", file_with_mixed_blanks(block - 3, "AB\r\nCD"), {"42", false, "AB", "C"}},
        {"line_across_a_window_edge", file_with_mixed_blanks(window - 100, std::string(255, 'L') + "\n7"),
         {"42", false, std::string(255, 'L'), "7"}},
    };
    for (const platform::BlankScanKernel& kernel : usable_kernels()) {
        ASSERT_TRUE(platform::force_blank_scan(kernel.name));
        for (const Row& row : rows) {
            std::string path = fixture(row.file);
            Seen mapped = seen_file(path, ReadWay::windows_where_possible);
            EXPECT_EQ(mapped, row.seen) << row.name << " mapped, " << kernel.name << ": " << show(mapped);
            Seen read = seen_file(path, ReadWay::blocks);
            EXPECT_EQ(read, row.seen) << row.name << " read, " << kernel.name << ": " << show(read);
#ifndef _WIN32
            // On Windows a pipe has no second end to open for measuring it.
            Seen piped = seen_through_pipe(folder, row.file);
            EXPECT_EQ(piped, row.seen) << row.name << " piped, " << kernel.name << ": " << show(piped);
#endif
            std::filesystem::remove(path);
        }
    }
}

TEST_F(ReaderTest, TimedTurnsOfBothWaysLoseNoByte) {
    // A large file is mapped and read by turns, in two sets here, with the
    // faster way between them: each switch must go on at the byte where the
    // other way stopped. Numbered lines, each followed by blanks up to a
    // little more than 64 KiB, cross the edges of windows and blocks at ever
    // other places; a byte lost, skipped or seen twice shows in the numbers.
    constexpr std::int64_t size = StreamReader::gap_between_sets + (StreamReader::turns_in_a_set + 1) * window;
    constexpr std::int64_t piece = (64 << 10) + 10;
    std::string file;
    std::string numbers;
    for (std::int64_t line = 0; static_cast<std::int64_t>(file.size()) < size; ++line) {
        std::string number = std::to_string(line);
        number = std::string(9 - number.size(), '0') + number + "\n";
        file += number + blanks(piece - 10);
        numbers += number;
    }
    TestStream stream;
    stream.open(fixture(file).c_str(), role_output);
    std::string seen;
    do {
        seen += bytes_of(stream.read_line()) + "\n";
    } while (!stream.only_blanks_left());
    EXPECT_TRUE(seen == numbers) << seen.size() << " bytes of numbers seen, first difference at "
                                 << std::mismatch(seen.begin(), seen.end(), numbers.begin(), numbers.end()).first -
                                        seen.begin();
    EXPECT_EQ(StreamAccess::reader(stream).trial.sets_done, 2);
    stream.close();
}

// A clock the test steers: each call moves it on by what the way that the
// watched reader is taking costs, so that a turn lasts its way's cost.
const StreamReader* steered_reader = nullptr;
std::int64_t steered_now = 0;
std::int64_t mapped_turn_cost = 0;
std::int64_t read_turn_cost = 0;

std::int64_t steered_clock() {
    steered_now += steered_reader->mapping ? mapped_turn_cost : read_turn_cost;
    return steered_now;
}

TEST_F(ReaderTest, TimedTurnsKeepTheFasterWay) {
    // One set of turns, in a file just large enough for it; the way that
    // was faster in it is kept to the end.
    const std::string path = fixture(file_with_mixed_blanks(StreamReader::trial_file_size, ""));
    struct Row {
        const char* name;
        std::int64_t mapped_cost;
        std::int64_t read_cost;
        bool mapping_kept;
    };
    const Row rows[] = {{"mapping_faster", 1000, 3000, true}, {"reading_faster", 3000, 1000, false}};
    for (const Row& row : rows) {
        TestStream stream;
        StreamAccess::reader(stream).clock = steered_clock;
        steered_reader = &StreamAccess::reader(stream);
        mapped_turn_cost = row.mapped_cost;
        read_turn_cost = row.read_cost;
        stream.open(path.c_str(), role_output);
        EXPECT_EQ("42", bytes_of(stream.read_line())) << row.name;
        EXPECT_TRUE(stream.only_blanks_left()) << row.name;
        EXPECT_EQ(1, StreamAccess::reader(stream).trial.sets_done) << row.name;
        EXPECT_EQ(row.mapping_kept, StreamAccess::reader(stream).mapping) << row.name;
        stream.close();
    }
}

TEST_F(ReaderTest, LineOver255AcrossAWindowEdgeIsTooLong) {
    std::string path = fixture("42\n" + blanks(window - 103) + std::string(256, 'L'));
    TestStream stream;
    stream.open(path.c_str(), role_output);
    stream.read_line();
    EXPECT_FALSE(stream.only_blanks_left());
    EXPECT_EXIT(stream.read_line(), ::testing::ExitedWithCode(2),
                ::testing::Eq(test_support::as_a_death_test_sees(console_line(presentation_error, long_line))));
    stream.close();
}

TEST_F(ReaderTest, FileThatShrinksWhileReadIsAReadError) {
    // The judge's output file cut short while the checker reads it: the bytes
    // that are gone must not pass for blanks, nor for the end, nor kill the
    // process by a signal.
    const std::string console = test_support::as_a_death_test_sees(console_line(checker_error, read_error));
    struct Row {
        ReadWay way;
        std::int64_t cut_to;
    };
    const Row rows[] = {
        {ReadWay::blocks, block / 2},
        {ReadWay::blocks, block},
        {ReadWay::blocks, window + block / 2},
        {ReadWay::blocks, 0},
    // Windows refuses to cut a file under a window (the test below).
#ifndef _WIN32
        {ReadWay::windows_where_possible, window / 2},
        {ReadWay::windows_where_possible, window},
        {ReadWay::windows_where_possible, window + window / 2},
        // Inside a page: the zeros to that page's end are no bytes of the
        // file, and no page after it faults in the last window.
        {ReadWay::windows_where_possible, window / 2 + 1000},
        {ReadWay::windows_where_possible, 3 * window - 10},
        {ReadWay::windows_where_possible, 0},
#endif
    };
    for (const Row& row : rows) {
        std::string path = fixture(file_with_mixed_blanks(3 * window, ""));
        TestStream stream;
        StreamAccess::reader(stream).way = row.way;
        stream.open(path.c_str(), role_output);
        EXPECT_EQ(bytes_of(stream.read_line()), "42");
        ASSERT_EQ(StreamAccess::reader(stream).window.bytes != nullptr, row.way == ReadWay::windows_where_possible);
        std::filesystem::resize_file(path, static_cast<std::uintmax_t>(row.cut_to));
        EXPECT_EXIT(stream.only_blanks_left(), ::testing::ExitedWithCode(5), ::testing::Eq(console))
            << (row.way == ReadWay::blocks ? "read" : "mapped") << ", cut to " << row.cut_to;
        stream.close();
    }
}

TEST_F(ReaderTest, PartlyReadFileThatShrinksIsAReadErrorFromAnyStart) {
    // Standard input may be a file that a judge or a wrapper has read from
    // already: the reader goes on from there, and a cut while it reads is a
    // read error as it is from the file's start.
    const std::string bytes = file_with_mixed_blanks(3 * window, "");
    for (std::int64_t start : {std::int64_t{0}, std::int64_t{1}, window + 5}) {
        std::string path = fixture(bytes);
        platform::OpenedFile opened = platform::open_for_reading(path.c_str());
        ASSERT_EQ(opened.status, platform::OpenStatus::opened);
        ASSERT_TRUE(platform::seek_file(opened.file, start));
        auto reader = std::make_unique<StreamReader>();
#ifdef _WIN32
        // Windows refuses to cut a file under a window.
        reader->way = ReadWay::blocks;
#endif
        start_reading(*reader, opened.file);
        ASSERT_TRUE(fetch_more(*reader)) << "from " << start;
        EXPECT_EQ(reader->bytes[0], static_cast<unsigned char>(bytes[static_cast<std::size_t>(start)]))
            << "from " << start;
        std::filesystem::resize_file(path, static_cast<std::uintmax_t>(2 * window));
        while (fetch_more(*reader)) {
        }
        EXPECT_TRUE(fetch_failed(*reader)) << "from " << start << ": the cut was taken for the end";
        stop_reading(*reader);
    }
}

#ifdef _WIN32
TEST_F(ReaderTest, FileUnderAWindowCannotBeCutShort) {
    // Windows refuses to cut a file while a view of it is mapped, so the
    // bytes of a window cannot go from under the reader.
    std::string path = fixture(file_with_mixed_blanks(3 * window, ""));
    TestStream stream;
    StreamAccess::reader(stream).way = ReadWay::windows_where_possible;
    stream.open(path.c_str(), role_output);
    EXPECT_EQ(bytes_of(stream.read_line()), "42");
    ASSERT_NE(StreamAccess::reader(stream).window.bytes, nullptr);
    std::error_code refused;
    std::filesystem::resize_file(path, window, refused);
    EXPECT_TRUE(refused);
    EXPECT_TRUE(stream.only_blanks_left());
    stream.close();
}
#endif

}  // namespace
