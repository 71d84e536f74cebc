#include "analysis/json_places.h"

#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

namespace vextora {

TextPlace PlaceOfByte(std::string_view text, std::size_t offset) {
  TextPlace place;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++place.line;
      place.column = 1;
    } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      ++place.column;  // a continuation byte is part of the character before it
    }
  }
  return place;
}

std::string MemberPath(const std::string& parent, std::string_view name) {
  return parent.empty() ? std::string(name) : parent + "." + std::string(name);
}

std::string ElementPath(const std::string& parent, std::size_t index) {
  return parent + "[" + std::to_string(index) + "]";
}

namespace {

// A pointer into the text that tells, through consumed, how far the parser
// has read: the parser takes any iterator over bytes but keeps its own
// position to itself.
class CountingIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  CountingIterator(const char* at, const char* begin, std::size_t* consumed)
      : at_(at), begin_(begin), consumed_(consumed) {}
  reference operator*() const { return *at_; }
  CountingIterator& operator++() {
    ++at_;
    *consumed_ = static_cast<std::size_t>(at_ - begin_);
    return *this;
  }
  CountingIterator operator++(int) {
    CountingIterator before = *this;
    ++*this;
    return before;
  }
  bool operator==(const CountingIterator& other) const { return at_ == other.at_; }

 private:
  const char* at_;
  const char* begin_;
  std::size_t* consumed_;
};

bool IsBetweenTokens(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ',' || c == ':';
}

}  // namespace

// Told of each token as the parser reads it. A token's start is the first
// byte after the previous token that is neither white space nor a separator:
// the parser reports a token once it has read it (a number with one byte
// more, which is white space, a separator or a closing bracket).
class JsonPlaceRecorder : public nlohmann::json_sax<nlohmann::json> {
 public:
  JsonPlaceRecorder(std::string_view text, JsonPlaces& places, const std::size_t& consumed)
      : text_(text), places_(places), consumed_(consumed) {}

  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(number_integer_t) override { return Value(); }
  bool number_unsigned(number_unsigned_t) override { return Value(); }
  bool number_float(number_float_t, const string_t&) override { return Value(); }
  bool string(string_t&) override { return Value(); }
  bool binary(binary_t&) override { return Value(); }
  bool start_object(std::size_t) override { return Open(false); }
  bool start_array(std::size_t) override { return Open(true); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool key(string_t& name) override {
    Container& object = open_.back();
    object.member = name;
    const std::string path = MemberPath(object.path, name);
    const TextPlace place = PlaceOfByte(text_, TokenStart());
    places_.names_.emplace(path, place);
    if (!object.names.insert(name).second && !places_.repeatedMember_) {
      places_.repeatedMember_ = path;
      places_.repeatedMemberPlace_ = place;
    }
    return true;
  }

  bool parse_error(std::size_t position, const std::string&,
                   const nlohmann::detail::exception&) override {
    // position counts the bytes read, the one that broke the syntax included.
    places_.syntaxError_ = PlaceOfByte(text_, position > 0 ? position - 1 : 0);
    return false;
  }

 private:
  struct Container {
    bool isArray = false;
    std::string path;
    std::size_t nextIndex = 0;
    std::string member;           // of an object: the name just read
    std::set<std::string> names;  // of an object: every name read
  };

  std::size_t TokenStart() {
    std::size_t start = tokenSearchFrom_;
    while (start < text_.size() && IsBetweenTokens(text_[start])) ++start;
    tokenSearchFrom_ = consumed_;
    return start;
  }

  // The path of the value the parser has just read.
  std::string NextPath() {
    if (open_.empty()) return {};
    Container& parent = open_.back();
    return parent.isArray ? ElementPath(parent.path, parent.nextIndex++)
                          : MemberPath(parent.path, parent.member);
  }

  bool Value() {
    std::string path = NextPath();
    places_.values_.emplace(std::move(path), PlaceOfByte(text_, TokenStart()));
    return true;
  }

  bool Open(bool isArray) {
    std::string path = NextPath();
    places_.values_.emplace(path, PlaceOfByte(text_, TokenStart()));
    open_.push_back({isArray, std::move(path), 0, {}, {}});
    return true;
  }

  bool Close() {
    tokenSearchFrom_ = consumed_;
    open_.pop_back();
    return true;
  }

  std::string_view text_;
  JsonPlaces& places_;
  const std::size_t& consumed_;
  std::size_t tokenSearchFrom_ = 0;
  std::vector<Container> open_;
};

JsonPlaces::JsonPlaces(std::string_view text) {
  std::size_t consumed = 0;
  JsonPlaceRecorder recorder(text, *this, consumed);
  const char* begin = text.data();
  nlohmann::json::sax_parse(CountingIterator(begin, begin, &consumed),
                            CountingIterator(begin + text.size(), begin, &consumed), &recorder);
}

std::optional<TextPlace> JsonPlaces::ValueAt(const std::string& path) const {
  const auto found = values_.find(path);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

std::optional<TextPlace> JsonPlaces::NameAt(const std::string& path) const {
  const auto found = names_.find(path);
  if (found == names_.end()) return ValueAt(path);
  return found->second;
}

}  // namespace vextora
