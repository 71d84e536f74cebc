#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vextora {

// A place in a text: 1-based line, and 1-based column counted in characters
// (UTF-8 sequences), as an editor shows it.
struct TextPlace {
  int line = 1;
  int column = 1;
  bool operator==(const TextPlace&) const = default;
};

// The place of byte offset in text.
TextPlace PlaceOfByte(std::string_view text, std::size_t offset);

// A member or element of a JSON document by its path: "" for the document,
// "conditions[3].span" for the member "span" of the fourth element of the
// member "conditions".
std::string MemberPath(const std::string& parent, std::string_view name);
std::string ElementPath(const std::string& parent, std::size_t index);

// Where things start in a JSON text, read in one pass over it: each value,
// each member's name, and the first syntax error or repeated member name.
class JsonPlaces {
 public:
  explicit JsonPlaces(std::string_view text);

  // Where the text stops being JSON; none when it is JSON.
  const std::optional<TextPlace>& syntaxError() const { return syntaxError_; }
  // The path of the first member whose name its object already has.
  const std::optional<std::string>& repeatedMember() const { return repeatedMember_; }
  // Where its second name starts.
  const std::optional<TextPlace>& repeatedMemberPlace() const { return repeatedMemberPlace_; }

  // Where the value at path starts; none for a path the text does not hold.
  std::optional<TextPlace> ValueAt(const std::string& path) const;
  // Where the name of the member at path starts; the value's place when the
  // path is an element.
  std::optional<TextPlace> NameAt(const std::string& path) const;

 private:
  friend class JsonPlaceRecorder;
  std::optional<TextPlace> syntaxError_;
  std::optional<std::string> repeatedMember_;
  std::optional<TextPlace> repeatedMemberPlace_;
  std::map<std::string, TextPlace, std::less<>> values_;
  std::map<std::string, TextPlace, std::less<>> names_;
};

}  // namespace vextora
