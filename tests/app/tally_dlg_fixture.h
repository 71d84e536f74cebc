#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/display_text.h"
#include "app/file_list.h"
#include "app/tally_dlg.h"
#include "app/tally_dlg_ids.h"
#include "support/recording_prompter.h"

namespace vextora::testing {

inline const std::string kExamples = VEXTORA_EXAMPLES_DIR;

// The examples' "*.txt" files in ascending byte order of their paths.
inline std::vector<std::string> ExampleFiles() {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(kExamples)) {
    if (entry.path().extension() == ".txt")
      files.push_back(kExamples + "/" + entry.path().filename().string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// A dialog with its recorder, shown on the offscreen screen. A recorder of
// another type can act while a message is up.
template <typename Recorder>
struct DialogFixture {
  Recorder prompter;
  CTallyDlg dlg{prompter};

  DialogFixture() { dlg.show(); }

  template <typename Widget>
  Widget* Control(const QString& name) {
    auto* widget = dlg.findChild<Widget*>(name);
    if (!widget) qFatal("control %s missing", qPrintable(name));
    return widget;
  }

  // 文件夹 as it shows the folder loaded last.
  std::string ShownFolder() { return PathBytes(Control<QLineEdit>(tally_ids::kFolder)->text()); }

  // The file list's entries, as the paths they stand for.
  std::vector<std::string> ListedPaths() {
    auto* list = Control<FileList>(tally_ids::kFileList);
    std::vector<std::string> paths;
    for (int row = 0; row < list->count(); ++row) paths.push_back(list->PathAt(row));
    return paths;
  }

  void LoadExamples() { Load(kExamples); }

  void Load(const std::string& folder) {
    prompter.folderAnswers.push_back(folder);
    Browse();
  }

  // "..." and the end of the load it starts, if any.
  void Browse() {
    dlg.OnBrowse();
    WaitForLoads();
  }

  void WaitForLoads() {
    if (!QTest::qWaitFor([this] { return !dlg.IsLoading(); }, 20000)) qFatal("load never ended");
  }

  // Keys reach the window's shortcuts only while it is the active window.
  bool Activate() {
    dlg.activateWindow();
    return QTest::qWaitForWindowActive(&dlg);
  }

  // 次数 and 至.
  void SetRange(const QString& lower, const QString& upper) {
    Control<QLineEdit>(tally_ids::kCountFrom)->setText(lower);
    Control<QLineEdit>(tally_ids::kCountTo)->setText(upper);
  }

  void Tally(int type, const QString& lower, const QString& upper, bool headers) {
    Control<QComboBox>(tally_ids::kStatType)->setCurrentIndex(type);
    SetRange(lower, upper);
    Control<QCheckBox>(tally_ids::kShowCounts)->setChecked(headers);
    dlg.OnTally();
  }
};

using Fixture = DialogFixture<RecordingPrompter>;

}  // namespace vextora::testing
