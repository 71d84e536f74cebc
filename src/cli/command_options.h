#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cli/output_format.h"
#include "cli/type_names.h"

namespace CLI {
class App;
}

namespace vextora {

// The position of text among names, or names.size() when it is none of them.
std::size_t IndexOfName(std::span<const std::string_view> names, std::string_view text);

// Declares option, which takes exactly one of names into value; any other
// text is a usage error that lists them.
void AddChoiceOption(CLI::App& command, const std::string& option, std::string& value,
                     std::span<const std::string_view> names, const std::string& help);

// --type: the statistic type, direct unless given.
class TypeOption {
 public:
  void AddTo(CLI::App& command);
  StatType type() const;

 private:
  std::string name_{TypeName(StatType::Direct)};
};

// --digits: the length of the numbers, 3 to 5, four unless given. The types
// of another length are a usage error, told as the parse tells a bad --type;
// so is what alsoCheck, given the length, throws as a CLI::ValidationError.
class DigitsOption {
 public:
  void AddTo(CLI::App& command, const TypeOption& type,
             std::function<void(int digits)> alsoCheck = nullptr);
  // For a command without --type.
  void AddTo(CLI::App& command);
  int digits() const;

 private:
  std::string name_{"4"};
};

// The types of numbers of `digits` characters as --type names them: "direct,
// three, two" for four.
std::string TypeNamesOf(int digits);

// "three", "four" or "five": the length as the command line words it.
std::string_view DigitsWord(int digits);

// --from and --to: the bounds of the occurrence counts listed.
class CountBoundOptions {
 public:
  void AddTo(CLI::App& command, const std::string& fromHelp, const std::string& toHelp);
  // Each bound only when given.
  std::optional<int> lower() const;
  std::optional<int> upper() const;

 private:
  std::optional<std::string> from_;  // as typed: the parse lets only whole numbers through
  std::optional<std::string> to_;
};

// --format of a command whose result is text or JSON, text unless given.
class OutputFormatOption {
 public:
  void AddTo(CLI::App& command);
  OutputFormat format() const;

 private:
  std::string name_{kOutputFormatNames[static_cast<std::size_t>(OutputFormat::Text)]};
};

// The "/" at the end are dropped, so paths come out as folder + "/" + name; the
// root stays "/".
std::string FolderArgument(std::string folder);

}  // namespace vextora
