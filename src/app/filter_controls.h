#pragma once

#include <QStringList>
#include <QWidget>
#include <string>
#include <vector>

#include "analysis/number_filter.h"

class QAbstractButton;
class QSpinBox;

namespace vextora {

// A range [low, high] of whole numbers as two spin boxes within allowed.
// Moving one end past the other takes the other along: a filter file may not
// hold a reversed range, so the form never makes one.
class RangeBoxes : public QWidget {
  Q_OBJECT

 public:
  // name: what a screen reader says before 从 and 到.
  RangeBoxes(const QString& name, ValueRange allowed, ValueRange range, QWidget* parent);

  ValueRange range() const;
  // Without changed: the caller tells what it changed as a whole.
  void SetRange(ValueRange range);

  QSpinBox* lowBox() const { return low_; }
  QSpinBox* highBox() const { return high_; }

 signals:
  void changed();

 private:
  QSpinBox* low_;
  QSpinBox* high_;
};

// Buttons that stay down when pressed, one per label, side by side.
class ToggleRow : public QWidget {
  Q_OBJECT

 public:
  // name: what a screen reader says before each button's label.
  ToggleRow(const QString& name, const QStringList& labels, QWidget* parent);

  int count() const { return static_cast<int>(buttons_.size()); }
  QAbstractButton* button(int index) const { return buttons_[static_cast<std::size_t>(index)]; }
  // The buttons down, in order.
  std::vector<int> CheckedIndexes() const;
  // Those buttons down, the others up, without changed.
  void SetCheckedIndexes(const std::vector<int>& indexes);

 signals:
  void changed();

 private:
  std::vector<QAbstractButton*> buttons_;
};

// A row of toggles for the digits 0-9.
ToggleRow* DigitToggles(const QString& name, QWidget* parent);
// The digits down, ascending, each once: a filter's digit string.
std::string CheckedDigits(const ToggleRow& digits);
// The digits of text down (any order, repeats allowed), the others up.
void SetCheckedDigits(ToggleRow& digits, const std::string& text);

}  // namespace vextora
