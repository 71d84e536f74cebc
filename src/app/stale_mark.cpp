#include "app/stale_mark.h"

#include <QLabel>
#include <QPalette>
#include <QWidget>
#include <utility>

namespace vextora {

StaleMark::StaleMark(QLabel* line, QList<QWidget*> outputs)
    : line_(line), outputs_(std::move(outputs)) {
  line_->hide();
}

void StaleMark::Mark(const QString& reason) {
  reason_ = reason;
  line_->setText(reason);
  line_->show();
  for (QWidget* output : outputs_) {
    // The widget's own palette, so the grey is the platform's.
    QPalette greyed = output->palette();
    const QColor disabled = greyed.color(QPalette::Disabled, QPalette::Text);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
      greyed.setColor(group, QPalette::Text, disabled);
    output->setPalette(greyed);
  }
}

void StaleMark::Clear() {
  reason_.clear();
  line_->clear();
  line_->hide();
  // An empty palette hands the widget back the one it inherits.
  for (QWidget* output : outputs_) output->setPalette(QPalette());
}

}  // namespace vextora
