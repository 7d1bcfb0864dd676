// The reader under a test stream: a file's bytes, a span at a time. A
// regular file larger than a block is seen through windows mapped one after
// the other; anything else (a small file, a pipe, a device, a file the
// system will not map) is read in large blocks into the reader's own buffer,
// and so is every file when the reader is asked for blocks. Both give the
// same bytes (a regular file up to the size it had when reading started);
// neither looks at them, which is the stream's business.
#pragma once

#include <cstdint>

#include "platform/platform.h"

// How a reader gets a file's bytes. A new way is chosen in start_reading,
// which the stream above never sees.
enum class ReadWay : unsigned char {
    windows_where_possible,  // a regular file larger than a block is mapped
    blocks,                  // every file is read in blocks
};

struct StreamReader {
    static constexpr std::int64_t block_size = 1 << 17;
    static constexpr std::int64_t window_size = 1 << 20;
    static_assert(window_size % platform::window_alignment == 0);

    // Kept across start_reading: the owner sets it before the file is opened.
    ReadWay way = ReadWay::windows_where_possible;
    platform::File file;
    // The span fetched last; bytes[position] is the next unread byte.
    const unsigned char* bytes = nullptr;
    std::int64_t position = 0;
    std::int64_t limit = 0;
    // The file's size while it is seen through windows, -1 once it is read.
    std::int64_t mapped_size = -1;
    // Where the next window starts.
    std::int64_t next_offset = 0;
    platform::Window window;
    unsigned char block[block_size];
};

// Sets the reader up over an open file; nothing is fetched yet.
void start_reading(StreamReader& reader, platform::File file);
// Replaces the used-up span with the next one: false at the end of the file,
// and false after a failure, which is left in the platform's status.
bool fetch_more(StreamReader& reader);
// Unmaps the window and closes the file.
void stop_reading(StreamReader& reader);
