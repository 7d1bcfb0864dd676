#include "runner/transcript.h"

namespace {

constexpr char mark(platform::Side side) { return side == platform::Side::interactor ? '<' : '>'; }

void add_line(Transcript& transcript, platform::Side side, const std::string& line) {
    if (transcript.text.size() + 2 + line.size() > Transcript::capacity) {
        transcript.cut = true;
        return;
    }
    transcript.text += mark(side);
    transcript.text += line;
    transcript.text += '\n';
}

void record(void* context, platform::Side from, const unsigned char* bytes, std::size_t count) {
    Transcript& transcript = *static_cast<Transcript*>(context);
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
void end_side(void* context, platform::Side from) {
    Transcript& transcript = *static_cast<Transcript*>(context);
    std::string& open = transcript.open_lines[static_cast<int>(from)];
    if (!open.empty()) add_line(transcript, from, open);
    open.clear();
}

}  // namespace

platform::RelayWatch transcript_watch(Transcript& transcript) { return {record, end_side, &transcript}; }

void close_transcript(Transcript& transcript) {
    for (platform::Side side : {platform::Side::interactor, platform::Side::solution}) end_side(&transcript, side);
}
