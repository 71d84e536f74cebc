#pragma once

#include <QList>
#include <QString>

class QLabel;
class QWidget;

namespace vextora {

// Marks a result that no longer matches the loaded files: its outputs are
// drawn in the palette's disabled text colour and a line says why, until the
// next tally clears the mark. The outputs stay enabled, so they can still be
// read, selected and copied.
class StaleMark {
 public:
  StaleMark(QLabel* line, QList<QWidget*> outputs);

  void Mark(const QString& reason);
  void Clear();
  bool IsMarked() const { return !reason_.isEmpty(); }
  const QString& Reason() const { return reason_; }

 private:
  QLabel* line_;
  QList<QWidget*> outputs_;
  QString reason_;
};

}  // namespace vextora
