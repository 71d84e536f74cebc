#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vextora {

// One record of a delimited table (RFC 4180): its fields with the quoting
// undone, and where it stood in the text.
struct DelimitedRecord {
  std::vector<std::string> fields;
  std::string_view text;  // the record's bytes, without its line end
  int line = 0;           // the line it starts on, from 1
  bool closed = true;     // false: a quoted field was still open at the text's end
};

// Reads text as records of fields separated by delimiter: a field in double
// quotes may hold the delimiter, line ends and "" for a quote; spaces before
// the opening quote are dropped; a quote inside an unquoted field, or after a
// closing quote, is taken as it stands. Lines end with LF or CR LF.
class DelimitedReader {
 public:
  DelimitedReader(std::string_view text, char delimiter, int firstLine = 1);

  // Fills record with the next record (reusing its fields' storage); false at
  // the text's end.
  bool Next(DelimitedRecord& record);

 private:
  std::string_view text_;
  std::size_t at_ = 0;
  char delimiter_;
  int line_;
};

}  // namespace vextora
