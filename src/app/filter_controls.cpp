/*
 * Small input widgets for the filter form. They emit changed when the user edits them and stay
 * silent when code sets them, so a caller can load many values and report once. RangeBoxes keeps
 * its low end at or below its high end by moving the other box along; ToggleRow presents its
 * buttons as a list of indexes, which the digit helpers at the end read as the digits 0 to 9.
 */
#include "app/filter_controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>

namespace vextora {

RangeBoxes::RangeBoxes(const QString& name, ValueRange allowed, ValueRange range, QWidget* parent)
    : QWidget(parent), low_(new QSpinBox(this)), high_(new QSpinBox(this)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  const std::pair<QSpinBox*, QString> ends[] = {{low_, tr("从")}, {high_, tr("到")}};
  for (const auto& [box, word] : ends) {
    // The bounds must be set before the values: a spin box starts with 0 to 99 and would cut a
    // larger value down.
    box->setRange(allowed.low, allowed.high);
    box->setAccessibleName(name + QLatin1Char(' ') + word);
    // Typing a number of several digits would otherwise drag the other end
    // along at each digit.
    box->setKeyboardTracking(false);
    layout->addWidget(new QLabel(word, this));
    layout->addWidget(box);
  }
  layout->addStretch(1);
  SetRange(range);
  connect(low_, &QSpinBox::valueChanged, this, [this](int low) {
    if (high_->value() < low) {
      // Blocked, the other box does not run its own handler, so one edit gives one changed. With
      // 10 to 20 shown, setting low to 25 makes it 25 to 25.
      const QSignalBlocker quiet(high_);
      high_->setValue(low);
    }
    emit changed();
  });
  connect(high_, &QSpinBox::valueChanged, this, [this](int high) {
    if (low_->value() > high) {
      const QSignalBlocker quiet(low_);
      low_->setValue(high);
    }
    emit changed();
  });
}

ValueRange RangeBoxes::range() const { return {low_->value(), high_->value()}; }

void RangeBoxes::SetRange(ValueRange range) {
  const QSignalBlocker quietLow(low_);
  const QSignalBlocker quietHigh(high_);
  low_->setValue(range.low);
  // Compares with the value the low box really took, after its clamping to the bounds. A reversed
  // range such as 30 to 20 becomes 30 to 30.
  high_->setValue(std::max(range.high, low_->value()));
}

ToggleRow::ToggleRow(const QString& name, const QStringList& labels, QWidget* parent)
    : QWidget(parent) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  for (const QString& label : labels) {
    auto* button = new QToolButton(this);
    button->setText(label);
    button->setCheckable(true);
    button->setAccessibleName(name + QLatin1Char(' ') + label);
    layout->addWidget(button);
    buttons_.push_back(button);
    connect(button, &QToolButton::toggled, this, &ToggleRow::changed);
  }
  layout->addStretch(1);
}

std::vector<int> ToggleRow::CheckedIndexes() const {
  std::vector<int> indexes;
  for (int i = 0; i < count(); ++i) {
    if (button(i)->isChecked()) indexes.push_back(i);
  }
  return indexes;
}

void ToggleRow::SetCheckedIndexes(const std::vector<int>& indexes) {
  for (int i = 0; i < count(); ++i) {
    // Otherwise each button that flips would emit changed through its toggled signal.
    const QSignalBlocker quiet(button(i));
    // An index without a button matches nothing, and order or repeats in the list make no
    // difference.
    button(i)->setChecked(std::find(indexes.begin(), indexes.end(), i) != indexes.end());
  }
}

ToggleRow* DigitToggles(const QString& name, QWidget* parent) {
  QStringList digits;
  for (int d = 0; d <= 9; ++d) digits << QString::number(d);
  // Labels start at 0, so a button's index is its digit; the two functions below rely on that.
  return new ToggleRow(name, digits, parent);
}

std::string CheckedDigits(const ToggleRow& digits) {
  std::string text;
  for (const int d : digits.CheckedIndexes()) text += static_cast<char>('0' + d);
  return text;
}

void SetCheckedDigits(ToggleRow& digits, const std::string& text) {
  std::vector<int> indexes;
  for (const char c : text) {
    // Other characters are skipped: "7a2" presses 7 and 2, which CheckedDigits then gives back as
    // "27".
    if (c >= '0' && c <= '9') indexes.push_back(c - '0');
  }
  digits.SetCheckedIndexes(indexes);
}

}  // namespace vextora
