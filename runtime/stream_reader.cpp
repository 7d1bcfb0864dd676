#include "runtime/stream_reader.h"

void start_reading(StreamReader& reader, platform::File file) {
    reader.file = file;
    reader.bytes = nullptr;
    reader.position = 0;
    reader.limit = 0;
    // A file that fits in one block is read with one call, which costs less
    // than mapping a window over it.
    std::int64_t size = reader.way == ReadWay::blocks ? -1 : platform::mappable_size(file);
    reader.mapped_size = size > StreamReader::block_size ? size : -1;
    reader.next_offset = 0;
    reader.window = platform::Window{};
}

namespace {

// Moves the window on to the next part of the file. One window at a time
// keeps the memory a run needs the same for a kilobyte and for a gigabyte.
bool map_next_window(StreamReader& reader) {
    std::int64_t length = reader.mapped_size - reader.next_offset;
    if (length > StreamReader::window_size) length = StreamReader::window_size;
    reader.window = platform::map_window(reader.file, reader.next_offset, length);
    if (reader.window.bytes == nullptr) return false;
    reader.bytes = reader.window.bytes;
    reader.position = 0;
    reader.limit = length;
    reader.next_offset += length;
    return true;
}

bool read_next_block(StreamReader& reader) {
    std::int64_t got = platform::read_block(reader.file, reader.block, StreamReader::block_size);
    reader.bytes = reader.block;
    reader.position = 0;
    reader.limit = got > 0 ? got : 0;
    return got > 0;
}

}  // namespace

bool fetch_more(StreamReader& reader) {
    platform::unmap_window(reader.window);
    reader.window = platform::Window{};
    if (reader.mapped_size >= 0) {
        if (reader.next_offset >= reader.mapped_size) return false;
        if (map_next_window(reader)) return true;
        // The system refused the window: the rest of the file is read, from
        // where the window would have started.
        reader.mapped_size = -1;
        if (!platform::seek_file(reader.file, reader.next_offset)) return false;
    }
    return read_next_block(reader);
}

void stop_reading(StreamReader& reader) {
    platform::unmap_window(reader.window);
    reader.window = platform::Window{};
    platform::close_file(reader.file);
}
