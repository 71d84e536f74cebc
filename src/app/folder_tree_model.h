#pragma once

#include <QIcon>
#include <QStandardItemModel>
#include <QString>
#include <string>
#include <string_view>

namespace vextora {

// The chooser's folder tree: "/" on top, each folder's sub-folders listed when
// it is first expanded. Every item keeps its path's bytes beside the text
// shown, so a folder whose name is not UTF-8 (a GBK name from an unzipped
// archive) shows decoded yet is chosen by its own bytes. Files and hidden
// folders (names starting with ".") are left out.
class FolderTreeModel : public QStandardItemModel {
  Q_OBJECT

 public:
  explicit FolderTreeModel(QObject* parent = nullptr);

  // The folder's path as the file system names it, and as the path box shows
  // it; empty for an invalid index.
  std::string FolderBytes(const QModelIndex& index) const;
  QString FolderText(const QModelIndex& index) const;

  // The item of the folder at path (absolute; "" and "." levels skipped),
  // listing the folders on the way; invalid when a level is not in the tree.
  QModelIndex IndexOf(const std::string& path);

  bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
  bool canFetchMore(const QModelIndex& parent) const override;
  void fetchMore(const QModelIndex& parent) override;

 private:
  QStandardItem* NewFolderItem(const std::string& bytes, const QString& text, const QString& name);
  QModelIndex ChildNamed(const QModelIndex& folder, std::string_view name);

  QIcon folderIcon_;
};

}  // namespace vextora
