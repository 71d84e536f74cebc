#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/json_places.h"
#include "analysis/number_filter.h"
#include "files/file_error.h"

namespace vextora {

// What is wrong with a filter file.
enum class FilterFault {
  Unreadable,       // the file could not be read: readError says why
  Syntax,           // not JSON (or not UTF-8)
  WrongType,        // a value of another kind than expected
  UnknownName,      // a member or condition name that means nothing here
  MissingName,      // a member that must be there is not: name
  RepeatedName,     // an object names a member twice
  NotOneCondition,  // a condition object without exactly one member
  ReversedRange,    // a range [a, b] with a > b
  OutOfRange,       // a number outside allowed
  NotAForm,         // a form that numbers of the filter's length do not have: forms
  NotDigit,         // a digit string holding found
  WrongLength,      // a pattern or list of another length than length
  LowerCaseLetter,  // a pattern letter found in lower case
  NotALetter,       // a pattern character found that is none of its condition's
};

// The kinds of JSON value a filter file holds.
enum class JsonKind { Object, Array, String, Integer, Boolean };

struct FilterFileError {
  FilterFault fault = FilterFault::Syntax;
  std::string path;                      // where, as JsonPlaces paths it; "" for the whole document
  std::optional<TextPlace> place;        // where path starts in the text
  JsonKind expected = JsonKind::Object;  // WrongType
  std::string name;                      // UnknownName, MissingName, RepeatedName
  ValueRange allowed;                    // OutOfRange
  std::size_t length = 0;                // WrongLength
  std::vector<int> forms;                // NotAForm: the forms there are, largest first
  std::string found;                     // NotDigit, LowerCaseLetter, NotALetter: the character
  FileResult readError;                  // Unreadable
};

// A filter read from a file, or what keeps it from being one.
struct FilterRead {
  NumberFilter filter;
  std::optional<FilterFileError> error;
};

// A filter from its JSON text, UTF-8 with or without a byte-order mark:
// {"errors": [a, b], "conditions": [...]}, each condition an object of one
// member named after its kind ("sum": [10, 20], "group": {...}, ...), for
// numbers of `digits` digits (kMinDigits-kMaxDigits): patterns and positions
// have that length, and sums, counts and forms are those such numbers have.
// Any fault is told with its place; the filter is then empty.
FilterRead ParseFilter(std::string_view text, int digits = kDefaultDigits);

// ParseFilter over a file's whole text.
FilterRead ReadFilterFile(const std::string& path, int digits = kDefaultDigits);

// The filter as the JSON ParseFilter reads back, for filter.digits digits, to
// an equal filter, UTF-8, patterns written in ASCII letters, ending in a
// newline.
std::string FilterJson(const NumberFilter& filter);

}  // namespace vextora
