#include "app/file_list.h"

#include <QDesktopServices>
#include <QMenu>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QUrl>

#include "app/app_icon.h"
#include "app/display_text.h"

namespace vextora {

namespace {

constexpr int kPathRole = Qt::UserRole;

// Lets the list elide its names: an item is as wide as the list, never
// wider, so the list does not scroll sideways and cut the names off.
class FitWidthDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {0, QStyledItemDelegate::sizeHint(option, index).height()};
  }
};

// The path below folder, or the file's name where it is not below it.
std::string ShownName(const std::string& path, const std::string& folder) {
  if (!folder.empty() && path.size() > folder.size() + 1 && path.starts_with(folder) &&
      path[folder.size()] == '/') {
    return path.substr(folder.size() + 1);
  }
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

FileList::FileList(QWidget* parent) : QListWidget(parent) {
  setTextElideMode(Qt::ElideMiddle);
  setItemDelegate(new FitWidthDelegate(this));
  // Every row is one line of text: laying out each of ten thousand names to
  // learn its height would cost more than loading its file.
  setUniformItemSizes(true);
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
    const int row = indexAt(pos).row();
    if (row >= 0) CreateFileMenu(row)->exec(viewport()->mapToGlobal(pos));
  });
}

void FileList::AddFile(const std::string& path, const std::string& folder) {
  // Both texts are set before the item joins the list, which then hears of it once.
  auto* item = new QListWidgetItem(PathForDisplay(ShownName(path, folder)));
  item->setToolTip(PathForDisplay(path));
  item->setData(kPathRole, QByteArray(path.data(), static_cast<qsizetype>(path.size())));
  addItem(item);
}

std::string FileList::PathAt(int row) const {
  const QListWidgetItem* shown = item(row);
  return shown ? shown->data(kPathRole).toByteArray().toStdString() : std::string();
}

void FileList::SetPlaceholderText(const QString& text) {
  placeholder_ = text;
  viewport()->update();
}

std::unique_ptr<QMenu> FileList::CreateFileMenu(int row) {
  auto menu = std::make_unique<QMenu>(this);
  QAction* remove =
      menu->addAction(ThemeIcon("list-remove", QStyle::SP_TrashIcon), tr("从列表中移除(&R)"), this,
                      [this, row] { emit removeRequested(row); });
  remove->setObjectName(QStringLiteral("removeFile"));
  remove->setEnabled(isEnabled());
  const QString folder = PathForQt(FolderOf(PathAt(row)));
  QAction* open =
      menu->addAction(ThemeIcon("folder-open", QStyle::SP_DirOpenIcon), tr("打开所在文件夹(&O)"),
                      this, [folder] { QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); });
  open->setObjectName(QStringLiteral("openFolder"));
  return menu;
}

// The hint sits where the files will be, in the palette's placeholder colour.
void FileList::paintEvent(QPaintEvent* event) {
  QListWidget::paintEvent(event);
  if (count() > 0 || placeholder_.isEmpty()) return;
  QPainter painter(viewport());
  painter.setPen(palette().color(QPalette::PlaceholderText));
  const int margin = style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, this);
  painter.drawText(viewport()->rect().adjusted(margin, margin, -margin, -margin),
                   Qt::AlignCenter | Qt::TextWordWrap, placeholder_);
}

}  // namespace vextora
