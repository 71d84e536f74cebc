/*
 * Declares the options that commands share and turns their text into typed values. The parser
 * writes raw text into each object, a check refuses bad text, and the getters convert it on call,
 * so they belong after parsing. The choice options for digits and format take a name's position in
 * its list as the value, which ties the order of those lists to the values.
 */
#include "cli/command_options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

#include "files/final_slashes.h"

namespace vextora {

namespace {

// The names joined by separator, as the help and the usage errors list them.
std::string JoinedNames(std::span<const std::string_view> names, std::string_view separator) {
  std::string joined;
  for (std::size_t i = 0; i < names.size(); ++i) {
    joined.append(i == 0 ? "" : separator).append(names[i]);
  }
  return joined;
}

// A count bound: an optional sign and decimal digits, nothing else, within int.
std::optional<int> ParseWholeNumber(const std::string& text) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  // from_chars reads a minus but no plus, so a plus is skipped by hand. "+-5" is refused here, or
  // it would be read as -5.
  if (begin != end && *begin == '+' && ++begin != end && *begin == '-') return std::nullopt;
  int value = 0;
  const auto [stop, error] = std::from_chars(begin, end, value);
  // Refuses an empty text or a lone "+", a number outside int, and text left over, as in "12x".
  if (begin == end || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

const CLI::Validator kWholeNumber(
    [](std::string& text) {
      return ParseWholeNumber(text)
                 ? std::string()
                 : "\"" + text + "\" is not a whole number from -2147483648 to 2147483647";
    },
    "");

// The text has already passed kWholeNumber, so an empty result means that the option was not
// given.
std::optional<int> GivenBound(const std::optional<std::string>& text) {
  return text ? ParseWholeNumber(*text) : std::nullopt;
}

}  // namespace

// Returns names.size() when the text is not there; AddChoiceOption relies on that to refuse it.
std::size_t IndexOfName(std::span<const std::string_view> names, std::string_view text) {
  return static_cast<std::size_t>(std::find(names.begin(), names.end(), text) - names.begin());
}

void AddChoiceOption(CLI::App& command, const std::string& option, std::string& value,
                     std::span<const std::string_view> names, const std::string& help) {
  // The span is copied but not the names, so the list must outlive the parsing.
  const CLI::Validator oneOf(
      [names](std::string& text) {
        if (IndexOfName(names, text) < names.size()) return std::string();
        return "\"" + text + "\" is not one of " + JoinedNames(names, ", ");
      },
      "");
  command.add_option(option, value, help)->check(oneOf)->type_name(JoinedNames(names, "|"));
}

void TypeOption::AddTo(CLI::App& command) {
  AddChoiceOption(command, "--type", name_, kTypeNames,
                  "Statistic type: direct (直码, default), four (四定, of five digits), three "
                  "(三定), two (二定)");
}

// The option admits only the names, so one of them stands here.
StatType TypeOption::type() const { return TypeNamed(name_).value(); }

std::string TypeNamesOf(int digits) {
  std::vector<std::string_view> names;
  for (const StatType type : StatTypesOf(digits)) names.push_back(TypeName(type));
  return JoinedNames(names, ", ");
}

namespace {

constexpr std::array<std::string_view, 3> kDigitsNames = {"3", "4", "5"};
// Keeps the list in step with the limits, since digits() adds a name's position to kMinDigits.
static_assert(kDigitsNames.size() == kMaxDigits - kMinDigits + 1);

}  // namespace

std::string_view DigitsWord(int digits) {
  constexpr std::array<std::string_view, 3> kWords = {"three", "four", "five"};
  // at throws when digits is outside the limits instead of reading past the array.
  return kWords.at(static_cast<std::size_t>(digits - kMinDigits));
}

void DigitsOption::AddTo(CLI::App& command) {
  AddChoiceOption(command, "--digits", name_, kDigitsNames,
                  "Digits of a number: 3, 4 (default) or 5");
}

void DigitsOption::AddTo(CLI::App& command, const TypeOption& type,
                         std::function<void(int digits)> alsoCheck) {
  AddTo(command);
  // Only once the whole command is parsed is the length known to what depends on it.
  command.callback([this, &type, alsoCheck = std::move(alsoCheck)] {
    const int length = digits();
    // Runs before the type check, so a command's own message comes first when both are wrong.
    if (alsoCheck) alsoCheck(length);
    if (HasStatType(length, type.type())) return;
    std::string told =
        "\"" + std::string(TypeName(type.type())) + "\" is not one of " + TypeNamesOf(length);
    // The allowed types depend on the length, so the message names it when it is not the default.
    if (length != kDefaultDigits) told += " (the types of --digits " + name_ + ")";
    throw CLI::ValidationError("--type", told);
  });
}

int DigitsOption::digits() const {
  // "3" is at position 0 and gives kMinDigits; "5" gives two more.
  return kMinDigits + static_cast<int>(IndexOfName(kDigitsNames, name_));
}

void CountBoundOptions::AddTo(CLI::App& command, const std::string& fromHelp,
                              const std::string& toHelp) {
  command.add_option("--from", from_, fromHelp)->check(kWholeNumber)->type_name("N");
  command.add_option("--to", to_, toHelp)->check(kWholeNumber)->type_name("N");
}

std::optional<int> CountBoundOptions::lower() const { return GivenBound(from_); }

std::optional<int> CountBoundOptions::upper() const { return GivenBound(to_); }

void OutputFormatOption::AddTo(CLI::App& command) {
  AddChoiceOption(command, "--format", name_, kOutputFormatNames,
                  "Result as text (default) or json");
}

OutputFormat OutputFormatOption::format() const {
  // Holds as long as kOutputFormatNames lists the names in the order of the enum's values.
  return static_cast<OutputFormat>(IndexOfName(kOutputFormatNames, name_));
}

std::string FolderArgument(std::string folder) { return WithoutFinalSlashes(folder); }

}  // namespace vextora
