#pragma once

#include <QWidget>
#include <array>
#include <vector>

#include "analysis/number_filter.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace vextora {

class RangeBoxes;
class ToggleRow;

// One condition of a filter as the form edits it: changed whenever what
// Condition() gives may have changed.
class ConditionEditor : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;
  virtual FilterCondition Condition() const = 0;

 signals:
  void changed();
};

// Each editor below edits a condition on numbers of `digits` digits: its
// bounds, forms, patterns and positions are those of that length.

// 和值, 跨度, the digit counts and 出现文件数: from and to.
class RangeEditor final : public ConditionEditor {
  Q_OBJECT

 public:
  RangeEditor(const RangeCondition& condition, int digits, QWidget* parent);
  FilterCondition Condition() const override;
  RangeBoxes* boxes() const { return boxes_; }

 private:
  RangedFeature feature_;
  RangeBoxes* boxes_;
};

// 和尾 and 形态: a toggle per value.
class ValueSetEditor final : public ConditionEditor {
  Q_OBJECT

 public:
  ValueSetEditor(const ValueSetCondition& condition, int digits, QWidget* parent);
  FilterCondition Condition() const override;
  ToggleRow* toggles() const { return toggles_; }

 private:
  ListedFeature feature_;
  std::vector<int> forms_;  // FormsOf(digits), a toggle each
  ToggleRow* toggles_;
};

// 大小, 单双, 质合 and 012路: the patterns, separated by spaces. Lower case
// and the Chinese words become the letters as they are typed; a pattern of
// fewer characters than the numbers' digits is left out, and the note below
// says so.
class PatternEditor final : public ConditionEditor {
  Q_OBJECT

 public:
  PatternEditor(const PatternCondition& condition, int digits, QWidget* parent);
  FilterCondition Condition() const override;
  QLineEdit* edit() const { return edit_; }
  QLabel* note() const { return note_; }

 private:
  void ShowNote();

  PatternFeature feature_;
  int digits_;
  QLineEdit* edit_;
  QLabel* note_;
};

// 012路个数: from and to for each of 0路, 1路 and 2路.
class RouteCountEditor final : public ConditionEditor {
  Q_OBJECT

 public:
  RouteCountEditor(const RouteCountCondition& condition, int digits, QWidget* parent);
  FilterCondition Condition() const override;
  RangeBoxes* boxes(int route) const { return boxes_[static_cast<std::size_t>(route)]; }

 private:
  std::array<RangeBoxes*, 3> boxes_{};
};

// 胆码: the digits and how many of them.
class GallEditor final : public ConditionEditor {
  Q_OBJECT

 public:
  GallEditor(const GallCondition& condition, int digits, QWidget* parent);
  FilterCondition Condition() const override;
  ToggleRow* digits() const { return digits_; }
  RangeBoxes* count() const { return count_; }

 private:
  ToggleRow* digits_;
  RangeBoxes* count_;
};

// 杀码: the digits no digit of the number may be.
class KillEditor final : public ConditionEditor {
  Q_OBJECT

 public:
  KillEditor(const KillCondition& condition, QWidget* parent);
  FilterCondition Condition() const override;
  ToggleRow* digits() const { return digits_; }

 private:
  ToggleRow* digits_;
};

// 定位: a row of digit toggles per position (万 千 百 十 个 for five digits,
// 千 百 十 个 for four, 百 十 个 for three); a row with none down takes any
// digit.
class PositionEditor final : public ConditionEditor {
  Q_OBJECT

 public:
  PositionEditor(const PositionCondition& condition, int digits, QWidget* parent);
  FilterCondition Condition() const override;
  int positionCount() const { return static_cast<int>(digits_.size()); }
  ToggleRow* digits(int position) const { return digits_[static_cast<std::size_t>(position)]; }

 private:
  std::vector<ToggleRow*> digits_;
};

// 连号: wanted or not; without the condition, either is fine.
class ConsecutiveEditor final : public ConditionEditor {
  Q_OBJECT

 public:
  ConsecutiveEditor(const ConsecutiveCondition& condition, QWidget* parent);
  FilterCondition Condition() const override;
  QRadioButton* wantedButton() const { return wanted_; }
  QRadioButton* unwantedButton() const { return unwanted_; }

 private:
  QRadioButton* wanted_;
  QRadioButton* unwanted_;
};

// The editor of a condition other than a group on numbers of `digits`
// digits, showing it.
ConditionEditor* MakeLeafEditor(const FilterCondition& condition, int digits, QWidget* parent);

// A condition's kind as the form names it: 和值, 跨度, 胆码...
QString ConditionTitle(const FilterCondition& condition);

}  // namespace vextora
