#pragma once

#include <QWidget>
#include <memory>
#include <optional>
#include <string>

#include "analysis/number_filter.h"
#include "app/analysis_input.h"
#include "files/prompter.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;

namespace vextora {

class ConditionListEditor;
struct WindowSettings;

// 缩水: a filter on the 直码 edited as a form (its 容错, then its conditions,
// groups within groups), the number of numbers it passes told at each edit,
// and filter files opened and saved as `vextora-cli` reads them, on numbers
// of the tally's length. Under a k定 type the page says that filters apply to
// 直码 only and is disabled.
class FilterPage : public QWidget {
  Q_OBJECT

 public:
  explicit FilterPage(Prompter& prompter, QWidget* parent = nullptr);

  // The tally the filter runs over: `files` conditions read its counts. None
  // before a tally: the numbers of the last length alone (0000-9999 at first).
  void SetInput(std::shared_ptr<const AnalysisInput> input);

  NumberFilter Filter() const;
  void SetFilter(const NumberFilter& filter);
  // False under the k定 types, where no filter applies.
  bool Applies() const;
  // What the form passes now; none when it reads file counts before a tally.
  const std::optional<NumberSet>& passing() const { return passing_; }
  // The filter while 应用到统计结果 is ticked, whatever the tally's type; none
  // otherwise.
  std::optional<NumberFilter> AppliedFilter() const;

  // The open dialog, starting at the last filter file, then OpenFile.
  void Open();
  // Reads a filter file into the form. A file that cannot be read or is no
  // filter is told, with the place of the fault, and the form stays as it was.
  bool OpenFile(const std::string& path);
  // Asks for a file through the prompter, proposing the last filter file, and
  // writes the filter there as the command line reads it.
  void Save();

  // The last filter file opened or saved, as a run left it and for the next.
  void RestoreSettings(const WindowSettings& settings);
  void SaveSettings(WindowSettings& settings) const;

  ConditionListEditor* conditions() const { return conditions_; }
  QLabel* countLabel() const { return count_; }
  QLabel* directOnlyNote() const { return directOnly_; }
  QCheckBox* applyToTallyBox() const { return applyToTally_; }
  QWidget* form() const { return form_; }

 signals:
  // The filter or whether it applies changed: a moment after the last edit,
  // so that the table and the chart follow a burst of edits once.
  void filterChanged();
  // AppliedFilter() changed: ticked, cleared, or its filter edited while ticked.
  void appliedFilterChanged();

 private:
  void Recount();
  void OnEdited();

  Prompter& prompter_;
  std::shared_ptr<const AnalysisInput> input_;
  std::optional<NumberSet> passing_;
  std::string lastFile_;

  QLabel* directOnly_ = nullptr;
  QWidget* form_ = nullptr;
  QLabel* count_ = nullptr;
  QCheckBox* applyToTally_ = nullptr;
  ConditionListEditor* conditions_ = nullptr;
  QTimer* settle_ = nullptr;
};

}  // namespace vextora
