#pragma once

#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vextora {

// A bar chart drawn with QPainter: one bar per key (a file count, a group
// rank) in the order given, its height the value. One key can be selected and
// several marked; each shows in its own palette colour. Hovering a bar shows
// its figures; so does stepping onto it with the arrow keys, Home and End.
//
// Bars that carry a reference (what chance gives, say) are drawn paired: the
// value and the reference side by side in two colours named by a legend, and
// a marked key gets a marker above its value bar instead of a colour.
class BarChart : public QWidget {
  Q_OBJECT

 public:
  struct Bar {
    std::uint32_t key = 0;
    std::size_t value = 0;
    std::optional<double> reference;
  };
  // The tooltip of a bar.
  using Describe = std::function<QString(const Bar&)>;

  BarChart(QString keyTitle, QString valueTitle, Describe describe, QWidget* parent = nullptr);

  void SetBars(std::vector<Bar> bars);
  void SetSelectedKey(std::optional<std::uint32_t> key);
  void SetMarkedKeys(std::vector<std::uint32_t> keys);
  // The legend's names of the values, the references and the marker.
  void SetLegend(QString valueName, QString referenceName, QString markName);

  const std::vector<Bar>& bars() const { return bars_; }
  const std::vector<std::uint32_t>& markedKeys() const { return marked_; }
  // The bar under a point of the widget, if any; its rectangle.
  std::optional<std::size_t> BarAt(const QPoint& point) const;
  QRect BarRect(std::size_t bar) const;
  // The bar's reference beside it; empty without one.
  QRect ReferenceRect(std::size_t bar) const;
  QString ToolTipAt(const QPoint& point) const;
  // The bar the keys stepped onto, and its figures; none after new bars.
  std::optional<std::size_t> keyBar() const { return keyBar_; }
  QString KeyBarText() const;

  // The chart as PNG bytes, as it shows now.
  std::string PngBytes();

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QRect PlotArea() const;
  // The value at the top of the plot: the largest value or reference, whole.
  double AxisTop() const;
  bool Paired() const;
  // The part of the plot's width for bar, and how tall height is drawn.
  std::pair<int, int> SlotSpan(std::size_t bar) const;
  int HeightOf(double height) const;
  bool IsMarked(std::uint32_t key) const;
  void PaintMark(QPainter& painter, int x, int bottom, const QFontMetrics& metrics) const;
  void PaintLegend(QPainter& painter, const QRect& area) const;

  QString keyTitle_;
  QString valueTitle_;
  Describe describe_;
  std::vector<Bar> bars_;
  std::optional<std::uint32_t> selected_;
  std::vector<std::uint32_t> marked_;
  QString valueName_;
  QString referenceName_;
  QString markName_;
  std::optional<std::size_t> keyBar_;
};

}  // namespace vextora
