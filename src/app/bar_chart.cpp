/*
 * Draws a bar chart of whole-number keys, with an optional reference value beside a bar's own, and
 * answers mouse hovering and arrow keys with a text for the bar concerned. SetBars reduces the
 * bars to their extent: largest and smallest positive value, first and last key, and whether there
 * are references. Axis spans, plot area and bar rectangles are worked out from that extent, the
 * font and the widget's size whenever they are asked for. Painting, hit testing and keyboard steps
 * share these rectangles, so what is drawn and what answers stay in step. The setters store their
 * input and schedule a repaint.
 */
#include "app/bar_chart.h"

#include <QBuffer>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "app/axis_ticks.h"

namespace vextora {

namespace {

// However narrow the slots, a bar that stands out (the selected key's, a
// marked one's) is wide enough to see and to point at.
constexpr int kStandingOutWidth = 3;

// Up to ten significant digits without trailing zeros: 1000 stays "1000", while 0.00001 becomes
// "1e-05".
QString ValueText(double value) { return QString::number(value, 'g', 10); }

}  // namespace

BarChart::BarChart(QString keyTitle, QString valueTitle, Describe describe, QWidget* parent)
    : QWidget(parent),
      keyTitle_(std::move(keyTitle)),
      valueTitle_(std::move(valueTitle)),
      describe_(std::move(describe)) {
  // Qt no longer clears the background before a paint, so paintEvent has to fill the whole widget
  // itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  // Focus by Tab as well as by click, which keyPressEvent needs to receive the arrow keys.
  setFocusPolicy(Qt::StrongFocus);
}

// The bars may come in any key order, since the key range is searched for; keyboard steps follow
// the order given here.
void BarChart::SetBars(std::vector<Bar> bars) {
  bars_ = std::move(bars);
  extent_ = {};
  for (const Bar& bar : bars_) {
    // References count towards the extent too, so that they fit under the top of the axis; a
    // missing one counts as 0 and changes nothing.
    for (const double value : {static_cast<double>(bar.value), bar.reference.value_or(0)}) {
      extent_.largest = std::max(extent_.largest, value);
      if (value > 0) {
        // A smallest of 0 means none found yet. Values 0, 5 and 0.2 give 5, then 0.2; the zero is
        // passed over because a logarithmic axis cannot start there.
        extent_.smallest = extent_.smallest == 0 ? value : std::min(extent_.smallest, value);
      }
    }
    // One bar with a reference makes the whole chart paired; bars without one then still keep to
    // the left half of their slot.
    extent_.paired = extent_.paired || bar.reference.has_value();
  }
  if (!bars_.empty()) {
    const auto [lowest, highest] = std::minmax_element(
        bars_.begin(), bars_.end(), [](const Bar& a, const Bar& b) { return a.key < b.key; });
    extent_.firstKey = lowest->key;
    extent_.lastKey = highest->key;
  }
  // The keyboard's bar is an index into the former bars and could lie past the end of the new
  // ones.
  keyBar_.reset();
  update();
}

// Held as a key, not an index, so the selection outlives SetBars; a key without a bar highlights
// nothing.
void BarChart::SetSelectedKey(std::optional<std::uint32_t> key) {
  selected_ = key;
  update();
}

void BarChart::SetMarkedKeys(std::vector<std::uint32_t> keys) {
  marked_ = std::move(keys);
  update();
}

void BarChart::SetLegend(QString valueName, QString referenceName, QString markName) {
  valueName_ = std::move(valueName);
  referenceName_ = std::move(referenceName);
  markName_ = std::move(markName);
  update();
}

// These names show in unpaired charts alone. Giving the first one adds a legend line below the
// axis, so the plot gets shorter.
void BarChart::SetMarkLegend(QString selectedName, QString markedName) {
  selectedName_ = std::move(selectedName);
  markedName_ = std::move(markedName);
  update();
}

// A request rather than a guarantee: Logarithmic() also wants a value above zero.
void BarChart::SetLogScale(bool logScale) {
  logScale_ = logScale;
  update();
}

void BarChart::SetMuted(bool muted) {
  muted_ = muted;
  update();
}

// Judges the bars passed in, by their own values without the references, and leaves the chart's
// state alone.
bool BarChart::SuitsLogScale(const std::vector<Bar>& bars) {
  std::vector<double> values;
  for (const Bar& bar : bars) values.push_back(static_cast<double>(bar.value));
  return SpansMoreThanTwoDecades(values);
}

bool BarChart::IsMarked(std::uint32_t key) const {
  return std::find(marked_.begin(), marked_.end(), key) != marked_.end();
}

bool BarChart::StandsOut(std::size_t bar) const {
  return bars_[bar].key == selected_ || IsMarked(bars_[bar].key);
}

bool BarChart::Paired() const { return extent_.paired; }

// Must agree with LegendEntries: PlotArea reserves the third line below the plot by this answer,
// and PaintLegend draws there.
bool BarChart::HasLegend() const {
  return Paired() || (!bars_.empty() && !(markedName_.isEmpty() && selectedName_.isEmpty()));
}

// Muting borrows the disabled palette without disabling the widget, so tooltips and keys go on
// working.
QColor BarChart::Colour(QPalette::ColorRole role) const {
  return palette().color(muted_ ? QPalette::Disabled : palette().currentColorGroup(), role);
}

QSize BarChart::sizeHint() const { return {480, 260}; }
QSize BarChart::minimumSizeHint() const { return {160, 120}; }

// Room on the left for the value labels, below for the key labels and the
// titles (and the legend), above for the value title (and the markers of
// paired bars).
QRect BarChart::PlotArea() const {
  const QFontMetrics metrics(font());
  const int lines = HasLegend() ? 3 : 2;
  int labels = 0;
  // The ticks must not depend on the plot area, directly or through HeightOf, or this would call
  // itself without end.
  for (const double value : ValueTicks()) {
    labels = std::max(labels, metrics.horizontalAdvance(ValueText(value)));
  }
  const int left = labels + metrics.height() + 8;
  // Key labels, key title and legend take a line each: at a font height of 16 that is 3 * 16 + 8 =
  // 56 pixels, or 40 without a legend.
  const int bottom = lines * metrics.height() + 8;
  const int top = metrics.height() + 4 + (Paired() ? metrics.height() / 2 : 0);
  return rect().adjusted(left, top, -8, -bottom);
}

// Without a positive value the axis falls back to linear, as the logarithm of zero has no place on
// it.
bool BarChart::Logarithmic() const { return logScale_ && extent_.smallest > 0; }

std::pair<double, double> BarChart::ValueSpan() const {
  if (!Logarithmic()) return {0, std::ceil(extent_.largest)};
  // Whole decades around the values, and half a decade more below: 3 to 450 gives about 0.316 to
  // 1000. The extra half lets a smallest value of exactly 1 rise above the axis, and keeps the
  // span from being zero when the values all equal 1.
  return {std::pow(10.0, std::floor(std::log10(extent_.smallest)) - 0.5),
          std::pow(10.0, std::ceil(std::log10(extent_.largest)))};
}

std::vector<double> BarChart::ValueTicks() const {
  const auto [bottom, top] = ValueSpan();
  if (!Logarithmic()) return {0, top};
  std::vector<double> decades;
  // Starts at the first power of ten inside the span, so 0.316 to 1000 gives 1, 10, 100, 1000. The
  // slight tolerance keeps the top decade when repeated multiplying has drifted a little above it.
  for (double decade = std::pow(10.0, std::ceil(std::log10(bottom))); decade <= top * 1.0001;
       decade *= 10) {
    decades.push_back(decade);
  }
  return decades;
}

std::pair<std::uint32_t, std::uint32_t> BarChart::KeySpan() const {
  return {extent_.firstKey, extent_.lastKey};
}

// A slot per key from the smallest to the largest, a fifth of each left as
// a gap while there is room for one.
std::pair<int, int> BarChart::SlotSpan(std::size_t bar) const {
  const QRect plot = PlotArea();
  const auto [first, last] = KeySpan();
  // The 1 is added as a double, so a key range over the full 32 bits does not wrap round to zero
  // slots.
  const double slot = static_cast<double>(plot.width()) / (static_cast<double>(last - first) + 1);
  const double gap = slot >= 4 ? slot / 5 : 0;
  const double place = static_cast<double>(bars_[bar].key - first);
  // Keys 10 to 19 on 400 pixels have slots of 40 with a gap of 8; key 12 then runs from 84 to 116
  // pixels right of the plot's left edge.
  return {plot.left() + static_cast<int>(slot * place + gap / 2),
          plot.left() + static_cast<int>(slot * (place + 1) - gap / 2)};
}

// Takes a key because an axis label may fall on one without a bar. The key must not be below the
// first, as the subtraction is unsigned.
int BarChart::KeyCentre(std::uint32_t key) const {
  const QRect plot = PlotArea();
  const auto [first, last] = KeySpan();
  const double slot = static_cast<double>(plot.width()) / (static_cast<double>(last - first) + 1);
  return plot.left() + static_cast<int>(slot * (static_cast<double>(key - first) + 0.5));
}

// Something above zero is at least a pixel tall.
int BarChart::HeightOf(double height) const {
  // Returning here also keeps zero away from the logarithm below.
  if (height <= 0) return 0;
  const auto [bottom, top] = ValueSpan();
  // On a logarithmic axis from 0.316 to 1000, a value of 100 reaches (2 + 0.5) / (3 + 0.5), about
  // 71% of the height.
  const double share = Logarithmic() ? (std::log10(height) - std::log10(bottom)) /
                                           (std::log10(top) - std::log10(bottom))
                                     : height / std::max(top, 1.0);
  const int pixels = static_cast<int>(static_cast<double>(PlotArea().height()) * share);
  return std::max(pixels, 1);
}

QRect BarChart::BarRect(std::size_t bar) const {
  if (bars_.empty() || bar >= bars_.size()) return {};
  const QRect plot = PlotArea();
  auto [left, right] = SlotSpan(bar);
  // The left half of the slot is the bar's, the right half ReferenceRect's.
  if (Paired()) right = left + (right - left) / 2;
  int width = std::max(right - left, 1);
  if (StandsOut(bar) && width < kStandingOutWidth) {
    // Widens about the middle: a bar 1 pixel wide moves 1 to the left and becomes 3 wide.
    left -= (kStandingOutWidth - width) / 2;
    width = kStandingOutWidth;
  }
  const int height = HeightOf(static_cast<double>(bars_[bar].value));
  // QRect's bottom() is its last row of pixels, hence the 1: the bar's lowest row lies on the axis
  // line. A value of zero gives an empty rectangle that still has its place across.
  return {left, plot.bottom() + 1 - height, width, height};
}

QRect BarChart::ReferenceRect(std::size_t bar) const {
  // Callers need not check for a reference: filling an empty rectangle paints nothing, and uniting
  // with it leaves the other unchanged.
  if (bar >= bars_.size() || !bars_[bar].reference) return {};
  const QRect plot = PlotArea();
  const auto [slotLeft, right] = SlotSpan(bar);
  const int left = slotLeft + (right - slotLeft) / 2;
  const int height = HeightOf(*bars_[bar].reference);
  return {left, plot.bottom() + 1 - height, std::max(right - left, 1), height};
}

// The whole slot answers, not only the bar, so a short bar is easy to hover;
// a bar that stands out answers over its whole width first.
std::optional<std::size_t> BarChart::BarAt(const QPoint& point) const {
  const QRect plot = PlotArea();
  if (bars_.empty() || point.x() < plot.left() || point.x() > plot.right() ||
      point.y() < plot.top() || point.y() > plot.bottom()) {
    return std::nullopt;
  }
  for (std::size_t bar = 0; bar < bars_.size(); ++bar) {
    // The height is not compared, so a short bar that stands out answers over the full height of
    // the plot.
    const QRect shown = BarRect(bar);
    if (StandsOut(bar) && point.x() >= shown.left() && point.x() <= shown.right()) return bar;
  }
  const auto [first, last] = KeySpan();
  const double slotCount = static_cast<double>(last - first) + 1;
  // With keys 10 to 19 on 400 pixels, a point 95 pixels in gives 95 * 10 / 400 = 2.375, so key 12.
  // The cap keeps rounding from stepping past the last key.
  const auto key = first + static_cast<std::uint32_t>(
                               std::min(static_cast<double>(point.x() - plot.left()) * slotCount /
                                            static_cast<double>(std::max(plot.width(), 1)),
                                        slotCount - 1));
  const auto found =
      std::find_if(bars_.begin(), bars_.end(), [key](const Bar& bar) { return bar.key == key; });
  // Keys may have holes, and a slot without a bar answers nothing.
  if (found == bars_.end()) return std::nullopt;
  return static_cast<std::size_t>(found - bars_.begin());
}

QString BarChart::ToolTipAt(const QPoint& point) const {
  const std::optional<std::size_t> bar = BarAt(point);
  return bar ? describe_(bars_[*bar]) : QString();
}

std::vector<std::uint32_t> BarChart::KeyTicks() const {
  if (bars_.empty()) return {};
  const QFontMetrics metrics(font());
  const auto [first, last] = KeySpan();
  // Labels at least half a step apart: a step is at least two labels wide.
  const int labelWidth = metrics.horizontalAdvance(QString::number(last)) + 6;
  // A plot 600 pixels wide with labels of 30 asks for at most 600 / 60 + 1 = 11.
  const auto most = static_cast<std::size_t>(PlotArea().width() / (2 * labelWidth) + 1);
  return NiceTicks(first, last, most);
}

void BarChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Colour(QPalette::Base));
  const QFontMetrics metrics(font());
  painter.setPen(Colour(QPalette::Text));
  if (bars_.empty()) {
    painter.drawText(rect(), Qt::AlignCenter, tr("没有可画的号码"));
    return;
  }
  // The axes first: a bar a pixel tall stands on the axis line, not under it.
  PaintAxes(painter, metrics);
  const bool paired = Paired();
  // The bars that stand out last, over any narrow neighbour they overlap.
  std::vector<std::size_t> order(bars_.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Moves indexes, not bars, and keeps the order within both groups: of five bars with the third
  // standing out, the order is 0, 1, 3, 4, 2.
  std::stable_partition(order.begin(), order.end(),
                        [this](std::size_t bar) { return !StandsOut(bar); });
  for (const std::size_t i : order) {
    const bool selected = bars_[i].key == selected_;
    const bool marked = IsMarked(bars_[i].key);
    // Selection wins over a mark. In a paired chart marked and unmarked bars share a colour, which
    // is why the mark gets a triangle there.
    const QPalette::ColorRole role = selected           ? QPalette::Highlight
                                     : paired || marked ? QPalette::Link
                                                        : QPalette::Mid;
    painter.fillRect(BarRect(i), Colour(role));
    if (!paired) continue;
    painter.fillRect(ReferenceRect(i), Colour(QPalette::Mid));
    // A value of one or two next to chance's tallest is too short to see: a
    // marker above it says it is there.
    if (marked) PaintMark(painter, BarRect(i).center().x(), BarRect(i).top() - 2, metrics);
  }
  if (keyBar_ && hasFocus()) {
    painter.save();
    painter.setPen(QPen(Colour(QPalette::Text), 1, Qt::DotLine));
    // drawRect reaches one pixel further right and down than the rectangle, so these uneven
    // margins frame the bars evenly by 2 pixels.
    painter.drawRect(BarRect(*keyBar_).united(ReferenceRect(*keyBar_)).adjusted(-2, -2, 1, 1));
    painter.restore();
  }
  PaintLegend(painter);
}

