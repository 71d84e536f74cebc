/*
 * Checks how JSON text becomes a NumberFilter, how a filter is written back as JSON, and what is
 * reported when the text is at fault. Good input is compared with filters built in code and sent
 * through ParseFilter, FilterJson and ParseFilter again, which must end in an equal filter. Bad
 * input is held in tables, a row for each fault, giving the kind of fault, the path to the faulty
 * value and, for four-digit numbers, its line and column. The same conditions are also read for
 * three and five digits, where the bounds and the lengths asked for change.
 */
#include "analysis/filter_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scratch_folder.h"

namespace vextora {
namespace {

using testing::ScratchFolder;

// Every kind of condition, a group among them.
const std::string kEveryKind = R"({"errors": [0, 1],
 "conditions": [
   {"sum": [10, 20]}, {"sum_tail": [0, 3, 7]}, {"span": [3, 7]},
   {"big_count": [1, 3]}, {"odd_count": [1, 3]}, {"prime_count": [0, 2]},
   {"big_small": ["BSBB", "SSBB"]}, {"odd_even": ["OEOE"]}, {"prime_composite": ["PPCC"]},
   {"route": ["0120"]}, {"route_count": [[1, 2], [0, 4], [0, 4]]},
   {"form": [24, 12]},
   {"gall": {"digits": "158", "count": [1, 2]}}, {"kill": "09"},
   {"position": ["0123", "4567", "", "89"]},
   {"consecutive": true},
   {"files": [3, 100]},
   {"group": {"errors": [0, 1], "conditions": [{"span": [0, 0]}, {"consecutive": false}]}}
 ]})";

// No length is passed here, so the text is read for four-digit numbers. One sample of each kind is
// compared in full or in part; the comparison after writing and reading again covers those not
// looked at one by one.
TEST(FilterFile, ReadsEveryKindOfConditionAndWritesItBackAlike) {
  const FilterRead read = ParseFilter(kEveryKind);
  ASSERT_FALSE(read.error.has_value());
  const NumberFilter& filter = read.filter;
  EXPECT_EQ(filter.errors, (ValueRange{0, 1}));
  // The conditions keep the order of the text, so the indexes below follow kEveryKind. A group
  // counts as one condition, whatever it holds.
  ASSERT_EQ(filter.conditions.size(), 18u);
  EXPECT_EQ(filter.conditions[0], FilterCondition(RangeCondition{RangedFeature::Sum, {10, 20}}));
  EXPECT_EQ(filter.conditions[6],
            FilterCondition(PatternCondition{PatternFeature::BigSmall, {"BSBB", "SSBB"}}));
  EXPECT_EQ(filter.conditions[12], FilterCondition(GallCondition{"158", {1, 2}}));
  EXPECT_EQ(filter.conditions[14], FilterCondition(PositionCondition{{"0123", "4567", "", "89"}}));
  // A `files` condition has the same type as `sum`; only the feature inside it tells them apart.
  EXPECT_EQ(filter.conditions[16],
            FilterCondition(RangeCondition{RangedFeature::FileCount, {3, 100}}));
  // get_if gives null when the condition is of another kind, so the assertion has to come before
  // the pointer is used.
  const auto* group = std::get_if<GroupCondition>(&filter.conditions[17]);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->filter.conditions[1], FilterCondition(ConsecutiveCondition{false}));

  // Comparing filters rather than texts leaves the writer free in its spacing and in how it spells
  // the letters.
  const FilterRead again = ParseFilter(FilterJson(filter));
  ASSERT_FALSE(again.error.has_value()) << FilterJson(filter);
  EXPECT_EQ(again.filter, filter);
}

