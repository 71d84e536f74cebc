#pragma once

#include <QWidget>

class QLineEdit;

namespace vextora {

// An up-down control bound to an edit that accepts any text: a step reads the
// edit's number as a count bound, moves it by one within [minimum, maximum]
// (or by one towards that range from a number beyond it) and writes it back
// as decimal text. The Up and Down keys in the edit step
// it too. It takes no focus of its own, so the tab order passes it by.
class CountSpin : public QWidget {
  Q_OBJECT

 public:
  CountSpin(QLineEdit* buddy, int minimum, int maximum, QWidget* parent);

  void StepBy(int delta);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QLineEdit* buddy_;
  int minimum_;
  int maximum_;
  QWidget* upButton_;
  QWidget* downButton_;
};

}  // namespace vextora
