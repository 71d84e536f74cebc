/*
 * Turns the JSON text of a number filter into a NumberFilter and back. ParseFilter has JsonPlaces
 * look through the text for syntax errors and repeated names first, and only then parses it and
 * walks the values with FilterReader, which calls itself again for each nested group. The first
 * fault found is thrown with its path and place, and ParseFilter catches it and returns it beside
 * an empty filter. Writing runs the other way, from ListJson through ConditionWriter. Both
 * directions take their names from the same tables and constants, so a changed name changes what
 * is read and what is written together.
 */
#include "analysis/filter_file.h"

#include <algorithm>
#include <array>
#include <climits>
#include <nlohmann/json.hpp>

#include "files/text_file.h"

namespace vextora {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// How far a ranged value goes for numbers of some length.
enum class Reach {
  Sum,         // 0 to 9 per digit
  DigitCount,  // 0 to the number of digits
  Digit,       // 0-9
  Unbounded,   // from 0 up
};

struct RangedName {
  RangedFeature feature;
  std::string_view name;
  Reach reach;
};

// Searched by name when reading and by feature when writing, so the order of the rows is free.
constexpr std::array<RangedName, 6> kRangedNames = {{
    {RangedFeature::Sum, "sum", Reach::Sum},
    {RangedFeature::Span, "span", Reach::Digit},
    {RangedFeature::BigCount, "big_count", Reach::DigitCount},
    {RangedFeature::OddCount, "odd_count", Reach::DigitCount},
    {RangedFeature::PrimeCount, "prime_count", Reach::DigitCount},
    {RangedFeature::FileCount, "files", Reach::Unbounded},
}};

// The limits for each end of a range. For four digits Sum gives 0 to 36 and DigitCount 0 to 4,
// while Digit stays 0 to 9 at any length.
constexpr ValueRange Allowed(Reach reach, int digits) {
  switch (reach) {
    case Reach::Sum:
      return {0, 9 * digits};
    case Reach::DigitCount:
      return {0, digits};
    case Reach::Digit:
      return {0, 9};
    case Reach::Unbounded:
      break;
  }
  return {0, INT_MAX};
}

// Condition uses index 0 for SumTail and 1 for Form, and the writer indexes by the enum's value,
// so the order here must stay the enum's.
constexpr std::array<std::string_view, 2> kListedNames = {"sum_tail", "form"};  // by ListedFeature

// A pattern condition's name and the characters each position may take: the
// ASCII letter (or digit) as stored, and the Chinese word for it.
struct PatternName {
  PatternFeature feature;
  std::string_view name;
  std::array<std::string_view, 3> letters;  // "" past the last
  std::array<std::string_view, 3> words;
};

// The writer picks a row by casting the feature to an index, so the rows must stand in the order
// of PatternFeature. Route has no words: its digits are the only spelling.
constexpr std::array<PatternName, 4> kPatternNames = {{
    {PatternFeature::BigSmall, "big_small", {"B", "S", ""}, {"大", "小", ""}},
    {PatternFeature::OddEven, "odd_even", {"O", "E", ""}, {"单", "双", ""}},
    {PatternFeature::PrimeComposite, "prime_composite", {"P", "C", ""}, {"质", "合", ""}},
    {PatternFeature::Route, "route", {"0", "1", "2"}, {"", "", ""}},
}};

constexpr std::string_view kRouteCountName = "route_count";
constexpr std::string_view kGallName = "gall";
constexpr std::string_view kKillName = "kill";
constexpr std::string_view kPositionName = "position";
constexpr std::string_view kConsecutiveName = "consecutive";
constexpr std::string_view kGroupName = "group";
constexpr std::string_view kErrorsName = "errors";
constexpr std::string_view kConditionsName = "conditions";

// Only a negative count is refused; the upper end is not held against the number of conditions.
constexpr ValueRange kErrorCount{0, INT_MAX};

// How long the UTF-8 character starting with lead is; 1 for a stray byte.
std::size_t CharacterLength(unsigned char lead) {
  // Continuation bytes, 0x80 to 0xBF, fall through every test and count as one character each.
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// Splits text into views of its own bytes, so text must outlive the result. "大小" is six bytes and
// gives two views of three bytes. A character cut off at the end is clamped to the bytes that are
// left.
std::vector<std::string_view> Characters(std::string_view text) {
  std::vector<std::string_view> characters;
  while (!text.empty()) {
    const std::size_t length =
        std::min(CharacterLength(static_cast<unsigned char>(text[0])), text.size());
    characters.push_back(text.substr(0, length));
    text.remove_prefix(length);
  }
  return characters;
}

FilterFileError Fault(FilterFault fault, std::string path) {
  FilterFileError error;
  error.fault = fault;
  error.path = std::move(path);
  return error;
}

// Returns the error with one member set, so that calls can be nested to fill several members in
// one expression, as ParseFilter does for a repeated name.
template <typename Value, typename Given>
FilterFileError With(FilterFileError error, Value FilterFileError::*member, Given&& value) {
  error.*member = std::forward<Given>(value);
  return error;
}

// Thrown within the reader only: the first fault ends the reading.
struct FaultFound {
  FilterFileError error;
};

// Reads a parsed document into a filter, naming the place of the first fault.
class FilterReader {
 public:
  // Keeps a reference to places, which must outlive the reader. The forms are worked out once, as
  // they depend on the digits alone and groups share them.
  FilterReader(const JsonPlaces& places, int digits)
      : places_(places), digits_(digits), forms_(FormsOf(digits)) {}

  // Reads the root and every group alike, members in any order. Without "errors" the filter keeps
  // the default that NumberFilter gives it.
  NumberFilter List(const Json& value, const std::string& path) {
    Expect(value, JsonKind::Object, path);
    NumberFilter filter;
    filter.digits = digits_;
    bool hasConditions = false;
    for (const auto& [name, member] : value.items()) {
      const std::string memberPath = MemberPath(path, name);
      if (name == kErrorsName) {
        filter.errors = Range(member, memberPath, kErrorCount);
      } else if (name == kConditionsName) {
        hasConditions = true;
        Expect(member, JsonKind::Array, memberPath);
        for (std::size_t i = 0; i < member.size(); ++i) {
          filter.conditions.push_back(Condition(member[i], ElementPath(memberPath, i)));
        }
      } else {
        Fail(With(Fault(FilterFault::UnknownName, memberPath), &FilterFileError::name, name));
      }
    }
    // A flag rather than a test for an empty list: "conditions": [] is accepted, and only a
    // missing member is a fault.
    if (!hasConditions) {
      Fail(With(Fault(FilterFault::MissingName, path), &FilterFileError::name,
                std::string(kConditionsName)));
    }
    return filter;
  }

 private:
  FilterCondition Condition(const Json& value, const std::string& path) {
    Expect(value, JsonKind::Object, path);
    // Must come before begin() is read, as an empty object has no first member.
    if (value.size() != 1) Fail(Fault(FilterFault::NotOneCondition, path));
    const std::string& name = value.begin().key();
    const Json& v = value.begin().value();
    const std::string at = MemberPath(path, name);
    for (const RangedName& ranged : kRangedNames) {
      if (name == ranged.name) {
        return RangeCondition{ranged.feature, Range(v, at, Allowed(ranged.reach, digits_))};
      }
    }
    if (name == kListedNames[0]) {
      return ValueSetCondition{ListedFeature::SumTail, Values(v, at, {0, 9}, false)};
    }
    if (name == kListedNames[1])
      return ValueSetCondition{ListedFeature::Form, Values(v, at, {}, true)};
    for (const PatternName& pattern : kPatternNames) {
      if (name == pattern.name) return Patterns(v, at, pattern);
    }
    if (name == kRouteCountName) return RouteCounts(v, at);
    if (name == kGallName) return Gall(v, at);
    if (name == kKillName) return KillCondition{Digits(v, at)};
    if (name == kPositionName) return Positions(v, at);
    if (name == kConsecutiveName) {
      Expect(v, JsonKind::Boolean, at);
      return ConsecutiveCondition{v.get<bool>()};
    }
    // The group is a whole list of its own, read with the same digits, so its patterns and
    // positions have the root's length.
    if (name == kGroupName) return GroupCondition{List(v, at)};
    Fail(With(Fault(FilterFault::UnknownName, at), &FilterFileError::name, name));
  }

  // Both ends are checked against allowed before their order, low first. For the sum of four
  // digits [30, 40] fails at its second element, as 40 is over 36, while [20, 10] passes both
  // checks and fails as reversed. Equal ends are fine.
  ValueRange Range(const Json& value, const std::string& path, ValueRange allowed) {
    ExpectLength(value, 2, path);
    const ValueRange range{Integer(value[0], ElementPath(path, 0), allowed),
                           Integer(value[1], ElementPath(path, 1), allowed)};
    if (range.low > range.high) Fail(Fault(FilterFault::ReversedRange, path));
    return range;
  }

  // Integers within allowed, or forms when forms.
  std::vector<int> Values(const Json& value, const std::string& path, ValueRange allowed,
                          bool forms) {
    Expect(value, JsonKind::Array, path);
    std::vector<int> values;
    for (std::size_t i = 0; i < value.size(); ++i) {
      const std::string at = ElementPath(path, i);
      if (!forms) {
        values.push_back(Integer(value[i], at, allowed));
        continue;
      }
      // The widest int range leaves the judging to the search below, so a number that is no form
      // is told with the list of forms instead of a range. Only a number too large or small for an
      // int is still OutOfRange.
      const int form = Integer(value[i], at, {INT_MIN, INT_MAX});
      if (std::ranges::find(forms_, form) == forms_.end()) {
        Fail(With(Fault(FilterFault::NotAForm, at), &FilterFileError::forms, forms_));
      }
      values.push_back(form);
    }
    return values;
  }

  // Lengths are compared in characters, not bytes: "大小大小" is 12 bytes but fits four digits. Each
  // character is stored as its ASCII letter, so "B小" becomes "BS" and a stored pattern has one
  // byte per digit.
  PatternCondition Patterns(const Json& value, const std::string& path, const PatternName& kind) {
    Expect(value, JsonKind::Array, path);
    PatternCondition condition{kind.feature, {}};
    for (std::size_t i = 0; i < value.size(); ++i) {
      const std::string at = ElementPath(path, i);
      Expect(value[i], JsonKind::String, at);
      const std::vector<std::string_view> characters =
          Characters(value[i].get_ref<const std::string&>());
      if (characters.size() != Length()) {
        Fail(With(Fault(FilterFault::WrongLength, at), &FilterFileError::length, Length()));
      }
      std::string pattern;
      for (const std::string_view c : characters) pattern += Letter(c, kind, at);
      condition.patterns.push_back(std::move(pattern));
    }
    return condition;
  }

  // Gives the stored letter for a letter or its word. The view returned points into the constant
  // table, so it stays valid after the JSON is gone.
  std::string_view Letter(std::string_view c, const PatternName& kind, const std::string& path) {
    for (std::size_t k = 0; k < kind.letters.size() && !kind.letters[k].empty(); ++k) {
      if (c == kind.letters[k] || (!kind.words[k].empty() && c == kind.words[k])) {
        return kind.letters[k];
      }
      // Tells a letter typed in lower case from one that means nothing: 'b' is 98, and 98 - 97 +
      // 65 is 66, which is 'B'. An 's' fails this against 'B' and is caught on the next turn
      // against 'S'.
      if (c.size() == 1 && c[0] >= 'a' && c[0] <= 'z' && c[0] - 'a' + 'A' == kind.letters[k][0]) {
        Fail(With(Fault(FilterFault::LowerCaseLetter, path), &FilterFileError::found,
                  std::string(c)));
      }
    }
    Fail(With(Fault(FilterFault::NotALetter, path), &FilterFileError::found, std::string(c)));
  }

  // One range for each of the three routes, by index. Each is checked alone against 0 to the
  // number of digits, not against the other two.
  RouteCountCondition RouteCounts(const Json& value, const std::string& path) {
    ExpectLength(value, 3, path);
    RouteCountCondition condition;
    for (std::size_t r = 0; r < 3; ++r) {
      condition.ranges[r] = Range(value[r], ElementPath(path, r), DigitCount());
    }
    return condition;
  }

  // The optionals tell a member that is absent from one that is given but empty: "digits": ""
  // counts as given. When both are absent, "digits" is the one reported.
  GallCondition Gall(const Json& value, const std::string& path) {
    Expect(value, JsonKind::Object, path);
    std::optional<std::string> digits;
    std::optional<ValueRange> count;
    for (const auto& [name, member] : value.items()) {
      const std::string at = MemberPath(path, name);
      if (name == "digits") {
        digits = Digits(member, at);
      } else if (name == "count") {
        count = Range(member, at, DigitCount());
      } else {
        Fail(With(Fault(FilterFault::UnknownName, at), &FilterFileError::name, name));
      }
    }
    if (!digits)
      Fail(With(Fault(FilterFault::MissingName, path), &FilterFileError::name, "digits"));
    if (!count) Fail(With(Fault(FilterFault::MissingName, path), &FilterFileError::name, "count"));
    return {*digits, *count};
  }

  // The length check comes first, so every index below it exists in value. Entries of
  // condition.digits past the filter's length keep their default.
  PositionCondition Positions(const Json& value, const std::string& path) {
    ExpectLength(value, Length(), path);
    PositionCondition condition;
    for (std::size_t i = 0; i < Length(); ++i)
      condition.digits[i] = Digits(value[i], ElementPath(path, i));
    return condition;
  }

  // Goes by characters so that found holds a whole one, such as "大", and not a single byte of it.
  // Order and repeated digits are kept, and an empty string is accepted.
  std::string Digits(const Json& value, const std::string& path) {
    Expect(value, JsonKind::String, path);
    const std::string& digits = value.get_ref<const std::string&>();
    for (const std::string_view c : Characters(digits)) {
      if (c.size() != 1 || c[0] < '0' || c[0] > '9') {
        Fail(With(Fault(FilterFault::NotDigit, path), &FilterFileError::found, std::string(c)));
      }
    }
    return digits;
  }

  int Integer(const Json& value, const std::string& path, ValueRange allowed) {
    Expect(value, JsonKind::Integer, path);
    // The parser stores numbers without a minus sign as unsigned and the others as signed, so each
    // kind can pass only one end of int and needs only that test. 3000000000 fails the first, and
    // the conversion below is then not made.
    const bool fits = value.is_number_unsigned() ? value.get<std::uint64_t>() <= INT_MAX
                                                 : value.get<std::int64_t>() >= INT_MIN;
    const long long number = fits ? value.get<long long>() : 0;
    if (!fits || !allowed.Contains(number)) {
      Fail(With(Fault(FilterFault::OutOfRange, path), &FilterFileError::allowed, allowed));
    }
    return static_cast<int>(number);
  }

  // The kind is checked first because size() also answers for other values: a string has size 1
  // and an object the number of its members.
  void ExpectLength(const Json& value, std::size_t length, const std::string& path) {
    Expect(value, JsonKind::Array, path);
    if (value.size() != length) {
      Fail(With(Fault(FilterFault::WrongLength, path), &FilterFileError::length, length));
    }
  }

  // Integer takes signed and unsigned numbers but not 2.0, which the parser stores as floating
  // point. Boolean is what remains after the four tests, so a new JsonKind needs its own branch.
  void Expect(const Json& value, JsonKind kind, const std::string& path) {
    const bool is = kind == JsonKind::Object    ? value.is_object()
                    : kind == JsonKind::Array   ? value.is_array()
                    : kind == JsonKind::String  ? value.is_string()
                    : kind == JsonKind::Integer ? value.is_number_integer()
                                                : value.is_boolean();
    if (!is) Fail(With(Fault(FilterFault::WrongType, path), &FilterFileError::expected, kind));
  }

  // Looks up the place from the error's path just before throwing: the name itself for an unknown
  // name, otherwise the value. For a missing name the path is that of the object lacking it. Being
  // noreturn lets Condition and Letter end in this call without a return.
  [[noreturn]] void Fail(FilterFileError error) {
    const bool atName = error.fault == FilterFault::UnknownName;
    error.place = atName ? places_.NameAt(error.path) : places_.ValueAt(error.path);
    throw FaultFound{std::move(error)};
  }

  std::size_t Length() const { return static_cast<std::size_t>(digits_); }
  ValueRange DigitCount() const { return Allowed(Reach::DigitCount, digits_); }

  const JsonPlaces& places_;
  int digits_;
  std::vector<int> forms_;
};

Json RangeJson(ValueRange range) { return Json::array({range.low, range.high}); }

// Declared ahead because ListJson and ConditionJson call each other through groups.
Json ConditionJson(const FilterCondition& condition, int digits);

// digits: the root's, which every group takes.
Json ListJson(const NumberFilter& filter, int digits) {
  Json conditions = Json::array();
  for (const FilterCondition& c : filter.conditions) conditions.push_back(ConditionJson(c, digits));
  return Json::object({{kErrorsName, RangeJson(filter.errors)}, {kConditionsName, conditions}});
}

// Builds the one-member object that FilterReader::Condition expects.
Json Member(std::string_view name, Json value) {
  Json object = Json::object();
  object[std::string(name)] = std::move(value);
  return object;
}

// std::visit needs a call for every kind of condition, so a kind added to FilterCondition needs
// one here, and a matching branch in FilterReader::Condition to be read back.
struct ConditionWriter {
  int digits;

  Json operator()(const RangeCondition& c) const {
    for (const RangedName& ranged : kRangedNames) {
      if (ranged.feature == c.feature) return Member(ranged.name, RangeJson(c.range));
    }
    // Reached only for a feature that has no row in kRangedNames.
    return Json();
  }
  Json operator()(const ValueSetCondition& c) const {
    return Member(kListedNames[static_cast<std::size_t>(c.feature)], c.values);
  }
  Json operator()(const PatternCondition& c) const {
    return Member(kPatternNames[static_cast<std::size_t>(c.feature)].name, c.patterns);
  }
  Json operator()(const RouteCountCondition& c) const {
    Json ranges = Json::array();
    for (const ValueRange& range : c.ranges) ranges.push_back(RangeJson(range));
    return Member(kRouteCountName, ranges);
  }
  Json operator()(const GallCondition& c) const {
    return Member(kGallName, Json::object({{"digits", c.digits}, {"count", RangeJson(c.count)}}));
  }
  Json operator()(const KillCondition& c) const { return Member(kKillName, c.digits); }
  Json operator()(const PositionCondition& c) const {
    // Writes just the positions in use, since Positions accepts no other length than the number of
    // digits.
    return Member(kPositionName,
                  std::vector<std::string>(c.digits.begin(), c.digits.begin() + digits));
  }
  Json operator()(const ConsecutiveCondition& c) const {
    return Member(kConsecutiveName, c.wanted);
  }
  Json operator()(const GroupCondition& c) const {
    // Passes on the root's digits and does not look at c.filter.digits, so positions inside a
    // group are cut to the same length.
    return Member(kGroupName, ListJson(c.filter, digits));
  }
};

Json ConditionJson(const FilterCondition& condition, int digits) {
  return std::visit(ConditionWriter{digits}, condition);
}

}  // namespace

FilterRead ParseFilter(std::string_view text, int digits) {
  // Removed before anything else reads the text, so JsonPlaces and the parser see the same
  // characters.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  const JsonPlaces places(text);
  // Has to be settled before Json::parse, which reports bad text with an exception of its own,
  // while the handler below takes only FaultFound.
  if (places.syntaxError()) {
    return {{},
            With(Fault(FilterFault::Syntax, ""), &FilterFileError::place, places.syntaxError())};
  }
  // Checked on the text, because a parsed object holds one value per name and no longer shows the
  // repetition.
  if (places.repeatedMember()) {
    const std::string& path = *places.repeatedMember();
    // The name is what follows the last dot of the path. Without a dot find_last_of gives npos,
    // and adding 1 wraps to 0, so the whole path is the name.
    return {{},
            With(With(Fault(FilterFault::RepeatedName, path), &FilterFileError::place,
                      places.repeatedMemberPlace()),
                 &FilterFileError::name, path.substr(path.find_last_of('.') + 1))};
  }
  try {
    // The parsed document lives until this statement ends, which is long enough for the reader's
    // views into its strings; the filter holds its own copies.
    return {FilterReader(places, digits).List(Json::parse(text), ""), std::nullopt};
  } catch (const FaultFound& found) {
    return {{}, found.error};
  }
}

FilterRead ReadFilterFile(const std::string& path, int digits) {
  const TextRead read = ReadTextFile(path, TextEnd::FileEnd);
  if (read.error)
    return {{}, With(Fault(FilterFault::Unreadable, ""), &FilterFileError::readError, read.error)};
  return ParseFilter(read.text, digits);
}

// The number of digits is not in the JSON, so whoever reads it back must pass the same digits to
// ParseFilter.
std::string FilterJson(const NumberFilter& filter) {
  return ListJson(filter, filter.digits).dump(2) + "\n";
}

}  // namespace vextora