// A filter is read for numbers of some length: patterns and positions of that
// length, sums, counts and forms that such numbers have; a four-digit filter
// read for another length fails where it does not fit.
TEST(FilterFile, ReadsAFilterForTheLengthOfItsNumbers) {
  // The bounds sit at the edge of what three digits allow: a sum of 27 is 9 + 9 + 9, and odd_count
  // goes up to 3. The nested group gives no length of its own and must be read for three digits as
  // well.
  const std::string three = R"({"conditions": [
    {"sum": [0, 27]}, {"big_small": ["BS大"]}, {"route": ["012"]},
    {"route_count": [[0, 3], [0, 3], [1, 3]]}, {"form": [6, 3, 1]},
    {"gall": {"digits": "12", "count": [0, 3]}}, {"position": ["1", "", "9"]},
    {"group": {"conditions": [{"odd_count": [3, 3]}, {"position": ["", "2", ""]}]}}]})";
  const FilterRead read = ParseFilter(three, 3);
  ASSERT_FALSE(read.error.has_value()) << read.error->path;
  EXPECT_EQ(read.filter.digits, 3);
  // The pattern was written "BS大"; Chinese letters are stored as their Latin ones, so 大 becomes B.
  EXPECT_EQ(read.filter.conditions[1],
            FilterCondition(PatternCondition{PatternFeature::BigSmall, {"BSB"}}));
  EXPECT_EQ(read.filter.conditions[6], FilterCondition(PositionCondition{{"1", "", "9"}}));
  // Read back for three digits: positions past the length are not written.
  const FilterRead again = ParseFilter(FilterJson(read.filter), 3);
  ASSERT_FALSE(again.error.has_value()) << FilterJson(read.filter);
  EXPECT_EQ(again.filter, read.filter);
  // Five digits reach a sum of 45, the highest allowed, and take five positions and five-letter
  // patterns. The same text would fail at the default length of four.
  EXPECT_FALSE(ParseFilter(R"({"conditions": [{"sum": [45, 45]}, {"form": [120, 30, 5]},
      {"position": ["", "", "", "", "7"]}, {"odd_even": ["OEOEO"]}]})",
                           5)
                   .error.has_value());

  // Each row sets only the detail that belongs to its fault: the length for WrongLength, the range
  // for OutOfRange, the list of forms for NotAForm. The others stay at zero or empty, and the loop
  // checks that too, so a detail filled in for the wrong fault fails the test.
  const struct {
    const char* what;
    int digits;
    std::string condition;
    FilterFault fault;
    std::string path;  // after "conditions[0]."
    // The length the parser wanted, not the one it found: four positions read for three digits
    // give 3.
    std::size_t length;
    // Both ends of the permitted range, although the path names just the end that broke it: [0,
    // 28] for three digits fails at sum[1] with 0 to 27.
    ValueRange allowed;
    std::vector<int> forms;
  } cases[] = {
      {"four positions for three",
       3,
       R"({"position": ["1", "2", "", ""]})",
       FilterFault::WrongLength,
       "position",
       3,
       {},
       {}},
      {"four positions for five",
       5,
       R"({"position": ["1", "2", "", ""]})",
       FilterFault::WrongLength,
       "position",
       5,
       {},
       {}},
      {"a four-letter pattern for three",
       3,
       R"({"big_small": ["BSBS"]})",
       FilterFault::WrongLength,
       "big_small[0]",
       3,
       {},
       {}},
      {"a four-digit route for five",
       5,
       R"({"route": ["0120"]})",
       FilterFault::WrongLength,
       "route[0]",
       5,
       {},
       {}},
      {"sum past 27", 3, R"({"sum": [0, 28]})", FilterFault::OutOfRange, "sum[1]", 0, {0, 27}, {}},
      {"sum past 45", 5, R"({"sum": [0, 46]})", FilterFault::OutOfRange, "sum[1]", 0, {0, 45}, {}},
      {"four odd of three",
       3,
       R"({"odd_count": [0, 4]})",
       FilterFault::OutOfRange,
       "odd_count[1]",
       0,
       {0, 3},
       {}},
      {"route_count past three",
       3,
       R"({"route_count": [[0, 4], [0, 3], [0, 3]]})",
       FilterFault::OutOfRange,
       "route_count[0][1]",
       0,
       {0, 3},
       {}},
      {"gall of six digits of five",
       5,
       R"({"gall": {"digits": "1", "count": [0, 6]}})",
       FilterFault::OutOfRange,
       "gall.count[1]",
       0,
       {0, 5},
       {}},
      {"form 24 of three",
       3,
       R"({"form": [6, 24]})",
       FilterFault::NotAForm,
       "form[1]",
       0,
       {},
       {6, 3, 1}},
      {"form 24 of five",
       5,
       R"({"form": [24]})",
       FilterFault::NotAForm,
       "form[0]",
       0,
       {},
       {120, 60, 30, 20, 10, 5, 1}},
      {"deep in a group",
       5,
       R"({"group": {"conditions": [{"position": ["1"]}]}})",
       FilterFault::WrongLength,
       "group.conditions[0].position",
       5,
       {},
       {}},
  };
  for (const auto& c : cases) {
    // Adds the row's name to failures inside this pass of the loop, since the line number is the
    // same for all rows.
    SCOPED_TRACE(c.what);
    // The condition is wrapped as the sole member of the list, which is why its path starts with
    // conditions[0].
    const FilterRead bad = ParseFilter("{\"conditions\": [" + c.condition + "]}", c.digits);
    ASSERT_TRUE(bad.error.has_value());
    EXPECT_EQ(bad.error->fault, c.fault);
    EXPECT_EQ(bad.error->path, "conditions[0]." + c.path);
    // Here it is enough that a place is given; NamesTheFaultAndWhereItIs checks the exact line and
    // column.
    EXPECT_TRUE(bad.error->place.has_value());
    EXPECT_EQ(bad.error->length, c.length);
    EXPECT_EQ(bad.error->allowed, c.allowed);
    EXPECT_EQ(bad.error->forms, c.forms);
  }
}

