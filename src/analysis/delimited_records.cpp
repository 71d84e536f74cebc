#include "analysis/delimited_records.h"

namespace vextora {

DelimitedReader::DelimitedReader(std::string_view text, char delimiter, int firstLine)
    : text_(text), delimiter_(delimiter), line_(firstLine) {}

bool DelimitedReader::Next(DelimitedRecord& record) {
  if (at_ >= text_.size()) return false;
  const std::size_t start = at_;
  record.line = line_;
  record.closed = true;
  std::size_t used = 0;  // fields of this record; the rest keep their storage for later
  const auto nextField = [&]() -> std::string& {
    if (used == record.fields.size()) record.fields.emplace_back();
    std::string& field = record.fields[used++];
    field.clear();
    return field;
  };
  std::string* field = &nextField();
  bool quoted = false;
  std::size_t end = text_.size();  // of the record's text
  while (at_ < text_.size()) {
    const char c = text_[at_++];
    if (quoted) {
      if (c == '"' && at_ < text_.size() && text_[at_] == '"') {
        *field += '"';
        ++at_;
      } else if (c == '"') {
        quoted = false;
      } else {
        if (c == '\n') ++line_;
        *field += c;
      }
    } else if (c == '"' && field->find_first_not_of(' ') == std::string::npos) {
      // Spaces before an opening quote, as some programs write after a comma, are no content.
      field->clear();
      quoted = true;
    } else if (c == delimiter_) {
      field = &nextField();
    } else if (c == '\n') {
      end = at_ - 1;
      ++line_;
      break;
    } else {
      *field += c;
    }
  }
  if (quoted) record.closed = false;
  // A CR before the line end belongs to the line end, in the text and the last field.
  if (end > start && text_[end - 1] == '\r' && (end == text_.size() || text_[end] == '\n')) {
    --end;
    if (!field->empty() && field->back() == '\r') field->pop_back();
  }
  record.fields.resize(used);
  record.text = text_.substr(start, end - start);
  return true;
}

}  // namespace vextora
