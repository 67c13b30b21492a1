// Drawing the month chart frame, its axes, series, legend and caption.
#include "chart/month_chart.h"

#include <algorithm>
#include <cmath>

#include "numbers/plain_number.h"
#include "records/date_text.h"
#include "numbers/fixed_format.h"

namespace chart {

namespace {

constexpr double kWidth = kChartWidth;
constexpr double kLegendRow = 24;
constexpr int kMonths = 12;
// Values beyond this are drawn at it: the scale stays finite whatever a file holds.
constexpr double kLargestDrawn = 1e300;
constexpr int kMaxIntervals = 12;

std::string px(double value) { return pixels(value); }

// The plot is 720 px wide, so a slot is 60 px: January is centred at 120 and December at 780.
double monthCentre(int m) { return kPlotLeft + (kPlotRight - kPlotLeft) * (m + 0.5) / kMonths; }
double slotWidth() { return (kPlotRight - kPlotLeft) / kMonths; }

// Keeps differences finite: 1e300 less -1e300 is still a double, while the largest doubles would
// overflow to infinity.
double drawable(double value) { return std::clamp(value, -kLargestDrawn, kLargestDrawn); }

// A tick step of 1, 2 or 5 times a power of ten giving about five intervals.
double tickStep(double range) {
  // The range must be above zero for the logarithm. A range of 120 gives a rough step of 24 and a
  // power of 10; 10 and 20 are too small, so the step is 50.
  const double rough = range / 5;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  for (double factor : {1.0, 2.0, 5.0})
    if (rough <= factor * power) return factor * power;
  // Reached when the rough step exceeds five powers: a range of 300 gives 60, past 50, so the step
  // is 100.
  return 10 * power;
}

// Digits after the point that a tick step needs: 0 for 10, 1 for 0.5, 2 for 0.05.
int tickDecimals(double step) { return std::clamp(static_cast<int>(-std::floor(std::log10(step) + 1e-9)), 0, 6); }

std::string text(double x, double y, std::string_view content, const std::string& attributes) {
  return svgText(x, y, content, attributes);
}

// Characters of a UTF-8 text, for the width of a legend entry.
std::size_t characters(std::string_view utf8) {
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    // UTF-8 continuation bytes have the top bits 10 and are not counted: "Tmáx" is 5 bytes but 4
    // characters.
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// Opens a group that drawAxis() must close. The origin may lie outside the plot: for an axis from
// 10 to 35 at 12.8 px per unit, value 0 is at y 548, below the bottom at 420.
std::string axisGroup(const ValueAxis& axis, std::string_view side, std::string_view unit) {
  return "  <g class=\"axis\" data-side=\"" + std::string(side) + "\" data-unit=\"" + xmlEscape(unit) +
         "\" data-px-per-unit=\"" + numbers::formatFixed(axis.pxPerUnit, 6) + "\" data-origin-y=\"" +
         numbers::formatFixed(axis.y(0), 6) + "\">\n";
}

}  // namespace

std::string xmlEscape(std::string_view content) {
  std::string escaped;
  escaped.reserve(content.size());
  // A single pass over the source, so the ampersands of the inserted entities are not escaped
  // again. Bytes of multi-byte UTF-8 characters match no case and pass unchanged.
  for (char c : content) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&apos;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

std::string chartRefusal(const std::vector<double>& values) {
  // Stops at the first value refused. Exactly 1000000 is accepted, and so is an empty list.
  for (double v : values)
    if (!(std::abs(v) <= kLargestChartValue))  // NaN fails too
      return "gráfico não gravado: valor não finito ou além de 1000000 em módulo";
  return {};
}

std::string chartNumber(double value, int decimals) {
  std::string number = numbers::formatFixed(value, decimals);
  // The comma is for text people read; the data attributes and coordinates keep the point, which
  // SVG requires.
  std::replace(number.begin(), number.end(), '.', ',');
  return number;
}

std::string chartStoredValue(double value) {
  std::string number = numbers::plainStoredValue(value);
  std::replace(number.begin(), number.end(), '.', ',');
  return number;
}

// SVG y grows downwards, hence top less value: with top 35 and 12.8 px per unit, 25 lands at 100 +
// 10 * 12.8 = 228. A value outside the axis lands outside the frame, as nothing confines it to the
// plot.
double ValueAxis::y(double value) const { return kPlotTop + (top - drawable(value)) * pxPerUnit; }

// Rounded, not truncated: 0.3 / 0.1 comes out just under 3 in doubles, and truncating would lose
// the last tick.
int ValueAxis::intervals() const { return static_cast<int>(std::lround((top - bottom) / step)); }

ValueAxis axisFor(const std::vector<double>& values, bool includeZero) {
  // Without zero the bounds start crossed over, so the first finite value sets both; if they are
  // still crossed after the loop, there was none.
  double lowest = includeZero ? 0 : kLargestDrawn;
  double highest = includeZero ? 0 : -kLargestDrawn;
  for (double v : values) {
    if (!std::isfinite(v)) continue;
    lowest = std::min(lowest, drawable(v));
    highest = std::max(highest, drawable(v));
  }
  if (lowest > highest) lowest = highest = 0;  // nothing to carry
  // A narrow range is widened to one unit, which also keeps the scale from dividing by zero when
  // all values are equal. Without zero, 20.2 and 20.4 become 19.8 to 20.8.
  if (highest - lowest < 1) {
    const double middle = lowest / 2 + highest / 2;
    // With zero and nothing negative the axis starts at 0, so 0 to 0.4 becomes 0 to 1. With a
    // negative value it is widened about the middle, which still covers 0: -0.3 to 0.2 becomes
    // -0.55 to 0.45.
    lowest = includeZero && lowest >= 0 ? 0 : middle - 0.5;
    highest = lowest + 1;
  }
  ValueAxis axis;
  axis.step = tickStep(highest - lowest);
  // Both ends move outwards to multiples of the step, so a zero inside the axis falls on a tick.
  // Values from 12 to 31 give step 5 and an axis from 10 to 35.
  axis.top = std::ceil(highest / axis.step) * axis.step;
  axis.bottom = std::floor(lowest / axis.step) * axis.step;
  if (axis.intervals() > kMaxIntervals) axis.step = (axis.top - axis.bottom) / kMaxIntervals;
  // The 320 px of the plot over the range: 25 units give 12.8 px each.
  axis.pxPerUnit = (kPlotBottom - kPlotTop) / (axis.top - axis.bottom);
  return axis;
}

// A caption position of 0 means no caption yet; caption() then starts from the legend.
MonthChart::MonthChart(std::string_view title, const std::vector<std::string>& subtitles)
    : legendX_(kPlotLeft), legendY_(kLegendTop), captionY_(0) {
  // The background goes first or it would cover the chart. Its size is in percent because the
  // height is unknown until finish().
  svg_ += "  <rect x=\"0\" y=\"0\" width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  svg_ += text(kWidth / 2, 32, title, "class=\"title\" text-anchor=\"middle\" font-size=\"19\" font-weight=\"bold\"");
  // Subtitle baselines fall at 56, 75 and so on; the plot stays at 100 however many lines are
  // given.
  double y = 56;
  for (const std::string& line : subtitles) {
    svg_ += text(kWidth / 2, y, line, "class=\"subtitle\" text-anchor=\"middle\" font-size=\"14\"");
    y += 19;
  }
  // The frame of the plot and the month labels under it.
  svg_ += "  <rect class=\"plot\" x=\"" + px(kPlotLeft) + "\" y=\"" + px(kPlotTop) + "\" width=\"" +
          px(kPlotRight - kPlotLeft) + "\" height=\"" + px(kPlotBottom - kPlotTop) +
          "\" fill=\"none\" stroke=\"#888888\"/>\n";
  for (int m = 0; m < kMonths; ++m)
    svg_ += text(monthCentre(m), kPlotBottom + 20, records::monthLabel(static_cast<std::size_t>(m)),
                 "class=\"month\" text-anchor=\"middle\" font-size=\"13\"");
}

void MonthChart::leftAxis(const ValueAxis& axis, std::string_view unit) { drawAxis(axis, false, unit); }

void MonthChart::rightAxis(const ValueAxis& axis, std::string_view unit) { drawAxis(axis, true, unit); }

std::string axisSvg(const ValueAxis& axis, bool right, std::string_view unit) {
  std::string svg = axisGroup(axis, right ? "right" : "left", unit);
  const double edge = right ? kPlotRight : kPlotLeft;
  const int decimals = tickDecimals(axis.step);
  for (int i = 0; i <= axis.intervals(); ++i) {
    const double value = axis.bottom + i * axis.step;
    const std::string y = px(axis.y(value));
    // The left axis draws the grid across the plot; the right one only its tick marks.
    svg += right ? "    <line class=\"tick-mark\" x1=\"" + px(edge) + "\" y1=\"" + y + "\" x2=\"" + px(edge + 5) +
                        "\" y2=\"" + y + "\" stroke=\"#888888\"/>\n"
                  : "    <line class=\"grid\" x1=\"" + px(kPlotLeft) + "\" y1=\"" + y + "\" x2=\"" + px(kPlotRight) +
                        "\" y2=\"" + y + "\" stroke=\"#e4e4e4\"/>\n";
    svg += "  " + text(right ? edge + 9 : edge - 8, axis.y(value) + 4, chartNumber(value, decimals),
                        std::string("class=\"tick\" text-anchor=\"") + (right ? "start" : "end") +
                            "\" font-size=\"12\"");
  }
  svg += "  " + text(edge, kPlotTop - 12, unit, "class=\"unit\" text-anchor=\"middle\" font-size=\"13\"");
  svg += "  </g>\n";
  return svg;
}

void MonthChart::drawAxis(const ValueAxis& axis, bool right, std::string_view unit) {
  svg_ += axisSvg(axis, right, unit);
}

void MonthChart::bars(std::string_view series, const std::array<MonthBar, 12>& bars, const ValueAxis& axis,
                      bool onRight) {
  svg_ += "  <g class=\"bars\" data-series=\"" + xmlEscape(series) + "\" data-axis=\"" +
          (onRight ? "right" : "left") + "\" data-px-per-mm=\"" + numbers::formatFixed(axis.pxPerUnit, 6) + "\">\n";
  // Bars start at value 0, so the axis should come from axisFor() with includeZero; otherwise they
  // run past the frame.
  const double zero = axis.y(0);
  for (int m = 0; m < kMonths; ++m) {
    const MonthBar& bar = bars[static_cast<std::size_t>(m)];
    if (!bar.value || !std::isfinite(*bar.value)) continue;
    // A rectangle cannot have a negative height, so y is the upper of the two ends and the height
    // their distance. With zero at 300 and the value at 340, a negative bar has y 300 and height
    // 40.
    const double end = axis.y(*bar.value);
    // data-value has lost its sign, so only the position tells a negative bar from a positive one.
    // The bar takes 36 px of its 60 px slot, 102 to 138 for January.
    svg_ += "    <rect data-month=\"" + std::to_string(m + 1) + "\"" +
            (bar.kind.empty() ? std::string() : " data-kind=\"" + xmlEscape(bar.kind) + "\"") + " data-value=\"" +
            numbers::formatFixed(std::abs(*bar.value), 1) + "\" x=\"" + px(monthCentre(m) - slotWidth() * 0.3) +
            "\" y=\"" + px(std::min(zero, end)) + "\" width=\"" + px(slotWidth() * 0.6) + "\" height=\"" +
            px(std::abs(zero - end)) + "\" fill=\"" + bar.colour + "\"/>\n";
  }
  svg_ += "  </g>\n";
}

void MonthChart::line(std::string_view series, const MonthValues& values, const ValueAxis& axis, bool onRight,
                      const char* colour, bool dashed) {
  svg_ += "  <g class=\"series\" data-series=\"" + xmlEscape(series) + "\" data-axis=\"" +
          (onRight ? "right" : "left") + "\">\n";
  // Without fill "none" SVG would fill the area enclosed by the polyline in black.
  const std::string stroke = std::string(" fill=\"none\" stroke=\"") + colour + "\" stroke-width=\"2.5\"" +
                             (dashed ? " stroke-dasharray=\"7 4\"" : "");
  std::string points;
  // Closes the current run of months. A run of one month makes a polyline of a single point, which
  // shows no line; its marker still shows the value.
  auto endRun = [&] {
    if (!points.empty()) svg_ += "    <polyline points=\"" + points + "\"" + stroke + "/>\n";
    points.clear();
  };
  // Held back until the polylines are written, so that the circles lie on top of them.
  std::string markers;
  for (int m = 0; m < kMonths; ++m) {
    const std::optional<double>& value = values[static_cast<std::size_t>(m)];
    if (!value || !std::isfinite(*value)) {
      endRun();
      continue;
    }
    const std::string x = px(monthCentre(m));
    const std::string y = px(axis.y(*value));
    points += (points.empty() ? "" : " ") + x + "," + y;
    markers += "    <circle data-month=\"" + std::to_string(m + 1) + "\" data-value=\"" +
               numbers::formatFixed(*value, 1) + "\" cx=\"" + x + "\" cy=\"" + y + "\" r=\"3.5\" fill=\"" + colour +
               "\"/>\n";
  }
  // A run reaching December has no gap after it to close it.
  endRun();
  svg_ += markers + "  </g>\n";
}

// The value must be finite, since there is no skipping here as in bars() and line(), and within
// the axis if the line is to fall inside the plot.
void MonthChart::level(std::string_view series, double value, const ValueAxis& axis, const char* colour) {
  const double y = axis.y(value);
  svg_ += "  <line class=\"level\" data-series=\"" + xmlEscape(series) + "\" data-value=\"" +
          numbers::formatFixed(value, 1) + "\" x1=\"" + px(kPlotLeft) + "\" y1=\"" + px(y) + "\" x2=\"" +
          px(kPlotRight) + "\" y2=\"" + px(y) + "\" stroke=\"" + colour +
          "\" stroke-width=\"2\" stroke-dasharray=\"8 5\"/>\n";
}

// Needs an axis that holds 0, and has to be called after bars() to show over them.
void MonthChart::zeroLine(const ValueAxis& axis) {
  svg_ += "  <line class=\"zero\" x1=\"" + px(kPlotLeft) + "\" y1=\"" + px(axis.y(0)) + "\" x2=\"" + px(kPlotRight) +
          "\" y2=\"" + px(axis.y(0)) + "\" stroke=\"black\"/>\n";
}

// The month counts from 0 but data-month from 1. The label sits 15 px below the month's name and
// above the legend.
void MonthChart::monthYears(std::size_t month, int years) {
  const std::string label = std::to_string(years) + (years == 1 ? " ano" : " anos");
  svg_ += text(monthCentre(static_cast<int>(month)), kPlotBottom + 35, label,
               "class=\"month-years\" data-month=\"" + std::to_string(month + 1) + "\" data-years=\"" +
                   std::to_string(years) + "\" text-anchor=\"middle\" font-size=\"11\" fill=\"#b45f06\"");
}

void MonthChart::legendEntry(LegendMark mark, const char* colour, std::string_view label) {
  // An estimate, as no font is measured: 34 px for the mark, 7.5 per character and 22 of gap, so
  // "Tmáx" takes 86.
  const double width = 34 + 7.5 * static_cast<double>(characters(label)) + 22;
  // Wraps when the entry would pass 850. The second test keeps an overlong label on a row that is
  // still empty, instead of leaving a blank row above it.
  if (legendX_ + width > kPlotRight + 40 && legendX_ > kPlotLeft) {
    legendX_ = kPlotLeft;
    legendY_ += kLegendRow;
  }
  const double x = legendX_;
  const double y = legendY_;
  svg_ += "  <g class=\"legend-entry\">\n";
  if (mark == LegendMark::bar) {
    svg_ += "    <rect x=\"" + px(x) + "\" y=\"" + px(y - 11) + "\" width=\"24\" height=\"12\" fill=\"" + colour +
            "\"/>\n";
  } else {
    svg_ += "    <line x1=\"" + px(x) + "\" y1=\"" + px(y - 5) + "\" x2=\"" + px(x + 24) + "\" y2=\"" + px(y - 5) +
            "\" stroke=\"" + colour + "\" stroke-width=\"2.5\"" +
            (mark == LegendMark::dashedLine ? " stroke-dasharray=\"7 4\"" : "") + "/>\n";
  }
  svg_ += "  " + text(x + 32, y, label, "font-size=\"13\"");
  svg_ += "  </g>\n";
  legendX_ += width;
}

void MonthChart::caption(std::string_view content) {
  // The first caption goes 34 px under the last legend row, at 506 for a one-row legend; later
  // ones follow every 19 px.
  const double y = std::max(captionY_, legendY_ + 34);
  svg_ += text(kPlotLeft, y, content, "class=\"caption\" font-size=\"12.5\" fill=\"#333333\"");
  captionY_ = y + 19;
}

std::string MonthChart::finish() {
  const double height = std::max(captionY_, legendY_ + 20) + 10;
  std::string document = svgDocument(svg_, height);
  svg_.clear();
  return document;
}

std::string pixels(double value) { return numbers::formatFixed(value, 2); }

std::string svgText(double x, double y, std::string_view content, const std::string& attributes) {
  return "  <text x=\"" + pixels(x) + "\" y=\"" + pixels(y) + "\" " + attributes + ">" + xmlEscape(content) +
         "</text>\n";
}

std::string svgDocument(const std::string& elements, double height) {
  std::string document = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  document += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + pixels(kChartWidth) + "\" height=\"" +
              pixels(height) + "\" viewBox=\"0 0 " + pixels(kChartWidth) + " " + pixels(height) +
              "\" font-family=\"DejaVu Sans, sans-serif\">\n";
  document += elements;
  document += "</svg>\n";
  return document;
}

}  // namespace chart
