#pragma once

#include <QPalette>
#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vextora {

// A bar chart drawn with QPainter: one bar per key (a file count, a group
// rank), its height the value. The key axis runs from the smallest key to the
// largest, a slot per key, labelled at a "nice" step that ends on the largest;
// the value axis is linear from 0, or logarithmic on demand. One key can be
// selected and several marked; each shows in its own palette colour, at least
// 3 px wide however narrow the slots, and a legend names the colours. Hovering
// a bar shows its figures; so does stepping onto it with the arrow keys, Home
// and End.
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
  // The legend's names of the selected key's and the marked keys' colours,
  // for bars without references.
  void SetMarkLegend(QString selectedName, QString markedName);
  // Values on a logarithmic scale, decades labelled; linear from 0 otherwise.
  void SetLogScale(bool logScale);
  bool logScale() const { return logScale_; }
  // Drawn in the palette's disabled colours: figures that are out of date.
  void SetMuted(bool muted);
  bool muted() const { return muted_; }
  // Whether bars like these read better on a logarithmic scale.
  static bool SuitsLogScale(const std::vector<Bar>& bars);

  const std::vector<Bar>& bars() const { return bars_; }
  const std::vector<std::uint32_t>& markedKeys() const { return marked_; }
  // The bar under a point of the widget, if any; its rectangle.
  std::optional<std::size_t> BarAt(const QPoint& point) const;
  QRect BarRect(std::size_t bar) const;
  // The bar's reference beside it; empty without one.
  QRect ReferenceRect(std::size_t bar) const;
  QString ToolTipAt(const QPoint& point) const;
  // The colour swatch of the legend's entry (from 0, left to right); empty
  // without a legend or such an entry.
  QRect LegendSwatch(std::size_t entry) const;
  // The labelled keys and values, in the order drawn.
  std::vector<std::uint32_t> KeyTicks() const;
  std::vector<double> ValueTicks() const;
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
  // The values at the bottom and the top of the plot: 0 and the largest
  // value or reference, whole; on a logarithmic scale, from half a decade
  // below the smallest above 0 (so that it shows) to the decade at or above
  // the largest.
  std::pair<double, double> ValueSpan() const;
  bool Logarithmic() const;
  bool Paired() const;
  bool HasLegend() const;
  // The smallest and the largest key.
  std::pair<std::uint32_t, std::uint32_t> KeySpan() const;
  // The part of the plot's width for bar, and how tall height is drawn.
  std::pair<int, int> SlotSpan(std::size_t bar) const;
  int KeyCentre(std::uint32_t key) const;
  int HeightOf(double height) const;
  bool IsMarked(std::uint32_t key) const;
  bool StandsOut(std::size_t bar) const;
  QColor Colour(QPalette::ColorRole role) const;
  // The legend's entries: a name and how its swatch is drawn.
  struct LegendEntry {
    QString name;
    QPalette::ColorRole colour;
    bool isMarker;
  };
  std::vector<LegendEntry> LegendEntries() const;
  QRect LegendArea() const;
  void PaintMark(QPainter& painter, int x, int bottom, const QFontMetrics& metrics) const;
  void PaintAxes(QPainter& painter, const QFontMetrics& metrics) const;
  void PaintLegend(QPainter& painter) const;

  QString keyTitle_;
  QString valueTitle_;
  Describe describe_;
  std::vector<Bar> bars_;
  std::optional<std::uint32_t> selected_;
  std::vector<std::uint32_t> marked_;
  QString valueName_;
  QString referenceName_;
  QString markName_;
  QString selectedName_;
  QString markedName_;
  // What the bars span, found once per SetBars.
  struct Extent {
    double smallest = 0;  // above 0; 0 when none is
    double largest = 0;
    std::uint32_t firstKey = 0;
    std::uint32_t lastKey = 0;
    bool paired = false;
  };
  Extent extent_;
  bool logScale_ = false;
  bool muted_ = false;
  std::optional<std::size_t> keyBar_;
};

}  // namespace vextora
