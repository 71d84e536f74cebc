/*
 * Builds the widgets that each edit one filter condition, and turns their state back into a
 * condition. MakeLeafEditor picks the editor by the alternative the variant holds. A constructor
 * fills its controls from the condition first and connects their signals afterwards, so filling
 * them emits no changed. The condition passed in is not written to: Condition() reads the controls
 * and returns a new value, so a listener to changed has to ask for it. The digit count is fixed at
 * construction, so another number length needs new editors.
 */
#include "app/condition_editors.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QValidator>
#include <algorithm>
#include <limits>

#include "analysis/number_features.h"
#include "app/filter_controls.h"
#include "engine/number_length.h"

namespace vextora {

namespace {

// The limits within which a range can be set. A sum reaches 9 per digit, so 27 for three digits
// and 45 for five; a count of digits cannot exceed the length; the span stays within 9 whatever
// the length. A file count is bounded only by what an int holds.
ValueRange AllowedRange(RangedFeature feature, int digits) {
  switch (feature) {
    case RangedFeature::Sum:
      return {0, 9 * digits};
    case RangedFeature::Span:
      return {0, 9};
    case RangedFeature::BigCount:
    case RangedFeature::OddCount:
    case RangedFeature::PrimeCount:
      return {0, digits};
    case RangedFeature::FileCount:
      break;
  }
  return {0, std::numeric_limits<int>::max()};
}

// The characters a pattern takes, as the core stores them, and the Chinese
// word for each (none for 012路).
struct PatternLetters {
  // The two strings run in step: a word's index is the index of its letter, as 小 at 1 stands for S
  // at 1. Reordering one without the other would store the wrong letter.
  QString letters;
  QString words;
};

PatternLetters LettersOf(PatternFeature feature) {
  switch (feature) {
    case PatternFeature::BigSmall:
      return {QStringLiteral("BS"), QStringLiteral("大小")};
    case PatternFeature::OddEven:
      return {QStringLiteral("OE"), QStringLiteral("单双")};
    case PatternFeature::PrimeComposite:
      return {QStringLiteral("PC"), QStringLiteral("质合")};
    case PatternFeature::Route:
      break;
  }
  return {QStringLiteral("012"), QString()};
}

// Skipping empty parts means that leading, trailing or doubled spaces add no empty pattern.
QStringList PatternsIn(const QString& text) { return text.split(u' ', Qt::SkipEmptyParts); }

// Patterns as they are typed: each character becomes its stored letter (a
// lower-case letter its capital, 大 B, 单 O...), a comma a space; anything
// else is refused, and so is a fifth character without a space.
class PatternValidator : public QValidator {
 public:
  PatternValidator(PatternFeature feature, int digits, QObject* parent)
      : QValidator(parent), letters_(LettersOf(feature)), digits_(digits) {}

  // Rewrites the input in place, and the line edit shows the result, so a typed 大 appears as B.
  // Each character is replaced by exactly one, which keeps the cursor position right. With four
  // digits "bs，ssbb" becomes "BS SSBB", which is Intermediate because BS is still short.
  State validate(QString& input, int&) const override {
    for (QChar& c : input) {
      if (c == u',' || c == u'，' || c.isSpace()) {
        c = u' ';
        continue;
      }
      const QChar upper = c.toUpper();
      const qsizetype word = letters_.words.indexOf(c);
      if (word >= 0) {
        c = letters_.letters[word];
      } else if (letters_.letters.contains(upper)) {
        c = upper;
      } else {
        return Invalid;
      }
    }
    const QStringList patterns = PatternsIn(input);
    // Typing on cannot complete a pattern that is already too long, so the edit is refused; a
    // short one may still grow and is let through below.
    if (std::any_of(patterns.begin(), patterns.end(),
                    [this](const QString& p) { return p.size() > digits_; })) {
      return Invalid;
    }
    // With no patterns at all this holds trivially, so an empty field is Acceptable.
    return std::all_of(patterns.begin(), patterns.end(),
                       [this](const QString& p) { return p.size() == digits_; })
               ? Acceptable
               : Intermediate;
  }