// The axes, their labels and titles.
void BarChart::PaintAxes(QPainter& painter, const QFontMetrics& metrics) const {
  const QRect plot = PlotArea();
  painter.drawLine(plot.bottomLeft(), plot.bottomRight());
  painter.drawLine(plot.bottomLeft(), plot.topLeft());
  for (const double value : ValueTicks()) {
    // HeightOf places the ticks as it does the bars, so a bar's top meets the tick of the same
    // value on either kind of axis.
    const int y = plot.bottom() + 1 - HeightOf(value);
    painter.drawLine(plot.left() - 3, y, plot.left(), y);
    painter.drawText(QRect(0, y - metrics.height() / 2, plot.left() - 5, metrics.height()),
                     Qt::AlignRight | Qt::AlignVCenter, ValueText(value));
  }
  // The same width as KeyTicks reckons with; the two have to change together or neighbouring
  // labels may overlap.
  const int labelWidth = metrics.horizontalAdvance(QString::number(KeySpan().second)) + 6;
  for (const std::uint32_t key : KeyTicks()) {
    const int x = KeyCentre(key);
    painter.drawLine(x, plot.bottom(), x, plot.bottom() + 3);
    painter.drawText(QRect(x - labelWidth / 2, plot.bottom() + 4, labelWidth, metrics.height()),
                     Qt::AlignCenter, QString::number(key));
  }
  painter.drawText(
      QRect(plot.left(), plot.bottom() + 4 + metrics.height(), plot.width(), metrics.height()),
      Qt::AlignCenter, keyTitle_);
  painter.drawText(QRect(plot.left() + 4, 0, plot.width(), metrics.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, valueTitle_);
}

// A small triangle pointing down at (x, bottom).
void BarChart::PaintMark(QPainter& painter, int x, int bottom, const QFontMetrics& metrics) const {
  // At a font height of 16 the triangle is 8 pixels wide and 4 tall.
  const int half = std::max(metrics.height() / 4, 2);
  const QPoint corners[] = {{x - half, bottom - half}, {x + half, bottom - half}, {x, bottom}};
  // The caller's pen has to come back: PaintLegend writes a name right after a marker, and text
  // drawn without a pen does not show.
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(Colour(QPalette::Text));
  painter.drawPolygon(corners, 3);
  painter.restore();
}

// Paired bars name their two colours and the marker; others the colours of
// the selected and the marked keys, once names are given.
std::vector<BarChart::LegendEntry> BarChart::LegendEntries() const {
  std::vector<LegendEntry> entries;
  if (Paired()) {
    entries.push_back({valueName_, QPalette::Link, false});
    entries.push_back({referenceName_, QPalette::Mid, false});
    if (!markName_.isEmpty()) entries.push_back({markName_, QPalette::Text, true});
  } else if (!bars_.empty()) {
    if (!markedName_.isEmpty()) entries.push_back({markedName_, QPalette::Link, false});
    if (!selectedName_.isEmpty()) entries.push_back({selectedName_, QPalette::Highlight, false});
  }
  return entries;
}

QRect BarChart::LegendArea() const {
  const QFontMetrics metrics(font());
  const QRect plot = PlotArea();
  // The third line below the plot, under the key labels and the key title.
  return {plot.left(), plot.bottom() + 4 + 2 * metrics.height(), plot.width(), metrics.height()};
}

QRect BarChart::LegendSwatch(std::size_t entry) const {
  const std::vector<LegendEntry> entries = LegendEntries();
  if (entry >= entries.size()) return {};
  const QFontMetrics metrics(font());
  const QRect area = LegendArea();
  const int swatch = std::max(metrics.height() - 6, 4);
  int x = area.left();
  for (std::size_t i = 0; i < entry; ++i) {
    // Must match the spacing in PaintLegend. At a font height of 16, a name 50 pixels wide moves
    // the next swatch by 10 + 4 + 50 + 32 = 96.
    x += swatch + 4 + metrics.horizontalAdvance(entries[i].name) + 2 * metrics.height();
  }
  return {x, area.center().y() - swatch / 2, swatch, swatch};
}

// Each swatch followed by its name.
void BarChart::PaintLegend(QPainter& painter) const {
  const std::vector<LegendEntry> entries = LegendEntries();
  const QFontMetrics metrics(font());
  const QRect area = LegendArea();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const QRect box = LegendSwatch(i);
    if (entries[i].isMarker) {
      PaintMark(painter, box.center().x(), box.bottom(), metrics);
    } else {
      painter.fillRect(box, Colour(entries[i].colour));
    }
    // The name starts 4 clear pixels after the swatch, the same 4 that LegendSwatch counts.
    painter.drawText(QRect(box.right() + 5, area.top(), area.right() - box.right(), area.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, entries[i].name);
  }
}

bool BarChart::event(QEvent* event) {
  // The text depends on the bar under the mouse, so it is looked up per request instead of being
  // set once as the widget's tooltip.
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const QString text = ToolTipAt(help->pos());
    if (text.isEmpty()) {
      QToolTip::hideText();
      event->ignore();
    } else {
      QToolTip::showText(help->globalPos(), text, this);
    }
    return true;
  }
  return QWidget::event(event);
}