// The file starts with the three bytes of the UTF-8 byte order mark, which must be skipped rather
// than reported as a syntax fault. The text has no errors member, and the filter must then allow 0
// to 0 errors.
TEST(FilterFile, TakesAByteOrderMarkChineseLettersAndADefaultOfNoErrors) {
  ScratchFolder folder;
  const std::string path =
      folder.Write("f.json",
                   "\xEF\xBB\xBF{\"conditions\": [{\"big_small\": [\"B小BB\", \"大大小小\"]},"
                   " {\"odd_even\": [\"单双OE\"]}, {\"prime_composite\": [\"质合合P\"]}]}");
  const FilterRead read = ReadFilterFile(path);
  ASSERT_FALSE(read.error.has_value());
  // Latin and Chinese letters may be mixed within one pattern: B小BB is read as BSBB, 单双OE as OEOE
  // and 质合合P as PCCP.
  EXPECT_EQ(read.filter,
            (NumberFilter{{0, 0},
                          {PatternCondition{PatternFeature::BigSmall, {"BSBB", "BBSS"}},
                           PatternCondition{PatternFeature::OddEven, {"OEOE"}},
                           PatternCondition{PatternFeature::PrimeComposite, {"PCCP"}}}}));

  // A file that cannot be read is reported through the same error as bad text, with the path that
  // was tried in readError.
  const FilterRead missing = ReadFilterFile(folder / "none.json");
  ASSERT_TRUE(missing.error.has_value());
  EXPECT_EQ(missing.error->fault, FilterFault::Unreadable);
  // Checked before the path is read through it, as an empty optional must not be dereferenced.
  ASSERT_TRUE(missing.error->readError.has_value());
  EXPECT_EQ(missing.error->readError->path, folder / "none.json");
}

