#pragma once

#include <QDialog>

namespace vextora {

// Dialog 100: the program's icon, name and version, and its rights notice.
class CAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit CAboutBox(QWidget* parent = nullptr);
};

}  // namespace vextora
