// checker-runtime-copy <protocol> <program folder>: writes the carried
// runtime of the protocol into the folder, its source
// checker_runtime_<protocol>.cpp and the header runtime/checker_runtime.h,
// so that the jury's source beside them builds with any judge's compile
// line and nothing of ours installed. It overwrites only files that it
// wrote itself (they start with carried_mark), and removes the source it
// wrote for another protocol, which would be built beside this one.
//
// Exit status 0 when the files are written; 1 for a wrong command line, an
// unknown protocol, a missing folder or a file that it did not write (the
// folder left as it was); 2 when a file cannot be written or removed.
#include <cstring>

#include "platform/platform.h"
#include "runtime/texts/pieces.h"
#include "runtime_copy/carried_files.h"
#include "runtime_copy/copy_texts.h"

namespace {

constexpr int exit_copied = 0;
constexpr int exit_refused = 1;
constexpr int exit_failure = 2;

constexpr int protocol_argument = 1;
constexpr int folder_argument = 2;

[[noreturn]] void stop(const ShortText& message, int status) {
    checker_pieces::console_write(checker_pieces::colour_light_grey, message + text_line_feed);
    platform::end_process(status);
}

ShortText shown_name(platform::JudgeName name) { return checker_pieces::judge_name_text(name); }

platform::JudgeName in_folder(const char* leaf) { return platform::JudgeName{folder_argument, leaf}; }

const CarriedProtocol* protocol_named(const char* name) {
    for (int i = 0; i < carried_protocol_count; ++i) {
        if (std::strcmp(carried_protocols[i].name, name) == 0) return &carried_protocols[i];
    }
    return nullptr;
}

ShortText protocol_names() {
    ShortText names = outside_text(carried_protocols[0].name);
    for (int i = 1; i < carried_protocol_count; ++i) names = names + cp866(" ") + outside_text(carried_protocols[i].name);
    return names;
}

enum class Found : unsigned char { absent, carried, foreign };

// Whether `name` is there, and whether this program wrote it: a file that
// cannot be opened or read counts as another's.
Found look_at(platform::JudgeName name) {
    const platform::OpenedFile opened = platform::open_for_reading(name);
    if (opened.status == platform::OpenStatus::missing) return Found::absent;
    if (opened.status != platform::OpenStatus::opened) return Found::foreign;
    unsigned char head[sizeof carried_mark - 1];
    std::int64_t got = 0;
    for (std::int64_t read = 1; got < std::int64_t{sizeof head} && read > 0; got += read > 0 ? read : 0) {
        read = platform::read_block(opened.file, head + got, std::int64_t{sizeof head} - got);
    }
    platform::close_file(opened.file);
    const bool carried = got == std::int64_t{sizeof head} && std::memcmp(head, carried_mark, sizeof head) == 0;
    return carried ? Found::carried : Found::foreign;
}

// Every file the copy would replace is looked at before any is written, so
// that a refusal leaves the folder as it was.
void refuse_foreign_files(const CarriedProtocol& protocol) {
    for (const CarriedFile& file : protocol.files) {
        if (look_at(in_folder(file.leaf)) == Found::foreign) {
            stop(text_copy_not_carried + shown_name(in_folder(file.leaf)), exit_refused);
        }
    }
}

void write_files(const CarriedProtocol& protocol) {
    if (!platform::make_directory(in_folder("runtime"))) stop(text_cannot_write_file + shown_name(in_folder("runtime")), exit_failure);
    for (const CarriedFile& file : protocol.files) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(file.bytes);
        if (!platform::write_report(in_folder(file.leaf), bytes, file.size, platform::Links::followed)) {
            stop(text_cannot_write_file + shown_name(in_folder(file.leaf)), exit_failure);
        }
    }
}

// The sources this program wrote for the other protocols: left beside the
// new one, both would be built.
void remove_other_sources(const CarriedProtocol& protocol) {
    for (int i = 0; i < carried_protocol_count; ++i) {
        const CarriedFile& source = carried_protocols[i].files[0];
        if (&carried_protocols[i] == &protocol || look_at(in_folder(source.leaf)) != Found::carried) continue;
        if (!platform::remove_file(in_folder(source.leaf))) stop(text_copy_cannot_remove + shown_name(in_folder(source.leaf)), exit_failure);
    }
}

}  // namespace

int main(int argc, char** argv) {
    platform::keep_command_line(argc, argv);
    // The copy takes no flags of a judge's: the environment alone chooses.
    const ShortText language_fault = checker_pieces::choose_language(JudgeFlags{});
    if (language_fault.length > 0) stop(language_fault, exit_refused);
    if (platform::argument_count() != folder_argument) {
        stop(text_program_usage + text_line_feed + checker_pieces::program_name_text() + text_copy_usage_parameters,
             exit_refused);
    }
    const CarriedProtocol* protocol = protocol_named(platform::argument(protocol_argument));
    if (protocol == nullptr) {
        stop(text_copy_unknown_protocol + shown_name(platform::JudgeName{protocol_argument}) + text_line_feed +
                 text_copy_protocols + protocol_names(),
             exit_refused);
    }
    if (!platform::is_directory(platform::JudgeName{folder_argument})) {
        stop(text_copy_no_folder + shown_name(platform::JudgeName{folder_argument}), exit_refused);
    }
    refuse_foreign_files(*protocol);
    write_files(*protocol);
    remove_other_sources(*protocol);
    platform::end_process(exit_copied);
}
