#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fb {

// The fields of one line of a small hand-written CSV file: a field may be quoted (spaces
// around the quotes allowed), "" is a quote inside; unquoted fields are trimmed. false, with
// the reason in error, for an unclosed quote or text after a closing quote.
bool SplitCsvLine(std::string_view line, std::vector<std::string> &fields, std::string &error);

// The field quoted when it needs to be (a comma, a quote, spaces or tabs at its ends, a leading
// # or byte-order mark).
std::string CsvField(const std::string &text);

// The lines of a text without their CR LF or LF ends; a leading byte-order mark is dropped.
std::vector<std::string_view> TextLines(std::string_view text);

} // namespace fb