 private:
  PatternLetters letters_;
  int digits_;
};

// Two example patterns of `digits` characters: the four-digit ones cut
// short, or lengthened by their own first characters.
QString PatternPlaceholder(PatternFeature feature, int digits) {
  // These two are the examples for Route, whose case below leaves them as they are.
  QString first = QStringLiteral("0120");
  QString second = QStringLiteral("2211");
  switch (feature) {
    case PatternFeature::BigSmall:
      first = QStringLiteral("BSBB");
      second = QStringLiteral("SSBB");
      break;
    case PatternFeature::OddEven:
      first = QStringLiteral("OEOE");
      second = QStringLiteral("EEOO");
      break;
    case PatternFeature::PrimeComposite:
      first = QStringLiteral("PPCC");
      second = QStringLiteral("PCPC");
      break;
    case PatternFeature::Route:
      break;
  }
  // Doubling before the cut covers lengths up to eight: for five digits 0120 becomes 01200120 and
  // then 01200, for three it becomes 012.
  const auto sized = [digits](const QString& pattern) { return (pattern + pattern).left(digits); };
  return sized(first) + u' ' + sized(second);
}

// The positions left to right as one word: 千百十个 for four digits.
QString PositionWord(int digits) {
  // Free functions have no translation context of their own, so they borrow the tr of an editor
  // class. Moving a text to another class's tr changes the context its translation is looked up
  // in.
  switch (digits) {
    case 3:
      return ConditionEditor::tr("百十个");
    case 5:
      return ConditionEditor::tr("万千百十个");
    default:
      return ConditionEditor::tr("千百十个");
  }
}

QString PatternHelp(PatternFeature feature, int digits) {
  const QString positions = PositionWord(digits);
  switch (feature) {
    case PatternFeature::BigSmall:
      return ConditionEditor::tr("B 大（5-9），S 小（0-4），按%1位；多个模式以空格分开")
          .arg(positions);
    case PatternFeature::OddEven:
      return ConditionEditor::tr("O 单，E 双，按%1位；多个模式以空格分开").arg(positions);
    case PatternFeature::PrimeComposite:
      return ConditionEditor::tr("P 质（1 2 3 5 7），C 合（0 4 6 8 9），按%1位；多个模式以空格分开")
          .arg(positions);
    case PatternFeature::Route:
      break;
  }
  return ConditionEditor::tr("各位除以 3 的余数 0、1、2，按%1位；多个模式以空格分开")
      .arg(positions);
}

// Position `position` from the left of a number of `digits` digits: the
// last `digits` of 万 千 百 十 个.
QString PositionName(int position, int digits) {
  // Aligns the number with the right end of the names. With kMaxDigits at 5, position 0 of three
  // digits gives 0 + 5 - 3 = 2, 百位, and position 2 gives 4, 个位.
  switch (position + kMaxDigits - digits) {
    case 0:
      return ConditionEditor::tr("万位");
    case 1:
      return ConditionEditor::tr("千位");
    case 2:
      return ConditionEditor::tr("百位");
    case 3:
      return ConditionEditor::tr("十位");
    default:
      return ConditionEditor::tr("个位");
  }
}

// A form as its toggle names it, and what it means.
struct FormWords {
  QString name;
  QString tip;
};

// A form's number is how many different orders its digits can take: one pair in three digits gives
// 3! / 2! = 3, two pairs in four digits 4! / (2! * 2!) = 6. The same number means different forms
// at different lengths, 6 being three distinct digits out of three but two pairs out of four, so
// the length has to be looked at first. The defaults stand for all digits equal, which have a
// single order.
FormWords FormWordsOf(int form, int digits) {
  if (digits == 3) {
    switch (form) {
      case 6:
        return {ValueSetEditor::tr("组六"), ValueSetEditor::tr("三个数字各不相同")};
      case 3:
        return {ValueSetEditor::tr("组三"), ValueSetEditor::tr("一对相同")};
      default:
        return {ValueSetEditor::tr("豹子"), ValueSetEditor::tr("三个相同")};
    }
  }
  if (digits == 5) {
    switch (form) {
      case 120:
        return {ValueSetEditor::tr("组120"), ValueSetEditor::tr("五个数字各不相同")};
      case 60:
        return {ValueSetEditor::tr("组60"), ValueSetEditor::tr("一对相同")};
      case 30:
        return {ValueSetEditor::tr("组30"), ValueSetEditor::tr("两对相同")};
      case 20:
        return {ValueSetEditor::tr("组20"), ValueSetEditor::tr("三个相同")};
      case 10:
        return {ValueSetEditor::tr("组10"), ValueSetEditor::tr("三个相同加一对")};
      case 5:
        return {ValueSetEditor::tr("组5"), ValueSetEditor::tr("四个相同")};
      default:
        return {ValueSetEditor::tr("五同"), ValueSetEditor::tr("五个相同")};
    }
  }
  switch (form) {
    case 24:
      return {ValueSetEditor::tr("组24"), ValueSetEditor::tr("四个数字各不相同")};
    case 12:
      return {ValueSetEditor::tr("组12"), ValueSetEditor::tr("一对相同")};
    case 6:
      return {ValueSetEditor::tr("组6"), ValueSetEditor::tr("两对相同")};
    case 4:
      return {ValueSetEditor::tr("组4"), ValueSetEditor::tr("三个相同")};
    default:
      return {ValueSetEditor::tr("四同"), ValueSetEditor::tr("四个相同")};
  }
}

// The layout is installed on owner and belongs to it. A widget takes one layout, so call this once
// per widget, and not for one that already has a grid or a column.
QHBoxLayout* Row(QWidget* owner) {
  auto* layout = new QHBoxLayout(owner);
  layout->setContentsMargins(0, 0, 0, 0);
  return layout;
}

// Names a condition by its type and, where the type covers several features, by the feature.
// std::visit needs an overload for each alternative, so a new kind of condition does not compile
// until it has a title here. The editors also use these titles to name their controls.
struct ConditionTitler {
  QString operator()(const RangeCondition& c) const {
    switch (c.feature) {
      case RangedFeature::Sum:
        return ConditionEditor::tr("和值");
      case RangedFeature::Span:
        return ConditionEditor::tr("跨度");
      case RangedFeature::BigCount:
        return ConditionEditor::tr("大数个数");
      case RangedFeature::OddCount:
        return ConditionEditor::tr("单数个数");
      case RangedFeature::PrimeCount:
        return ConditionEditor::tr("质数个数");
      case RangedFeature::FileCount:
        break;
    }
    // FileCount arrives here through its break, and so would a feature without a case.
    return ConditionEditor::tr("出现文件数");
  }
  QString operator()(const ValueSetCondition& c) const {
    return c.feature == ListedFeature::SumTail ? ConditionEditor::tr("和尾")
                                               : ConditionEditor::tr("形态");
  }
  QString operator()(const PatternCondition& c) const {
    switch (c.feature) {
      case PatternFeature::BigSmall:
        return ConditionEditor::tr("大小");
      case PatternFeature::OddEven:
        return ConditionEditor::tr("单双");
      case PatternFeature::PrimeComposite:
        return ConditionEditor::tr("质合");
      case PatternFeature::Route:
        break;
    }
    return ConditionEditor::tr("012路");
  }
  QString operator()(const RouteCountCondition&) const { return ConditionEditor::tr("012路个数"); }
  QString operator()(const GallCondition&) const { return ConditionEditor::tr("胆码"); }
  QString operator()(const KillCondition&) const { return ConditionEditor::tr("杀码"); }
  QString operator()(const PositionCondition&) const { return ConditionEditor::tr("定位"); }
  QString operator()(const ConsecutiveCondition&) const { return ConditionEditor::tr("连号"); }
  QString operator()(const GroupCondition&) const { return ConditionEditor::tr("条件组"); }
};

// Creates the editor that fits a condition's type, as a child of parent, which then owns it. The
// overloads share the base pointer as their return type because std::visit requires one common
// type.
struct LeafEditorMaker {
  int digits;
  QWidget* parent;
  ConditionEditor* operator()(const RangeCondition& c) const {
    return new RangeEditor(c, digits, parent);
  }
  ConditionEditor* operator()(const ValueSetCondition& c) const {
    return new ValueSetEditor(c, digits, parent);
  }
  ConditionEditor* operator()(const PatternCondition& c) const {
    return new PatternEditor(c, digits, parent);
  }
  ConditionEditor* operator()(const RouteCountCondition& c) const {
    return new RouteCountEditor(c, digits, parent);
  }
  ConditionEditor* operator()(const GallCondition& c) const {
    return new GallEditor(c, digits, parent);
  }
  ConditionEditor* operator()(const KillCondition& c) const { return new KillEditor(c, parent); }
  ConditionEditor* operator()(const PositionCondition& c) const {
    return new PositionEditor(c, digits, parent);
  }
  ConditionEditor* operator()(const ConsecutiveCondition& c) const {
    return new ConsecutiveEditor(c, parent);
  }
  // A group has no editor of its own here, so whoever may pass one has to check for null.
  ConditionEditor* operator()(const GroupCondition&) const { return nullptr; }
};

}  // namespace

// The boxes know only a range, so the feature is kept beside them and Condition() joins the two
// again. The feature also sets the limits of the boxes.
RangeEditor::RangeEditor(const RangeCondition& condition, int digits, QWidget* parent)
    : ConditionEditor(parent),
      feature_(condition.feature),
      boxes_(new RangeBoxes(ConditionTitle(condition), AllowedRange(condition.feature, digits),
                            condition.range, this)) {
  Row(this)->addWidget(boxes_);
  connect(boxes_, &RangeBoxes::changed, this, &ConditionEditor::changed);
}

FilterCondition RangeEditor::Condition() const { return RangeCondition{feature_, boxes_->range()}; }

// A toggle's index means different things by feature. For a sum tail the index is the value
// itself. For a form, toggle i stands for forms_[i], so the names, the tips and forms_ must keep
// the same order: if forms_ began with 6, 3, the value 3 would check toggle 1, and Condition()
// would read toggle 1 back as 3.
ValueSetEditor::ValueSetEditor(const ValueSetCondition& condition, int digits, QWidget* parent)
    : ConditionEditor(parent), feature_(condition.feature) {
  const QString name = ConditionTitle(condition);
  std::vector<int> checked;
  if (feature_ == ListedFeature::SumTail) {
    toggles_ = DigitToggles(name, this);
    for (const int value : condition.values) checked.push_back(value);
  } else {
    forms_ = FormsOf(digits);
    QStringList names;
    for (const int form : forms_) names << FormWordsOf(form, digits).name;
    toggles_ = new ToggleRow(name, names, this);
    for (int i = 0; i < toggles_->count(); ++i) {
      toggles_->button(i)->setToolTip(FormWordsOf(forms_[static_cast<std::size_t>(i)], digits).tip);
    }
    for (const int value : condition.values) {
      const auto at = std::ranges::find(forms_, value);
      // A value that is no form of this length checks nothing, and is therefore gone from what
      // Condition() returns.
      if (at != forms_.end()) checked.push_back(static_cast<int>(at - forms_.begin()));
    }
  }
  toggles_->SetCheckedIndexes(checked);
  Row(this)->addWidget(toggles_);
  connect(toggles_, &ToggleRow::changed, this, &ConditionEditor::changed);
}

FilterCondition ValueSetEditor::Condition() const {
  ValueSetCondition condition{feature_, {}};
  for (const int index : toggles_->CheckedIndexes()) {
    // The reverse of the mapping in the constructor; both have to change together.
    condition.values.push_back(
        feature_ == ListedFeature::SumTail ? index : forms_[static_cast<std::size_t>(index)]);
  }
  return condition;
}

PatternEditor::PatternEditor(const PatternCondition& condition, int digits, QWidget* parent)
    : ConditionEditor(parent),
      feature_(condition.feature),
      digits_(digits),
      edit_(new QLineEdit(this)),
      note_(new QLabel(this)) {
  QStringList patterns;
  for (const std::string& pattern : condition.patterns) patterns << QString::fromStdString(pattern);
  // Joined with the separator PatternsIn splits at, so the stored patterns come back unchanged
  // from Condition().
  edit_->setText(patterns.join(u' '));
  edit_->setValidator(new PatternValidator(feature_, digits_, edit_));
  edit_->setPlaceholderText(PatternPlaceholder(feature_, digits_));
  edit_->setToolTip(PatternHelp(feature_, digits_));
  edit_->setAccessibleName(ConditionTitle(condition));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(edit_);
  layout->addWidget(note_);
  // The text was set before textChanged was connected, so the first note has to be asked for here.
  ShowNote();
  connect(edit_, &QLineEdit::textChanged, this, [this] {
    // The note comes first, so that it already fits the text when listeners of changed run.
    ShowNote();
    emit changed();
  });
}

FilterCondition PatternEditor::Condition() const {
  PatternCondition condition{feature_, {}};
  for (const QString& pattern : PatternsIn(edit_->text())) {
    // Patterns still being typed are left out, so the condition can be read between two
    // keystrokes: with four digits "BSBB SS" gives BSBB alone.
    if (pattern.size() == digits_) condition.patterns.push_back(pattern.toStdString());
  }
  return condition;
}

// Tells the user which patterns do not count yet or, failing that, that no pattern is there at
// all. The first takes precedence: with three digits "BS" is reported as incomplete, although the
// list of complete patterns is empty too.
void PatternEditor::ShowNote() {
  QStringList partial;
  for (const QString& pattern : PatternsIn(edit_->text())) {
    if (pattern.size() != digits_) partial << pattern;
  }
  if (!partial.isEmpty()) {
    note_->setText(digits_ == 3   ? tr("不足三位，不计入：%1").arg(partial.join(u' '))
                   : digits_ == 5 ? tr("不足五位，不计入：%1").arg(partial.join(u' '))
                                  : tr("不足四位，不计入：%1").arg(partial.join(u' ')));
  } else if (std::get<PatternCondition>(Condition()).patterns.empty()) {
    note_->setText(tr("尚无模式：没有号码满足此条件"));
  }
  // With at least one pattern and all of them complete neither text is set; the label keeps its
  // former one and is hidden instead.
  note_->setVisible(!partial.isEmpty() || std::get<PatternCondition>(Condition()).patterns.empty());
}

// One line per remainder on division by 3. The index r ties together the label, the boxes and the
// condition's range, here and in Condition(). Each range may run from no digit to all of them.
RouteCountEditor::RouteCountEditor(const RouteCountCondition& condition, int digits,
                                   QWidget* parent)
    : ConditionEditor(parent) {
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  for (int r = 0; r < 3; ++r) {
    const QString name = tr("%1路").arg(r);
    // A reference to the array's own pointer, so that the assignment below fills the member
    // Condition() reads.
    auto*& boxes = boxes_[static_cast<std::size_t>(r)];
    boxes = new RangeBoxes(name, {0, digits}, condition.ranges[static_cast<std::size_t>(r)], this);
    layout->addWidget(new QLabel(name, this), r, 0);
    layout->addWidget(boxes, r, 1);
    connect(boxes, &RangeBoxes::changed, this, &ConditionEditor::changed);
  }
}

FilterCondition RouteCountEditor::Condition() const {
  RouteCountCondition condition;
  for (std::size_t r = 0; r < 3; ++r) condition.ranges[r] = boxes_[r]->range();
  return condition;
}

// Three things are called digits here: the parameter is the number's length, condition.digits the
// chosen digits, and digits_ the toggles that show them. The length serves only as the upper limit
// of the count, since a number cannot hold more different digits than it has places.
GallEditor::GallEditor(const GallCondition& condition, int digits, QWidget* parent)
    : ConditionEditor(parent),
      digits_(DigitToggles(ConditionTitle(condition), this)),
      count_(new RangeBoxes(tr("胆码个数"), {0, digits}, condition.count, this)) {
  SetCheckedDigits(*digits_, condition.digits);
  count_->setToolTip(tr("号码含有几个不同的胆码"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(digits_);
  // Made without a parent; addLayout below hands it to the column. The labels in it are children
  // of the editor itself.
  auto* countRow = new QHBoxLayout;
  countRow->addWidget(new QLabel(tr("含其中"), this));
  countRow->addWidget(count_);
  countRow->addWidget(new QLabel(tr("个"), this));
  countRow->addStretch(1);
  layout->addLayout(countRow);
  connect(digits_, &ToggleRow::changed, this, &ConditionEditor::changed);
  connect(count_, &RangeBoxes::changed, this, &ConditionEditor::changed);
}

FilterCondition GallEditor::Condition() const {
  return GallCondition{CheckedDigits(*digits_), count_->range()};
}

// Needs no number length, because the chosen digits are ruled out at every position alike.
KillEditor::KillEditor(const KillCondition& condition, QWidget* parent)
    : ConditionEditor(parent), digits_(DigitToggles(ConditionTitle(condition), this)) {
  SetCheckedDigits(*digits_, condition.digits);
  digits_->setToolTip(tr("号码的各位都不是选中的数字"));
  Row(this)->addWidget(digits_);
  connect(digits_, &ToggleRow::changed, this, &ConditionEditor::changed);
}

FilterCondition KillEditor::Condition() const { return KillCondition{CheckedDigits(*digits_)}; }

// The vector gets one empty entry per position up front, and the loop fills each through a
// reference. Index 0 is the leftmost position in the labels, the toggles and the condition alike,
// so for three digits it is 百位.
PositionEditor::PositionEditor(const PositionCondition& condition, int digits, QWidget* parent)
    : ConditionEditor(parent), digits_(static_cast<std::size_t>(digits)) {
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  setToolTip(tr("每一位只能是选中的数字；一位都不选则不限"));
  for (int i = 0; i < digits; ++i) {
    auto*& row = digits_[static_cast<std::size_t>(i)];
    row = DigitToggles(PositionName(i, digits), this);
    SetCheckedDigits(*row, condition.digits[static_cast<std::size_t>(i)]);
    layout->addWidget(new QLabel(PositionName(i, digits), this), i, 0);
    layout->addWidget(row, i, 1);
    connect(row, &ToggleRow::changed, this, &ConditionEditor::changed);
  }
}

FilterCondition PositionEditor::Condition() const {
  PositionCondition condition;
  // Only as many entries are set as the number has positions; the others keep what a new
  // PositionCondition starts with.
  for (std::size_t i = 0; i < digits_.size(); ++i) condition.digits[i] = CheckedDigits(*digits_[i]);
  return condition;
}

ConsecutiveEditor::ConsecutiveEditor(const ConsecutiveCondition& condition, QWidget* parent)
    : ConditionEditor(parent),
      wanted_(new QRadioButton(tr("有连号"), this)),
      unwanted_(new QRadioButton(tr("无连号"), this)) {
  setToolTip(tr("连号：某两位的数字相差 1（如 3 与 4），不论位置"));
  // The group keeps the two buttons exclusive, so the state of wanted_ alone tells the choice, and
  // Condition() reads nothing else.
  auto* group = new QButtonGroup(this);
  group->addButton(wanted_);
  group->addButton(unwanted_);
  (condition.wanted ? wanted_ : unwanted_)->setChecked(true);
  auto* layout = Row(this);
  layout->addWidget(wanted_);
  layout->addWidget(unwanted_);
  layout->addStretch(1);
  // Switching toggles both buttons, so listening to one catches either direction; connecting the
  // second as well would emit changed twice per switch.
  connect(wanted_, &QRadioButton::toggled, this, &ConditionEditor::changed);
}

FilterCondition ConsecutiveEditor::Condition() const {
  return ConsecutiveCondition{wanted_->isChecked()};
}

// Returns null for a group; otherwise the new editor, owned by parent. The digits should be the
// length the condition was made for, since patterns and forms of another length are dropped when
// the editor is read.
ConditionEditor* MakeLeafEditor(const FilterCondition& condition, int digits, QWidget* parent) {
  return std::visit(LeafEditorMaker{digits, parent}, condition);
}

// Unlike MakeLeafEditor this also answers for a group. The editors call it with their own
// condition type, which converts to a FilterCondition on the way.
QString ConditionTitle(const FilterCondition& condition) {
  return std::visit(ConditionTitler{}, condition);
}

}  // namespace vextora
