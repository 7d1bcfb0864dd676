// The checker's table (checker_table.h): the result file, written whole or
// not at all, whatever the judge's signals and the file's kind.
#include "checker_table.h"

namespace checker_table {

std::vector<Case> rows_of_the_result_file() {
    return {
        // The result file.
        {.name = "wrong_answer_with_result_file",
         .output = file("12\n"),
         .answer = file("13\n"),
         .arguments = four_files,
         .result = result_file(1, wrong_answer, "12" + instead + "13")},
        {.name = "accepted_with_result_file",
         .output = file("  0042\r\n"),
         .answer = file("42"),
         .arguments = four_files,
         .result = result_file(0, accepted, "")},
        {.name = "extra_output_with_result_file",
         .output = file("7\n8\n"),
         .answer = file("7\n"),
         .arguments = four_files,
         .result = result_file(2, presentation_error, extra_output)},
        {.name = "existing_longer_result_file_replaced",
         .output = file("7\n"),
         .answer = file("7\n"),
         .others = {{result_name, file(std::string(1000, 'x'))}},
         .arguments = four_files,
         .result = result_file(0, accepted, "")},
        // A result file that is a test file read through windows is written
        // over whole: the windows are gone before it is written.
        {.name = "result_file_that_is_an_output_of_3_mib",
         .output = file("7\n" + std::string(3 << 20, ' ')),
         .answer = file("7\n"),
         .arguments = {input_name, output_name, answer_name, output_name},
         .result = result_file(0, accepted, ""),
         .result_path = output_name},
        // A judge's signal while the result file is cut to its length waits
        // for the close: the file never keeps an older report's tail.
        {.name = "signal_between_result_write_and_cut",
         .only_on = System::posix,
         .output = file("7\n"),
         .answer = file("7\n"),
         .others = {{result_name, file(std::string(1000, 'x'))}},
         .arguments = four_files,
         .result = result_file(0, accepted, ""),
         .start = Start::signal_at_write,
         .killed_by = SIGTERM},
        {.name = "checker_error_leaves_result_file_alone",
         .output = file("5\n"),
         .answer = file(std::string(255, 'x') + "5\n"),
         .others = {{result_name, file("old\r\n")}},
         .arguments = four_files,
         .status = 5,
         .console = console_line(checker_error, named(long_line, answer_name)),
         .result = "old\r\n"},
        {.name = "result_file_on_full_device",
         .only_on = System::posix,
         .output = file("12\n"),
         .answer = file("13\n"),
         .arguments = {input_name, output_name, answer_name, "/dev/full"},
         .status = 5,
         .console = console_line(checker_error, cannot_create + "/dev/full")},
        {.name = "result_file_in_missing_folder",
         .output = file("7\n"),
         .answer = file("7\n"),
         .arguments = {input_name, output_name, answer_name, "missing/" + result_name},
         .status = 5,
         .console = console_line(checker_error, cannot_create + "missing/" + result_name)},
        {.name = "result_file_is_a_directory",
         .output = file("7\n"),
         .answer = file("7\n"),
         .others = {{"report", directory}},
         .arguments = {input_name, output_name, answer_name, "report"},
         .status = 5,
         .console = console_line(checker_error, cannot_create + "report")},

        // The report file asked for, and written whole or not at all.
        // Four arguments ask for a result file, even one of an empty name,
        // which no file has.
        {.name = "empty_result_file_name_cannot_be_created",
         .output = file("12\n"),
         .answer = file("13\n"),
         .arguments = {input_name, output_name, answer_name, ""},
         .status = 5,
         .console = console_line(checker_error, cannot_create)},
        // Each signal a judge stops a process with waits for the close: one
        // sent after the cut to the new length or after the write leaves the
        // new report whole, never the old one's bytes.
        signal_between_cut_and_write("sigint", SIGINT),
        signal_between_cut_and_write("sighup", SIGHUP),
        signal_between_cut_and_write("sigquit", SIGQUIT),
        signal_between_cut_and_write("sigalrm", SIGALRM),
        signal_between_cut_and_write("sigusr1", SIGUSR1),
        signal_between_cut_and_write("sigusr2", SIGUSR2),
        // A result file that is a link is written through it, as any name is.
        {.name = "result_file_link_written_through",
         .only_on = System::posix,
         .output = file("7\n"),
         .answer = file("7\n"),
         .others = {{"report", symlink_to(result_name)}, {result_name, file("old\r\n")}},
         .arguments = {input_name, output_name, answer_name, "report"},
         .result = result_file(0, accepted, "")},
    };
}

}  // namespace checker_table
