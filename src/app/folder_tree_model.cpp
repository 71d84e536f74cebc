#include "app/folder_tree_model.h"

#include <QCollator>
#include <QFileIconProvider>
#include <algorithm>
#include <vector>

#include "app/display_text.h"
#include "files/sub_folders.h"

namespace vextora {

namespace {

constexpr int kPathBytesRole = Qt::UserRole + 1;
constexpr int kPathTextRole = Qt::UserRole + 2;
constexpr int kListedRole = Qt::UserRole + 3;

struct ShownFolder {
  std::string name;
  QString text;
};

// The folders a tree item shows, ordered by their shown names as a file
// manager orders them (the user's locale, numbers by value, case aside), the
// bytes settling ties so the order never depends on the listing's. A folder
// that cannot be read shows none, as an empty one does; it can still be chosen.
std::vector<ShownFolder> ShownSubFolders(const std::string& folder) {
  std::vector<ShownFolder> shown;
  for (std::string& name : ListSubFolders(folder).names) {
    if (name.starts_with('.')) continue;
    QString text = TextForDisplay(name);
    shown.push_back({std::move(name), std::move(text)});
  }
  QCollator collator;
  collator.setNumericMode(true);
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  std::sort(shown.begin(), shown.end(), [&collator](const ShownFolder& a, const ShownFolder& b) {
    const int order = collator.compare(a.text, b.text);
    return order != 0 ? order < 0 : a.name < b.name;
  });
  return shown;
}

// A folder's path and a name in it; "/" needs no second "/".
std::string Joined(const std::string& folder, std::string_view name) {
  std::string path = folder.ends_with('/') ? folder : folder + '/';
  return path.append(name);
}
QString Joined(const QString& folder, const QString& name) {
  return (folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/')) + name;
}

}  // namespace

FolderTreeModel::FolderTreeModel(QObject* parent)
    : QStandardItemModel(parent),
      folderIcon_(QFileIconProvider().icon(QAbstractFileIconProvider::Folder)) {
  appendRow(NewFolderItem("/", QStringLiteral("/"), QStringLiteral("/")));
}

std::string FolderTreeModel::FolderBytes(const QModelIndex& index) const {
  const QByteArray bytes = index.data(kPathBytesRole).toByteArray();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString FolderTreeModel::FolderText(const QModelIndex& index) const {
  return index.data(kPathTextRole).toString();
}

QModelIndex FolderTreeModel::IndexOf(const std::string& path) {
  if (!path.starts_with('/')) return {};
  QModelIndex folder = index(0, 0);
  for (std::size_t start = 1; start < path.size() && folder.isValid();) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string_view name = std::string_view(path).substr(start, end - start);
    if (!name.empty() && name != ".") folder = ChildNamed(folder, name);
    start = end + 1;
  }
  return folder;
}

// An unlisted folder offers to expand, as QFileSystemModel's did: listing every
// folder in view only to know whether it holds any would be slow.
bool FolderTreeModel::hasChildren(const QModelIndex& parent) const {
  return canFetchMore(parent) || QStandardItemModel::hasChildren(parent);
}

bool FolderTreeModel::canFetchMore(const QModelIndex& parent) const {
  return parent.isValid() && !parent.data(kListedRole).toBool();
}

void FolderTreeModel::fetchMore(const QModelIndex& parent) {
  if (!canFetchMore(parent)) return;
  QStandardItem* folder = itemFromIndex(parent);
  folder->setData(true, kListedRole);
  const std::string bytes = FolderBytes(parent);
  const QString text = FolderText(parent);
  QList<QStandardItem*> items;
  for (const ShownFolder& shown : ShownSubFolders(bytes)) {
    items.append(NewFolderItem(Joined(bytes, shown.name), Joined(text, shown.text), shown.text));
  }
  if (!items.isEmpty()) folder->appendRows(items);
}

QStandardItem* FolderTreeModel::NewFolderItem(const std::string& bytes, const QString& text,
                                              const QString& name) {
  auto* item = new QStandardItem(folderIcon_, name);
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  item->setData(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), kPathBytesRole);
  item->setData(text, kPathTextRole);
  item->setData(false, kListedRole);
  return item;
}

QModelIndex FolderTreeModel::ChildNamed(const QModelIndex& folder, std::string_view name) {
  fetchMore(folder);
  const std::string wanted = Joined(FolderBytes(folder), name);
  for (int row = 0; row < rowCount(folder); ++row) {
    const QModelIndex child = index(row, 0, folder);
    if (FolderBytes(child) == wanted) return child;
  }
  return {};
}

}  // namespace vextora