// Indexes without a range check, relying on SetBars to clear the keyboard's bar.
QString BarChart::KeyBarText() const { return keyBar_ ? describe_(bars_[*keyBar_]) : QString(); }

// Left and Right step from bar to bar, Home and End go to the first and the
// last; the bar's figures show as its tooltip would and are what a screen
// reader reads.
void BarChart::keyPressEvent(QKeyEvent* event) {
  if (bars_.empty()) {
    // Passed on, so that a parent can still use the key when there is nothing to step through.
    QWidget::keyPressEvent(event);
    return;
  }
  const std::size_t last = bars_.size() - 1;
  const std::size_t at = keyBar_.value_or(0);
  switch (event->key()) {
    case Qt::Key_Left:
      // With no bar chosen yet, Left and Right both land on the first; after that they stop at the
      // ends rather than wrap round.
      keyBar_ = keyBar_ && at > 0 ? at - 1 : 0;
      break;
    case Qt::Key_Right:
      keyBar_ = keyBar_ ? std::min(at + 1, last) : 0;
      break;
    case Qt::Key_Home:
      keyBar_ = 0;
      break;
    case Qt::Key_End:
      keyBar_ = last;
      break;
    default:
      QWidget::keyPressEvent(event);
      // Keys not handled here leave the bar, its description and the tooltip as they were.
      return;
  }
  setAccessibleDescription(KeyBarText());
  // The cases that get this far have set a bar, so reading it is valid. The selected key is not
  // touched by stepping.
  QToolTip::showText(mapToGlobal(BarRect(*keyBar_).center()), KeyBarText(), this);
  update();
}

std::string BarChart::PngBytes() {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // Renders the widget as it looks now, including the dotted frame if it has the focus.
  grab().save(&buffer, "PNG");
  // The string carries binary data with its length, so zero bytes inside the PNG are kept.
  return bytes.toStdString();
}

}  // namespace vextora
