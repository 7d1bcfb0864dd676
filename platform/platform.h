// The operating system, as the checker sees it, by job: the command line
// (command_line.h), files (files.h) and windows on them (mapping.h), the
// bytes of a text (text_bytes.h), the console and the standard streams
// (console_writes.h), and this process (process.h). The pipes of an
// interactor (pipes.h) and a pair of programs run together
// (program_pair.h) are the platform's too, beside them. Everything is a
// free function over plain values; nothing else in the program includes a
// system header. The headers a jury's program is built on include only the
// parts they need, and only those are installed.
#pragma once

#include "platform/command_line.h"
#include "platform/console_writes.h"
#include "platform/files.h"
#include "platform/mapping.h"
#include "platform/process.h"
#include "platform/text_bytes.h"
