#pragma once

#include <QWidget>
#include <cstddef>
#include <optional>
#include <vector>

#include "analysis/number_filter.h"
#include "app/condition_editors.h"
#include "engine/number_length.h"

class QAbstractButton;
class QAction;
class QFrame;
class QMenu;
class QToolButton;
class QVBoxLayout;

namespace vextora {

class RangeBoxes;

// A list of conditions as the form edits it: its 容错 (how many of its
// conditions a number may fail), then a row per condition, each with its
// editor and 删除, in the list's order. 添加条件 appends one of any kind; a
// 条件组 is a list of its own inside it, to any depth, so every filter a
// file holds shows as it is.
class ConditionListEditor : public QWidget {
  Q_OBJECT

 public:
  explicit ConditionListEditor(QWidget* parent = nullptr);

  // The conditions on numbers of the list's length.
  NumberFilter Filter() const;
  // Replaces the 容错 and every row, and takes the filter's length; changed once.
  void SetFilter(const NumberFilter& filter);
  // Shows the list's conditions again for numbers of `digits` digits, each
  // keeping what that length has of it (a pattern of another length, a form
  // the length has not, are dropped); changed once when the length changes.
  void SetDigits(int digits);
  int digits() const { return digits_; }
  // Appends a row showing condition; changed.
  ConditionEditor* AddCondition(const FilterCondition& condition);
  void RemoveCondition(int row);

  // 出现文件数 can be added while a tally is loaded, from 0 to its number of
  // files at first; none without one. Groups within follow.
  void SetLoadedFiles(std::optional<std::size_t> fileCount);

  int conditionCount() const { return static_cast<int>(rows_.size()); }
  ConditionEditor* editor(int row) const { return rows_[static_cast<std::size_t>(row)].editor; }
  QAbstractButton* removeButton(int row) const {
    return rows_[static_cast<std::size_t>(row)].remove;
  }
  RangeBoxes* errorsBoxes() const { return errors_; }
  QToolButton* addButton() const { return add_; }
  // 添加条件's menu: an action per kind, in the order the form offers them.
  QMenu* addMenu() const { return menu_; }
  QAction* addFilesAction() const { return addFiles_; }

 signals:
  void changed();

 private:
  struct Row {
    QFrame* frame;
    ConditionEditor* editor;
    QAbstractButton* remove;
  };
  void CreateMenu();

  RangeBoxes* errors_;
  QToolButton* add_;
  QMenu* menu_;
  QAction* addFiles_ = nullptr;
  QVBoxLayout* rowsLayout_;
  std::vector<Row> rows_;
  std::optional<std::size_t> loadedFiles_;
  int digits_ = kDefaultDigits;
};

// 条件组: a list within a list, one condition of it, passing by its own 容错.
class GroupEditor final : public ConditionEditor {
  Q_OBJECT

 public:
  GroupEditor(const GroupCondition& condition, QWidget* parent);
  FilterCondition Condition() const override;
  ConditionListEditor* list() const { return list_; }

 private:
  ConditionListEditor* list_;
};

}  // namespace vextora
