#pragma once

// The main window's controls by name. Each control keeps its template id as
// its object name, so tools that look controls up by id still find them;
// code and tests say which control they mean through these names instead.
namespace vextora::tally_ids {

inline constexpr char kOk[] = "1";  // hidden, as in the template
inline constexpr char kQuit[] = "2";
inline constexpr char kFolder[] = "1000";
inline constexpr char kBrowse[] = "1001";
inline constexpr char kTally[] = "1002";
inline constexpr char kFileList[] = "1003";
inline constexpr char kNumbersText[] = "1004";
inline constexpr char kResultText[] = "1005";
inline constexpr char kSave[] = "1006";
inline constexpr char kCountFrom[] = "1007";
inline constexpr char kCountFromSpin[] = "1008";
inline constexpr char kCountTo[] = "1009";
inline constexpr char kCountToSpin[] = "1010";
inline constexpr char kClear[] = "1011";
inline constexpr char kFolderPairs[] = "1012";  // hidden; the menu offers the batch
inline constexpr char kShowCounts[] = "1013";
inline constexpr char kCodeCount[] = "1014";
inline constexpr char kProgress[] = "1015";
inline constexpr char kStatType[] = "1016";
inline constexpr char kAnalysis[] = "1017";
// Controls the template did not have, named for what they are.
inline constexpr char kDigits[] = "digits";

// Statics have no id of their own; they are named by their place in the template.
inline constexpr char kFolderLabel[] = "static_3";
inline constexpr char kFilesLabel[] = "static_7";
inline constexpr char kNumbersLabel[] = "static_10";
inline constexpr char kResultLabel[] = "static_13";
inline constexpr char kFrame[] = "static_14";
inline constexpr char kCountFromLabel[] = "static_15";
inline constexpr char kCountToLabel[] = "static_18";
inline constexpr char kCodeCountLabel[] = "static_25";
inline constexpr char kStatTypeLabel[] = "static_28";
inline constexpr char kDigitsLabel[] = "digitsLabel";

}  // namespace vextora::tally_ids
