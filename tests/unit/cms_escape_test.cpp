// The escaping of a message to CMS at the edges of UTF-8: what is not UTF-8
// (overlong forms, surrogates, code points past U+10FFFF, a character cut
// short) is escaped byte by byte; every character that is, outside the
// range CMS refuses, goes as it is.
#include <gtest/gtest.h>

#include <string>

#include "runtime/protocols/cms/escape.h"
#include "support/same_bytes.h"

namespace {

struct Row {
    const char* name;
    std::string bytes;
    std::string escaped;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

const Row rows[] = {
    {"printable_ascii_as_it_is", "a Z~", "a Z~"},
    {"line_end_and_tab_escaped", "\r\n\t", "\\x0D\\x0A\\x09"},
    {"u007f_to_u00bf_escaped", "\x7F\xC2\x80\xC2\xBF", "\\x7F\\xC2\\x80\\xC2\\xBF"},
    {"u00c0_and_two_byte_top_kept", "\xC3\x80\xDF\xBF", "\xC3\x80\xDF\xBF"},
    {"overlong_forms_escaped", "\xC1\xBF\xE0\x9F\xBF\xF0\x8F\xBF\xBF",
     "\\xC1\\xBF\\xE0\\x9F\\xBF\\xF0\\x8F\\xBF\\xBF"},
    {"three_byte_edges_kept", "\xE0\xA0\x80\xEF\xBF\xBF\xED\x9F\xBF", "\xE0\xA0\x80\xEF\xBF\xBF\xED\x9F\xBF"},
    {"surrogate_escaped", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
    {"four_byte_edges_kept", "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"},
    {"past_u10ffff_escaped", "\xF4\x90\x80\x80\xF5\x80\x80\x80", "\\xF4\\x90\\x80\\x80\\xF5\\x80\\x80\\x80"},
    {"character_cut_at_the_end_escaped", "a\xE2\x82", "a\\xE2\\x82"},
    {"character_cut_by_ascii_escaped_and_ascii_kept", "\xE2\x82z", "\\xE2\\x82z"},
    {"backslash_escaped_so_escapes_read_back", "\\x41", "\\x5Cx41"},
};

class CmsEscape : public ::testing::TestWithParam<Row> {};

TEST_P(CmsEscape, EscapesWhatCmsRefuses) {
    const Row& row = GetParam();
    unsigned char into[64 * runtime_detail::cms_escape_bytes];
    const std::size_t length = runtime_detail::cms_escaped(reinterpret_cast<const unsigned char*>(row.bytes.data()),
                                                           row.bytes.size(), into);
    EXPECT_PRED_FORMAT2(test_support::same_bytes, row.escaped, std::string(reinterpret_cast<char*>(into), length));
}

INSTANTIATE_TEST_SUITE_P(Table, CmsEscape, ::testing::ValuesIn(rows), [](const auto& info) { return info.param.name; });

}  // namespace
