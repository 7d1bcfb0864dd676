// The programs of a pair on POSIX systems, one at a time: started on two
// pipe ends in a process group of their own, told of by the handlers' pipe
// as they end, collected, and stopped with everything they started. Only
// the pair's relay (program_pair.cpp) includes it.
#pragma once

#include <csignal>
#include <sys/types.h>

#include "platform/program_pair.h"

namespace platform::programs {

// The handlers' pipe: SIGCHLD writes the pid that its information names,
// and a signal that asks this process to stop writes 0 (set_handlers).
extern int wake_reader;
extern volatile sig_atomic_t stop_requested;
// Sets the handlers and their pipe; false when the system refuses.
bool set_handlers();

// Closes the descriptor if it is open, and marks it closed.
void close_end(int& fd);
// read(), again while a signal interrupts it.
ssize_t read_retrying(int fd, void* into, std::size_t count);

// Starts `command` with `input` and `output` as its standard input and
// output, and closes them here; -1 when it cannot start.
pid_t start(Command command, int& input, int& output);

// Whether the program is on its way out (see programs.cpp).
bool exiting(pid_t pid);

// One program of the pair and what became of it.
struct Party {
    pid_t pid = -1;
    bool ended = false;    // collected
    bool stopped = false;  // killed at the limit or on a stop request
    int status = 0;
    // For the order of ends: its output came to its end as it was exiting.
    bool output_ended_exiting = false;
    bool done = false;  // ended for the pair, and told of
    int exit_told = 0;  // the place of its SIGCHLD among the two; 0: none yet
};

// Kills the program's group, and the program itself if it was not collected.
void stop_group(const Party& party);
// Collects a program that has ended; true when it has.
bool collect(Party& party);
// Collects the program, waiting for its end.
void collect_for_sure(Party& party);
// How the program ended.
ProcessEnd end_of(const Party& party);

}  // namespace platform::programs
