// What a death test sees of the bytes that the dying code wrote to standard
// error: on Windows GoogleTest reads them back in text mode, which turns each
// CR LF into LF.
#pragma once

#include <string>

namespace test_support {

inline std::string as_a_death_test_sees(std::string bytes) {
#ifdef _WIN32
    for (std::size_t at; (at = bytes.find("\r\n")) != std::string::npos;) bytes.erase(at, 1);
#endif
    return bytes;
}

}  // namespace test_support
