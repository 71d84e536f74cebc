#pragma once

#include <QList>
#include <QWidget>

namespace vextora {

// Tab goes from each control to the next in the order given, whatever order
// the controls were made in.
inline void SetTabOrder(const QList<QWidget*>& controls) {
  for (qsizetype i = 1; i < controls.size(); ++i)
    QWidget::setTabOrder(controls[i - 1], controls[i]);
}

}  // namespace vextora
