#include "app/count_spin.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

#include "analysis/report.h"

namespace vextora {

namespace {

QToolButton* ArrowButton(Qt::ArrowType arrow, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setArrowType(arrow);
  button->setFocusPolicy(Qt::NoFocus);
  button->setAutoRepeat(true);  // held down, it keeps stepping
  return button;
}

}  // namespace

CountSpin::CountSpin(QLineEdit* buddy, int minimum, int maximum, QWidget* parent)
    : QWidget(parent), buddy_(buddy), minimum_(minimum), maximum_(maximum) {
  setFocusPolicy(Qt::NoFocus);
  auto* up = ArrowButton(Qt::UpArrow, this);
  auto* down = ArrowButton(Qt::DownArrow, this);
  up->setObjectName(QStringLiteral("up"));
  down->setObjectName(QStringLiteral("down"));
  connect(up, &QToolButton::clicked, this, [this] { StepBy(1); });
  connect(down, &QToolButton::clicked, this, [this] { StepBy(-1); });
  upButton_ = up;
  downButton_ = down;
  buddy_->installEventFilter(this);
}

void CountSpin::StepBy(int delta) {
  // Widened so that a typed bound near the int limits cannot overflow.
  const long long current = ParseCountBound(buddy_->text().toStdString());
  long long next = std::clamp<long long>(current + delta, minimum_, maximum_);
  // A bound beyond the arrows' range (typed, or set by a load of more files)
  // steps by one towards it and never jumps to its edge.
  if (current > maximum_) next = delta > 0 ? current : current + delta;
  if (current < minimum_) next = delta < 0 ? current : current + delta;
  buddy_->setText(QString::number(next));
}

bool CountSpin::eventFilter(QObject* watched, QEvent* event) {
  if (watched == buddy_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      StepBy(key == Qt::Key_Up ? 1 : -1);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void CountSpin::resizeEvent(QResizeEvent* event) {
  const int half = height() / 2;
  upButton_->setGeometry(0, 0, width(), half);
  downButton_->setGeometry(0, half, width(), height() - half);
  QWidget::resizeEvent(event);
}

}  // namespace vextora
