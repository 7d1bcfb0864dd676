// The classic protocol's state: the result file, when the command line
// names one. Only this folder and tests that stand in for its start-up see
// it.
#pragma once

#include "platform/platform.h"
#include "runtime/short_text.h"

// The result file's name as messages show it, its first 255 bytes; empty
// when the report goes to the console.
extern ShortText result_file_name;

namespace runtime_detail {

// The result file that the judge named; when none is, the report goes to
// the console. An empty name is a result file asked for, one that cannot be
// created.
struct ResultFile {
    bool named = false;
    platform::JudgeName name;
};

extern ResultFile result_file;

}  // namespace runtime_detail
