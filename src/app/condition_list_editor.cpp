/*
 * Shows a list of filter conditions as rows of widgets and reads them back into a NumberFilter on
 * request. The rows hold the conditions themselves: Filter() asks each row's editor anew, and
 * SetFilter() drops the rows and builds new ones. A group row contains another such list, so
 * reading, changing the length and passing on the file count all recurse through it. An edit at
 * any depth travels up through the changed signals, which carry no data; a listener calls Filter()
 * for the result.
 */
#include "app/condition_list_editor.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>
#include <climits>

#include "analysis/number_features.h"
#include "app/filter_controls.h"
#include "engine/number_length.h"

namespace vextora {

namespace {

// What 添加条件 offers, in its order: each kind as it first shows, taking
// every number where that means something, so that adding one changes
// nothing until it is set. 胆码 asks for one of its digits and patterns for a
// listed one: neither has a setting that takes every number and means
// anything. A separator goes before each entry marked.
struct OfferedCondition {
  FilterCondition condition;
  bool separatorBefore;
};

// The order of entries must not depend on digits, because CreateMenu keeps an entry's index and
// applies it to a list built for another length. For three digits the sum runs from 0 to 27 and a
// count from 0 to 3; for five, 0 to 45 and 0 to 5.
std::vector<OfferedCondition> OfferedConditions(int digits) {
  const ValueRange anyCount{0, digits};
  return {
      {RangeCondition{RangedFeature::Sum, {0, 9 * digits}}, false},
      {ValueSetCondition{ListedFeature::SumTail, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}, false},
      {RangeCondition{RangedFeature::Span, {0, 9}}, false},
      {RangeCondition{RangedFeature::BigCount, anyCount}, true},
      {RangeCondition{RangedFeature::OddCount, anyCount}, false},
      {RangeCondition{RangedFeature::PrimeCount, anyCount}, false},
      {PatternCondition{PatternFeature::BigSmall, {}}, true},
      {PatternCondition{PatternFeature::OddEven, {}}, false},
      {PatternCondition{PatternFeature::PrimeComposite, {}}, false},
      {PatternCondition{PatternFeature::Route, {}}, true},
      {RouteCountCondition{{anyCount, anyCount, anyCount}}, false},
      {ValueSetCondition{ListedFeature::Form, FormsOf(digits)}, true},
      {GallCondition{"", {1, digits}}, true},
      {KillCondition{""}, false},
      {PositionCondition{}, false},
      {ConsecutiveCondition{true}, false},
      {GroupCondition{NumberFilter{{0, 0}, {}, digits}}, true},
  };
}

}  // namespace

// menu_ is parented to add_, so add_ must stay declared before it in the class.
ConditionListEditor::ConditionListEditor(QWidget* parent)
    : QWidget(parent),
      errors_(new RangeBoxes(tr("容错"), {0, INT_MAX}, {0, 0}, this)),
      add_(new QToolButton(this)),
      menu_(new QMenu(add_)),
      rowsLayout_(new QVBoxLayout) {
  auto* errorsLabel = new QLabel(tr("容错"), this);
  const QString errorsHelp = tr("号码可以不满足的条件个数：0 到 0 为全部满足");
  errorsLabel->setToolTip(errorsHelp);
  errors_->setToolTip(errorsHelp);
  add_->setText(tr("添加条件"));
  add_->setAccessibleName(add_->text());
  add_->setPopupMode(QToolButton::InstantPopup);
  add_->setMenu(menu_);
  CreateMenu();

  auto* top = new QHBoxLayout;
  top->addWidget(errorsLabel);
  top->addWidget(errors_);
  top->addStretch(1);
  top->addWidget(add_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(top);
  layout->addLayout(rowsLayout_);
  connect(errors_, &RangeBoxes::changed, this, &ConditionListEditor::changed);
}

// Each kind is offered as numbers of the list's length take it when chosen.
void ConditionListEditor::CreateMenu() {
  const std::vector<OfferedCondition> kinds = OfferedConditions(kDefaultDigits);
  for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
    if (kinds[kind].separatorBefore) menu_->addSeparator();
    QAction* action = menu_->addAction(ConditionTitle(kinds[kind].condition));
    // The list is built again on the click with the digits_ of that moment: after SetDigits(4) the
    // sum is added as 0 to 36.
    connect(action, &QAction::triggered, this,
            [this, kind] { AddCondition(OfferedConditions(digits_)[kind].condition); });
  }
  menu_->addSeparator();
  addFiles_ = menu_->addAction(ConditionTitle(RangeCondition{RangedFeature::FileCount, {}}));
  connect(addFiles_, &QAction::triggered, this, [this] {
    // Capped before the cast, as a size_t above INT_MAX would not fit the int.
    const int files = static_cast<int>(std::min<std::size_t>(loadedFiles_.value_or(0), INT_MAX));
    AddCondition(RangeCondition{RangedFeature::FileCount, {0, files}});
  });
  // Gives the entry its disabled state and tool tip; it has to follow the creation of addFiles_,
  // which it dereferences.
  SetLoadedFiles(std::nullopt);
}

NumberFilter ConditionListEditor::Filter() const {
  NumberFilter filter{errors_->range(), {}, digits_};
  for (const Row& row : rows_) filter.conditions.push_back(row.editor->Condition());
  return filter;
}

void ConditionListEditor::SetFilter(const NumberFilter& filter) {
  {
    // Each removal and addition below emits changed, so replacing two rows by three would signal
    // at least five times, with half-built lists in between. The block ends with the scope, before
    // the one emit.
    const QSignalBlocker quiet(this);
    while (!rows_.empty()) RemoveCondition(0);
    // Set before the rows are added, since AddCondition builds their editors for digits_.
    digits_ = filter.digits;
    errors_->SetRange(filter.errors);
    for (const FilterCondition& condition : filter.conditions) AddCondition(condition);
  }
  emit changed();
}

ConditionEditor* ConditionListEditor::AddCondition(const FilterCondition& condition) {
  auto* frame = new QFrame(this);
  frame->setFrameShape(QFrame::StyledPanel);
  ConditionEditor* editor = MakeLeafEditor(condition, digits_, frame);
  if (!editor) {
    // MakeLeafEditor gives null for a group, and std::get throws for anything else. The group
    // first takes the length stored in its own filter, then is brought to this list's, which
    // rebuilds its rows only if the two differ.
    auto* group = new GroupEditor(std::get<GroupCondition>(condition), frame);
    group->list()->SetDigits(digits_);
    group->list()->SetLoadedFiles(loadedFiles_);
    editor = group;
  }
  auto* title =
      new QLabel(QStringLiteral("<b>%1</b>").arg(ConditionTitle(condition).toHtmlEscaped()), frame);
  auto* remove = new QToolButton(frame);
  remove->setText(tr("删除"));
  remove->setAccessibleName(tr("删除%1").arg(ConditionTitle(condition)));
  auto* header = new QHBoxLayout;
  header->addWidget(title);
  header->addStretch(1);
  header->addWidget(remove);
  auto* layout = new QVBoxLayout(frame);
  layout->addLayout(header);
  layout->addWidget(editor);
  rowsLayout_->addWidget(frame);
  // Editor and button are children of the frame, so deleting the frame ends all three pointers.
  rows_.push_back({frame, editor, remove});

  connect(editor, &ConditionEditor::changed, this, &ConditionListEditor::changed);
  // Finds the row by its frame because indexes shift: once row 0 is gone, the former row 2 is row
  // 1. It returns at once, as the removal changes rows_ under the loop.
  connect(remove, &QToolButton::clicked, this, [this, frame] {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
      if (rows_[i].frame == frame) return RemoveCondition(static_cast<int>(i));
    }
  });
  emit changed();
  return editor;
}

