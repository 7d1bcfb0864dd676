// A byte 26 amid a file is a byte of it; only one that closes the file ends
// it. The classic checker's judges alone still close files by a 26 that ends
// them wherever it stands. The solution's output in an interaction is read
// without looking ahead, where no 26 could be told to be its last, and the
// validators of test data refuse a 26 wherever it stands, the last byte
// too, as strict reading says.
#include "runtime/protocols/protocol.h"

const bool runtime_detail::byte_26_ends_files = false;
