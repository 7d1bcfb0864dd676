#include "runner/transcript.h"

namespace {

constexpr char mark(Side side) { return side == Side::interactor ? '<' : '>'; }

void add_line(Transcript& transcript, Side side, const std::string& line) {
    if (transcript.text.size() + 2 + line.size() > Transcript::capacity) {
        transcript.cut = true;
        return;
    }
    transcript.text += mark(side);
    transcript.text += line;
    transcript.text += '\n';
}

}  // namespace

void record(Transcript& transcript, Side from, const unsigned char* bytes, std::size_t count) {
    std::string& open = transcript.open_lines[static_cast<int>(from)];
    for (std::size_t i = 0; i < count; ++i) {
        if (bytes[i] != '\n') {
            // A line longer than the record would never fit in it.
            if (open.size() < Transcript::capacity) open += static_cast<char>(bytes[i]);
            continue;
        }
        add_line(transcript, from, open);
        open.clear();
    }
}

// A side's last line without a line feed takes its place as its output
// ends, before what the other side sends after.
void end_side(Transcript& transcript, Side from) {
    std::string& open = transcript.open_lines[static_cast<int>(from)];
    if (!open.empty()) add_line(transcript, from, open);
    open.clear();
}

void close_transcript(Transcript& transcript) {
    for (Side side : {Side::interactor, Side::solution}) end_side(transcript, side);
}