TEST(FilterFile, NamesTheFaultAndWhereItIs) {
  // Lines and columns count from 1, and a tab is one column: in the group case the faulty range
  // follows a tab and stands at column 11. Text cut short is reported one past its end, 17 after
  // 16 characters. An unknown or repeated name is placed at the name, a bad value at its first
  // character, and a missing name at the object that lacks it.
  const struct {
    const char* what;
    std::string text;
    FilterFault fault;
    // The path stays empty for syntax faults and for faults of the outermost value. List indexes
    // count from 0, so the second end of a range is [1].
    std::string path;
    int line;
    int column;
  } cases[] = {
      {"no JSON", "{\"conditions\": [\n  {\"sum\": [1, 2]},,\n]}", FilterFault::Syntax, "", 2, 19},
      {"cut short", "{\"conditions\": [", FilterFault::Syntax, "", 1, 17},
      {"not UTF-8", "{\"conditions\": [{\"kill\": \"\xB2\xE2\"}]}", FilterFault::Syntax, "", 1, 27},
      {"text after the document", "{\"conditions\": []} x", FilterFault::Syntax, "", 1, 20},
      {"not an object", "[1]", FilterFault::WrongType, "", 1, 1},
      {"no conditions", "{\"errors\": [0, 0]}", FilterFault::MissingName, "", 1, 1},
      {"unknown member", "{\"conditions\": [], \"erors\": [0, 1]}", FilterFault::UnknownName,
       "erors", 1, 20},
      {"unknown condition", "{\"conditions\": [\n {\"sum\": [1, 2]},\n {\"spam\": [1, 2]}]}",
       FilterFault::UnknownName, "conditions[1].spam", 3, 3},
      {"repeated member", "{\"conditions\": [], \"conditions\": []}", FilterFault::RepeatedName,
       "conditions", 1, 20},
      {"two conditions in one", "{\"conditions\": [{\"sum\": [1, 2], \"span\": [0, 1]}]}",
       FilterFault::NotOneCondition, "conditions[0]", 1, 17},
      {"range a > b", "{\"conditions\": [{\"sum\": [20, 10]}]}", FilterFault::ReversedRange,
       "conditions[0].sum", 1, 25},
      {"range of three", "{\"conditions\": [{\"span\": [1, 2, 3]}]}", FilterFault::WrongLength,
       "conditions[0].span", 1, 26},
      {"sum above 36", "{\"conditions\": [{\"sum\": [10, 37]}]}", FilterFault::OutOfRange,
       "conditions[0].sum[1]", 1, 30},
      {"negative errors", "{\"errors\": [-1, 0], \"conditions\": []}", FilterFault::OutOfRange,
       "errors[0]", 1, 13},
      {"huge files bound", "{\"conditions\": [{\"files\": [0, 99999999999]}]}",
       FilterFault::OutOfRange, "conditions[0].files[1]", 1, 31},
      {"fraction", "{\"conditions\": [{\"span\": [1.5, 2]}]}", FilterFault::WrongType,
       "conditions[0].span[0]", 1, 27},
      {"sum_tail 10", "{\"conditions\": [{\"sum_tail\": [3, 10]}]}", FilterFault::OutOfRange,
       "conditions[0].sum_tail[1]", 1, 34},
      {"form 3", "{\"conditions\": [{\"form\": [24, 3]}]}", FilterFault::NotAForm,
       "conditions[0].form[1]", 1, 31},
      {"kill with a letter", "{\"conditions\": [{\"kill\": \"0x9\"}]}", FilterFault::NotDigit,
       "conditions[0].kill", 1, 26},
      {"gall digits with a space",
       "{\"conditions\": [{\"gall\": {\"count\": [1, 2], \"digits\": \"1 5\"}}]}",
       FilterFault::NotDigit, "conditions[0].gall.digits", 1, 54},
      {"gall without count", "{\"conditions\": [{\"gall\": {\"digits\": \"15\"}}]}",
       FilterFault::MissingName, "conditions[0].gall", 1, 26},
      {"position with a Chinese digit",
       "{\"conditions\": [{\"position\": [\"\", \"\", \"一\", \"\"]}]}", FilterFault::NotDigit,
       "conditions[0].position[2]", 1, 39},
      {"three positions", "{\"conditions\": [{\"position\": [\"1\", \"2\", \"3\"]}]}",
       FilterFault::WrongLength, "conditions[0].position", 1, 30},
      {"pattern of five", "{\"conditions\": [{\"big_small\": [\"BSBBS\"]}]}",
       FilterFault::WrongLength, "conditions[0].big_small[0]", 1, 32},
      {"pattern of three Chinese", "{\"conditions\": [{\"odd_even\": [\"单双单\"]}]}",
       FilterFault::WrongLength, "conditions[0].odd_even[0]", 1, 31},
      {"lower case", "{\"conditions\": [{\"big_small\": [\"BsBB\"]}]}",
       FilterFault::LowerCaseLetter, "conditions[0].big_small[0]", 1, 32},
      {"another condition's letter", "{\"conditions\": [{\"odd_even\": [\"OEOB\"]}]}",
       FilterFault::NotALetter, "conditions[0].odd_even[0]", 1, 31},
      {"route 3", "{\"conditions\": [{\"route\": [\"0123\"]}]}", FilterFault::NotALetter,
       "conditions[0].route[0]", 1, 28},
      {"route_count of two", "{\"conditions\": [{\"route_count\": [[0, 4], [0, 4]]}]}",
       FilterFault::WrongLength, "conditions[0].route_count", 1, 33},
      {"route_count above 4", "{\"conditions\": [{\"route_count\": [[0, 4], [0, 5], [0, 4]]}]}",
       FilterFault::OutOfRange, "conditions[0].route_count[1][1]", 1, 46},
      {"consecutive as text", "{\"conditions\": [{\"consecutive\": \"yes\"}]}",
       FilterFault::WrongType, "conditions[0].consecutive", 1, 33},
      {"a fault deep in a group",
       "{\"conditions\": [{\"group\": {\"conditions\": [\n\t{\"span\": [5, 1]}]}}]}",
       FilterFault::ReversedRange, "conditions[0].group.conditions[0].span", 2, 11},
      {"a group without conditions", "{\"conditions\": [{\"group\": {\"errors\": [0, 1]}}]}",
       FilterFault::MissingName, "conditions[0].group", 1, 27},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // With no length given the rows are read for four digits, hence 36 as the highest sum and four
    // letters to a pattern.
    const FilterRead read = ParseFilter(c.text);
    // A failed assertion ends the whole test, so the rows after it are not tried; the EXPECT
    // checks below let the loop go on.
    ASSERT_TRUE(read.error.has_value());
    EXPECT_EQ(read.error->fault, c.fault);
    EXPECT_EQ(read.error->path, c.path);
    ASSERT_TRUE(read.error->place.has_value());
    EXPECT_EQ(*read.error->place, (TextPlace{c.line, c.column}));
    // A failed read hands back no conditions, not even those read before the fault: the row with
    // "spam" has a good `sum` ahead of it.
    EXPECT_TRUE(read.filter.conditions.empty());
  }
}

}  // namespace
}  // namespace vextora