// row must lie in 0 to conditionCount() - 1; it is not checked. The entry leaves rows_ before
// changed is emitted, so a listener calling Filter() no longer gets it.
void ConditionListEditor::RemoveCondition(int row) {
  QFrame* frame = rows_[static_cast<std::size_t>(row)].frame;
  rows_.erase(rows_.begin() + row);
  rowsLayout_->removeWidget(frame);
  // Out of the layout the frame would still be painted until its deletion.
  frame->hide();
  // Later: the row's own 删除 may be what asked, and is still at work.
  frame->deleteLater();
  emit changed();
}

void ConditionListEditor::SetDigits(int digits) {
  if (digits == digits_) return;
  // Every row is rebuilt, so editor pointers obtained earlier must not be used afterwards.
  NumberFilter filter = Filter();
  filter.digits = digits;
  SetFilter(filter);
}

// Touches the menus only: rows already present keep their ranges, and changed is not emitted.
// Groups added later get the count in AddCondition.
void ConditionListEditor::SetLoadedFiles(std::optional<std::size_t> fileCount) {
  loadedFiles_ = fileCount;
  addFiles_->setEnabled(fileCount.has_value());
  addFiles_->setToolTip(fileCount ? QString() : tr("统计之后才能按出现文件数缩水"));
  for (const Row& row : rows_) {
    if (auto* group = qobject_cast<GroupEditor*>(row.editor))
      group->list()->SetLoadedFiles(fileCount);
  }
}

GroupEditor::GroupEditor(const GroupCondition& condition, QWidget* parent)
    : ConditionEditor(parent), list_(new ConditionListEditor(this)) {
  // Filled before the connection below, so building a group emits no changed from it.
  list_->SetFilter(condition.filter);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(list_);
  connect(list_, &ConditionListEditor::changed, this, &ConditionEditor::changed);
}

FilterCondition GroupEditor::Condition() const { return GroupCondition{list_->Filter()}; }

}  // namespace vextora
