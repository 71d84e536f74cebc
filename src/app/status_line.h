#pragma once

#include <QStatusBar>
#include <QString>
#include <cstddef>

class QLabel;

namespace vextora {

// The main window's status bar. Fields of their own, on the right, say what
// is loaded (files, and from how many folders), what the last tally took
// (type and range) and listed (codes), whether a filter shaped it, and the state of the result; the
// message on the left says what the last command left out or found missing.
class StatusLine : public QStatusBar {
  Q_OBJECT

 public:
  explicit StatusLine(QWidget* parent);

  void ShowFiles(std::size_t files, std::size_t folders);
  // The last tally's type, range and codes listed; nothing before a tally.
  void ShowTally(const QString& type, long long lower, long long upper, long long codes);
  void ClearTally();
  // Whether a forecaster rule or a 缩水 filter shaped the result, or was left
  // out; empty: none.
  void ShowFilter(const QString& note);
  void ShowState(const QString& state);

  QString FilesText() const;
  QString TallyText() const;
  QString FilterText() const;
  QString StateText() const;

 private:
  QLabel* files_;
  QLabel* tally_;
  QLabel* filter_;
  QLabel* state_;
};

}  // namespace vextora
