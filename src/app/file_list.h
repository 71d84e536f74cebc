#pragma once

#include <QListWidget>
#include <QString>
#include <memory>
#include <string>

class QMenu;

namespace vextora {

// 文件名: each loaded file by its name within the folder it was loaded from
// (a file loaded alone by its name), the whole path in its tooltip; the
// path's bytes are kept with the item. Empty, it says how to load files. A
// right click on a file offers to remove it from the loaded set or to open
// its folder.
class FileList : public QListWidget {
  Q_OBJECT

 public:
  explicit FileList(QWidget* parent);

  // folder is the folder the file was loaded from, or empty.
  void AddFile(const std::string& path, const std::string& folder);
  std::string PathAt(int row) const;

  void SetPlaceholderText(const QString& text);
  const QString& PlaceholderText() const { return placeholder_; }

  // The menu of the file at row: remove it, open its folder.
  std::unique_ptr<QMenu> CreateFileMenu(int row);

 signals:
  void removeRequested(int row);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString placeholder_;
};

}  // namespace vextora
