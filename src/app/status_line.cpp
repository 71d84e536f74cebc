/*
 * Builds four labels on the right of a status bar and fills them through plain setters. The bar
 * keeps no state of its own beyond the labels' texts, which the getters read back.
 */
#include "app/status_line.h"

#include <QLabel>

namespace vextora {

namespace {

QLabel* Field(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  // Plain text shows a value containing markup, such as "<b>", literally instead of rendering it.
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

StatusLine::StatusLine(QWidget* parent)
    : QStatusBar(parent),
      files_(Field("statusFiles", this)),
      tally_(Field("statusTally", this)),
      filter_(Field("statusFilter", this)),
      state_(Field("statusState", this)) {
  setObjectName(QStringLiteral("status"));
  for (QLabel* field : {files_, tally_, filter_, state_}) addPermanentWidget(field);
  ClearTally();
  ShowFilter(QString());
}

void StatusLine::ShowFiles(std::size_t files, std::size_t folders) {
  files_->setText(files == 0 ? tr("未载入文件")
                             : tr("%1 个文件（%2 个文件夹）").arg(files).arg(folders));
}

void StatusLine::ShowTally(const QString& type, long long lower, long long upper, long long codes) {
  tally_->setText(tr("%1，次数 %2 至 %3，码数 %4").arg(type).arg(lower).arg(upper).arg(codes));
  tally_->show();
}

void StatusLine::ClearTally() {
  // Cleared as well as hidden, because TallyText() reads the label whether or not it is visible.
  tally_->clear();
  tally_->hide();
}

void StatusLine::ShowFilter(const QString& note) {
  filter_->setText(note);
  // An empty note hides the field, so the constructor's ShowFilter(QString()) starts it out of
  // sight.
  filter_->setVisible(!note.isEmpty());
}

void StatusLine::ShowState(const QString& state) { state_->setText(state); }

QString StatusLine::FilesText() const { return files_->text(); }
QString StatusLine::TallyText() const { return tally_->text(); }
QString StatusLine::FilterText() const { return filter_->text(); }
QString StatusLine::StateText() const { return state_->text(); }

}  // namespace vextora
