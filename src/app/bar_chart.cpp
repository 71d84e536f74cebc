#include "app/bar_chart.h"

#include <QBuffer>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace vextora {

BarChart::BarChart(QString keyTitle, QString valueTitle, Describe describe, QWidget* parent)
    : QWidget(parent),
      keyTitle_(std::move(keyTitle)),
      valueTitle_(std::move(valueTitle)),
      describe_(std::move(describe)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
}

void BarChart::SetBars(std::vector<Bar> bars) {
  bars_ = std::move(bars);
  keyBar_.reset();
  update();
}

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

bool BarChart::IsMarked(std::uint32_t key) const {
  return std::find(marked_.begin(), marked_.end(), key) != marked_.end();
}

bool BarChart::Paired() const {
  return std::any_of(bars_.begin(), bars_.end(),
                     [](const Bar& bar) { return bar.reference.has_value(); });
}

QSize BarChart::sizeHint() const { return {480, 260}; }
QSize BarChart::minimumSizeHint() const { return {160, 120}; }

// Room on the left for the value labels, below for the key labels and the
// titles (and the legend of paired bars), above for the value title (and the
// markers of paired bars).
QRect BarChart::PlotArea() const {
  const QFontMetrics metrics(font());
  const int lines = Paired() ? 3 : 2;
  const int left = metrics.horizontalAdvance(QString::number(AxisTop())) + metrics.height() + 8;
  const int bottom = lines * metrics.height() + 8;
  const int top = metrics.height() + 4 + (Paired() ? metrics.height() / 2 : 0);
  return rect().adjusted(left, top, -8, -bottom);
}

double BarChart::AxisTop() const {
  double top = 0;
  for (const Bar& bar : bars_) {
    top = std::max({top, static_cast<double>(bar.value), bar.reference.value_or(0)});
  }
  return std::ceil(top);
}

// Bars share the plot's width evenly, a fifth of each slot left as a gap
// while there is room for one.
std::pair<int, int> BarChart::SlotSpan(std::size_t bar) const {
  const QRect plot = PlotArea();
  const double slot = static_cast<double>(plot.width()) / static_cast<double>(bars_.size());
  const double gap = slot >= 4 ? slot / 5 : 0;
  return {plot.left() + static_cast<int>(slot * static_cast<double>(bar) + gap / 2),
          plot.left() + static_cast<int>(slot * static_cast<double>(bar + 1) - gap / 2)};
}

// Something above zero is at least a pixel tall.
int BarChart::HeightOf(double height) const {
  const double top = std::max(AxisTop(), 1.0);
  const int pixels = static_cast<int>(static_cast<double>(PlotArea().height()) * height / top);
  return height > 0 ? std::max(pixels, 1) : pixels;
}

QRect BarChart::BarRect(std::size_t bar) const {
  if (bars_.empty() || bar >= bars_.size()) return {};
  const QRect plot = PlotArea();
  auto [left, right] = SlotSpan(bar);
  if (Paired()) right = left + (right - left) / 2;
  const int height = HeightOf(static_cast<double>(bars_[bar].value));
  return {left, plot.bottom() + 1 - height, std::max(right - left, 1), height};
}

QRect BarChart::ReferenceRect(std::size_t bar) const {
  if (bar >= bars_.size() || !bars_[bar].reference) return {};
  const QRect plot = PlotArea();
  const auto [slotLeft, right] = SlotSpan(bar);
  const int left = slotLeft + (right - slotLeft) / 2;
  const int height = HeightOf(*bars_[bar].reference);
  return {left, plot.bottom() + 1 - height, std::max(right - left, 1), height};
}

// The whole slot answers, not only the bar, so a short bar is easy to hover.
std::optional<std::size_t> BarChart::BarAt(const QPoint& point) const {
  const QRect plot = PlotArea();
  if (bars_.empty() || point.x() < plot.left() || point.x() > plot.right() ||
      point.y() < plot.top() || point.y() > plot.bottom()) {
    return std::nullopt;
  }
  const auto bar = static_cast<std::size_t>(static_cast<double>(point.x() - plot.left()) *
                                            static_cast<double>(bars_.size()) /
                                            static_cast<double>(plot.width()));
  return std::min(bar, bars_.size() - 1);
}

QString BarChart::ToolTipAt(const QPoint& point) const {
  const std::optional<std::size_t> bar = BarAt(point);
  return bar ? describe_(bars_[*bar]) : QString();
}

void BarChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Base));
  const QRect plot = PlotArea();
  const QFontMetrics metrics(font());
  painter.setPen(palette().color(QPalette::Text));
  if (bars_.empty()) {
    painter.drawText(rect(), Qt::AlignCenter, tr("没有可画的号码"));
    return;
  }
  const bool paired = Paired();
  for (std::size_t i = 0; i < bars_.size(); ++i) {
    const bool selected = bars_[i].key == selected_;
    const bool marked = IsMarked(bars_[i].key);
    const QPalette::ColorRole role = selected           ? QPalette::Highlight
                                     : paired || marked ? QPalette::Link
                                                        : QPalette::Mid;
    painter.fillRect(BarRect(i), palette().color(role));
    if (!paired) continue;
    painter.fillRect(ReferenceRect(i), palette().color(QPalette::Mid));
    // A value of one or two next to chance's tallest is too short to see: a
    // marker above it says it is there.
    if (marked) PaintMark(painter, BarRect(i).center().x(), BarRect(i).top() - 2, metrics);
  }
  if (keyBar_ && hasFocus()) {
    painter.save();
    painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
    painter.drawRect(BarRect(*keyBar_).united(ReferenceRect(*keyBar_)).adjusted(-2, -2, 1, 1));
    painter.restore();
  }
  painter.drawLine(plot.bottomLeft(), plot.bottomRight());
  painter.drawLine(plot.bottomLeft(), plot.topLeft());
  // The highest value on the axis, and as many key labels as fit side by side.
  painter.drawText(QRect(0, plot.top() - metrics.height() / 2, plot.left() - 4, metrics.height()),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(AxisTop()));
  painter.drawText(
      QRect(0, plot.bottom() - metrics.height() / 2, plot.left() - 4, metrics.height()),
      Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));
  const int labelWidth = metrics.horizontalAdvance(QString::number(bars_.back().key)) + 6;
  const std::size_t step = std::max<std::size_t>(
      1, static_cast<std::size_t>(labelWidth * static_cast<int>(bars_.size()) /
                                  std::max(plot.width(), 1)) +
             1);
  for (std::size_t i = 0; i < bars_.size(); i += step) {
    const auto [left, right] = SlotSpan(i);
    painter.drawText(
        QRect((left + right) / 2 - labelWidth / 2, plot.bottom() + 4, labelWidth, metrics.height()),
        Qt::AlignCenter, QString::number(bars_[i].key));
  }
  painter.drawText(
      QRect(plot.left(), plot.bottom() + 4 + metrics.height(), plot.width(), metrics.height()),
      Qt::AlignCenter, keyTitle_);
  painter.drawText(QRect(plot.left() + 4, 0, plot.width(), metrics.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, valueTitle_);
  if (paired) {
    PaintLegend(painter, QRect(plot.left(), plot.bottom() + 4 + 2 * metrics.height(), plot.width(),
                               metrics.height()));
  }
}

// A small triangle pointing down at (x, bottom).
void BarChart::PaintMark(QPainter& painter, int x, int bottom, const QFontMetrics& metrics) const {
  const int half = std::max(metrics.height() / 4, 2);
  const QPoint corners[] = {{x - half, bottom - half}, {x + half, bottom - half}, {x, bottom}};
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(palette().color(QPalette::Text));
  painter.drawPolygon(corners, 3);
  painter.restore();
}

// Swatches of the two colours and the marker, each followed by its name.
void BarChart::PaintLegend(QPainter& painter, const QRect& area) const {
  const QFontMetrics metrics(font());
  const int swatch = std::max(metrics.height() - 6, 4);
  int x = area.left();
  const auto entry = [&](const QString& name, auto paintSymbol) {
    paintSymbol(QRect(x, area.center().y() - swatch / 2, swatch, swatch));
    x += swatch + 4;
    const int width = metrics.horizontalAdvance(name);
    painter.drawText(QRect(x, area.top(), width, area.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     name);
    x += width + 2 * metrics.height();
  };
  entry(valueName_,
        [&](const QRect& box) { painter.fillRect(box, palette().color(QPalette::Link)); });
  entry(referenceName_,
        [&](const QRect& box) { painter.fillRect(box, palette().color(QPalette::Mid)); });
  if (!markName_.isEmpty()) {
    entry(markName_,
          [&](const QRect& box) { PaintMark(painter, box.center().x(), box.bottom(), metrics); });
  }
}

bool BarChart::event(QEvent* event) {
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

QString BarChart::KeyBarText() const { return keyBar_ ? describe_(bars_[*keyBar_]) : QString(); }

// Left and Right step from bar to bar, Home and End go to the first and the
// last; the bar's figures show as its tooltip would and are what a screen
// reader reads.
void BarChart::keyPressEvent(QKeyEvent* event) {
  if (bars_.empty()) {
    QWidget::keyPressEvent(event);
    return;
  }
  const std::size_t last = bars_.size() - 1;
  const std::size_t at = keyBar_.value_or(0);
  switch (event->key()) {
    case Qt::Key_Left:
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
      return;
  }
  setAccessibleDescription(KeyBarText());
  QToolTip::showText(mapToGlobal(BarRect(*keyBar_).center()), KeyBarText(), this);
  update();
}

std::string BarChart::PngBytes() {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  grab().save(&buffer, "PNG");
  return bytes.toStdString();
}

}  // namespace vextora
