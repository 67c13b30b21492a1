// The frame both SVG charts of the command line share: twelve month slots, a value axis
// on the left and optionally one on the right, series drawn as bars or as lines with a
// marker per month, a legend and a caption, every text escaped for XML.
//
// Each element carries what it stands for, so the drawing can be checked without a
// renderer: an axis is <g class="axis" data-side data-unit data-px-per-unit data-origin-y>
// (the y of value 0 and the pixels per unit), a bar is <rect data-month data-value>, a
// line series is <g class="series" data-series data-axis> holding its polylines and one
// <circle data-month data-value> per month with a value.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace chart {

// Text made safe inside XML elements and attribute values.
std::string xmlEscape(std::string_view text);

// Beyond this (either sign), or not finite, a value has no axis a reader could use: the
// chart is refused rather than drawn with it.
inline constexpr double kLargestChartValue = 1e6;

// Empty when every value can be drawn; else why the chart is not written (UTF-8).
std::string chartRefusal(const std::vector<double>& values);

// A number as a chart writes it for its reader: the decimal comma ("60,5").
std::string chartNumber(double value, int decimals);
// A stored value with its own digits and the decimal comma ("60,5", "100").
std::string chartStoredValue(double value);

// Twelve monthly values, January first; a month without a value is drawn as a gap.
using MonthValues = std::array<std::optional<double>, 12>;

// The frame every chart of the command line shares, in px: 900 wide, the plot from
// (90, 100) to (810, 420), the legend from 472 down.
inline constexpr double kChartWidth = 900;
inline constexpr double kPlotLeft = 90;
inline constexpr double kPlotRight = 810;
inline constexpr double kPlotTop = 100;
inline constexpr double kPlotBottom = 420;
inline constexpr double kLegendTop = 472;

// A coordinate as the charts write it, two decimals.
std::string pixels(double value);
// A <text> element at (x, y) with its attributes, the content escaped.
std::string svgText(double x, double y, std::string_view content, const std::string& attributes);

// A value axis: round ticks (1, 2 or 5 times a power of ten) over the values it carries.
struct ValueAxis {
  double top = 1;     // value at the top of the plot
  double bottom = 0;  // value at the bottom
  double step = 1;    // between ticks
  double pxPerUnit = 1;
  double y(double value) const;
  int intervals() const;  // ticks are bottom + i * step for i = 0 .. intervals()
};

// The axis for the finite values among `values` (others are ignored); with
// includeZero, 0 is inside it. Never fewer than one unit of range, never more than
// twelve intervals, whatever the magnitudes.
ValueAxis axisFor(const std::vector<double>& values, bool includeZero);

// A value axis on the left (with the grid across the plot) or the right (tick marks only):
// <g class="axis"> with its ticks, their labels and the unit above it.
std::string axisSvg(const ValueAxis& axis, bool right, std::string_view unit);

// The whole SVG document around the elements drawn, `height` px tall.
std::string svgDocument(const std::string& elements, double height);

enum class LegendMark { line, dashedLine, bar };

// A bar of one month: nothing drawn without a value; kind, when given, is its data-kind.
struct MonthBar {
  std::optional<double> value;
  const char* colour = "black";
  std::string_view kind;
};

class MonthChart {
 public:
  // The title (location) and the subtitle lines under it (UTF-8).
  MonthChart(std::string_view title, const std::vector<std::string>& subtitles);

  // Ticks, labels and the unit of an axis: the left one also draws the grid.
  void leftAxis(const ValueAxis& axis, std::string_view unit);
  void rightAxis(const ValueAxis& axis, std::string_view unit);

  // One bar per month with a value, from 0 up (or down, for a negative value); data-value
  // is its length, as a table lists it.
  void bars(std::string_view series, const std::array<MonthBar, 12>& bars, const ValueAxis& axis, bool onRight);
  // A line through the months with a value, broken where one is missing.
  void line(std::string_view series, const MonthValues& values, const ValueAxis& axis, bool onRight,
            const char* colour, bool dashed = false);
  // A horizontal dashed line across the plot at `value` (a limit such as the CAD).
  void level(std::string_view series, double value, const ValueAxis& axis, const char* colour);
  // The zero line of an axis, drawn over the bars.
  void zeroLine(const ValueAxis& axis);
  // Under the label of `month` (0 for January), the years its values rest on, for a month
  // that rests on fewer than the period has: <text class="month-years" data-month data-years>.
  void monthYears(std::size_t month, int years);

  void legendEntry(LegendMark mark, const char* colour, std::string_view label);
  void caption(std::string_view text);

  // The whole document; the chart is done.
  std::string finish();

 private:
  void drawAxis(const ValueAxis& axis, bool right, std::string_view unit);

  std::string svg_;
  double legendX_;
  double legendY_;
  double captionY_;
};

}  // namespace chart
