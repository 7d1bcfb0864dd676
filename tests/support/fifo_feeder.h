// The writer of a FIFO that a test's reader opens, in a thread of its own.
// It opens its end before the reader comes (a FIFO that has no writer when it
// is opened reads as empty at once) and writes only once the reader has
// opened the FIFO: a write while the FIFO has no reader fails with EPIPE, and
// the reader would then find the FIFO empty. POSIX systems only.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <thread>

namespace test_support {

class FifoFeeder {
public:
    // Opens the writing end of the existing FIFO `path`. Once a reader opens
    // the FIFO, `before_writing` runs (when given), then `bytes` are written,
    // as many as the reader takes before it closes, and the end is closed.
    FifoFeeder(const std::filesystem::path& path, std::string bytes, std::function<void()> before_writing = {});
    // Stops a writer whose reader never came, and waits for it.
    ~FifoFeeder();
    FifoFeeder(const FifoFeeder&) = delete;
    FifoFeeder& operator=(const FifoFeeder&) = delete;

    // Whether the writing end opened and the reader's open is watched for.
    bool ready() const { return ready_; }

private:
    bool ready_ = false;
    int writer_ = -1;
    int opened_ = -1;  // an inotify descriptor, readable once the FIFO is opened
    int stop_[2] = {-1, -1};
    std::thread thread_;
};

}  // namespace test_support
