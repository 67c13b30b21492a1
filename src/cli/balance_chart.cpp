// Drawing the balance chart.
#include "cli/balance_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "cli/table_csv.h"
#include "core/fixed_format.h"

namespace cli {

namespace {

// Builds the chart as one SVG string and returns it; nothing here writes to a file. A first pass
// over the months finds the lowest and highest value, from which the vertical scale and its tick
// step follow. Grid, bars, axes, lines and legend are then appended in that order, and since SVG
// paints in document order, later parts cover earlier ones. Millimetres become pixels through the
// one shared scale, months through their slot centres, so bars and lines stay aligned. The pixel
// bounds below fix the plot area, leaving room above for titles and below for month labels and
// legend.
constexpr double kWidth = 860;
constexpr double kHeight = 540;
constexpr double kPlotLeft = 80;
constexpr double kPlotRight = 830;
constexpr double kPlotTop = 90;
constexpr double kPlotBottom = 430;
constexpr int kMonths = static_cast<int>(balance::kMonths);

std::string px(double value) { return core::formatFixed(value, 2); }

// A tick step of 1, 2 or 5 times a power of ten giving about five intervals.
double tickStep(double range) {
  // The range must be positive, because log10 has no finite result at zero; scaleFor passes at
  // least 1. For a range of 249 the rough step is 49.8 and the power 10, so 10 and 20 are too
  // small and 50 is returned.
  const double rough = range / 5;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  for (double factor : {1.0, 2.0, 5.0})
    if (rough <= factor * power) return factor * power;
  // Reached when the rough step lies above 5 times the power: a range of 340 gives 68, hence a
  // step of 100.
  return 10 * power;
}

struct Scale {
  double top = 0;     // mm at the top of the plot
  double bottom = 0;  // mm at the bottom
  double step = 0;    // mm between ticks
  double pxPerMm = 0;
  // SVG y grows downwards, so the distance is measured from the top value.
  double y(double mm) const { return kPlotTop + (top - mm) * pxPerMm; }
};

// Zero is forced into the range because the bars start there, and both ends are rounded outwards
// to whole steps. With -37 and 212 the step is 50, the plot runs from -50 to 250, and 340 px over
// 300 mm give about 1.133 px per mm.
Scale scaleFor(double lowest, double highest) {
  Scale s;
  lowest = std::min(lowest, 0.0);
  highest = std::max(highest, 0.0);
  // Widens a flat range, such as twelve months of zeros, which would otherwise break the logarithm
  // in tickStep and the division below.
  if (highest - lowest < 1) highest = lowest + 1;
  s.step = tickStep(highest - lowest);
  s.top = std::ceil(highest / s.step) * s.step;
  s.bottom = std::floor(lowest / s.step) * s.step;
  s.pxPerMm = (kPlotBottom - kPlotTop) / (s.top - s.bottom);
  return s;
}

// Takes a month from 0 to 11. The plot is 750 px wide, so a slot is 62.5 px: January is centred at
// 111.25 and December at 798.75.
double monthCentre(int m) { return kPlotLeft + (kPlotRight - kPlotLeft) * (m + 0.5) / kMonths; }

std::string polyline(const balance::MonthTable& values, const Scale& s, const char* cssClass, const char* colour) {
  std::string points;
  for (int m = 0; m < kMonths; ++m) {
    if (m > 0) points += ' ';
    points += px(monthCentre(m)) + "," + px(s.y(values[static_cast<std::size_t>(m)]));
  }
  return "  <polyline class=\"" + std::string(cssClass) + "\" fill=\"none\" stroke=\"" + colour +
         "\" stroke-width=\"2.5\" points=\"" + points + "\"/>\n";
}

// Only the content is escaped. The extra text goes into the tag as it stands, so it must begin
// with a space and hold complete attributes.
std::string text(double x, double y, std::string_view content, const char* extra = "") {
  return "  <text x=\"" + px(x) + "\" y=\"" + px(y) + "\"" + extra + ">" + xmlEscape(content) + "</text>\n";
}

std::string legendEntry(double x, const char* colour, bool bar, std::string_view label) {
  const double y = kHeight - 30;
  std::string mark = bar ? "  <rect x=\"" + px(x) + "\" y=\"" + px(y - 10) + "\" width=\"14\" height=\"12\" fill=\"" +
                               colour + "\"/>\n"
                         : "  <line x1=\"" + px(x) + "\" y1=\"" + px(y - 4) + "\" x2=\"" + px(x + 18) + "\" y2=\"" +
                               px(y - 4) + "\" stroke=\"" + colour + "\" stroke-width=\"2.5\"/>\n";
  return mark + text(x + 24, y, label, " font-size=\"13\"");
}

}  // namespace

// One pass over the input, so the ampersands it inserts are not escaped again; text that is
// already escaped would be. Working byte by byte is harmless to UTF-8, whose multibyte characters
// contain no ASCII bytes.
std::string xmlEscape(std::string_view content) {
  std::string escaped;
  escaped.reserve(content.size());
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

std::string balanceChartSvg(const balance::MonthTable& monthlyEto, const balance::MonthTable& monthlyPpt,
                            const balance::BalanceTable& table, const ChartTitles& titles) {
  // Copied out of the rows because polyline takes a month table.
  balance::MonthTable actualEt{};
  double lowest = 0;
  double highest = 0;
  for (std::size_t m = 0; m < balance::kMonths; ++m) {
    const balance::BalanceRow& r = table.months[m];
    actualEt[m] = r.actualEt;
    // The deficit enters negated, since its bar hangs below zero; the surplus counts only towards
    // the highest value.
    lowest = std::min({lowest, monthlyEto[m], monthlyPpt[m], r.actualEt, -r.deficit});
    highest = std::max({highest, monthlyEto[m], monthlyPpt[m], r.actualEt, r.surplus});
  }
  const Scale s = scaleFor(lowest, highest);

  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + px(kWidth) + "\" height=\"" + px(kHeight) +
         "\" viewBox=\"0 0 " + px(kWidth) + " " + px(kHeight) + "\" font-family=\"sans-serif\">\n";
  svg += "  <rect x=\"0\" y=\"0\" width=\"" + px(kWidth) + "\" height=\"" + px(kHeight) + "\" fill=\"white\"/>\n";
  svg += text(kWidth / 2, 32, "Balanço hídrico - " + titles.location, " text-anchor=\"middle\" font-size=\"18\"");
  svg += text(kWidth / 2, 56, "ETo: " + titles.method + " - período " + titles.period,
              " text-anchor=\"middle\" font-size=\"14\"");

  // Grid, tick labels and the axis unit.
  for (double mm = s.bottom; mm <= s.top + s.step / 2; mm += s.step) {
    const double y = s.y(mm);
    svg += "  <line class=\"grid\" x1=\"" + px(kPlotLeft) + "\" y1=\"" + px(y) + "\" x2=\"" + px(kPlotRight) +
           "\" y2=\"" + px(y) + "\" stroke=\"#dddddd\"/>\n";
    // Steps below 1 mm need a decimal, or ticks such as 0.2 and 0.4 would both read 0. The 4 px
    // shift centres the digits on their grid line.
    svg += text(kPlotLeft - 8, y + 4, core::formatFixed(mm, s.step < 1 ? 1 : 0),
                " text-anchor=\"end\" font-size=\"12\"");
  }
  // The rotation centre equals the text position, so the label turns in place. The temporary
  // string behind c_str() lives until the whole statement ends, which covers the call.
  svg += text(24, (kPlotTop + kPlotBottom) / 2, "mm",
              (" text-anchor=\"middle\" font-size=\"13\" transform=\"rotate(-90 24 " +
               px((kPlotTop + kPlotBottom) / 2) + ")\"")
                  .c_str());

  // One bar per month: the surplus up from zero, else the deficit down from it.
  svg += "  <g class=\"bars\" data-px-per-mm=\"" + core::formatFixed(s.pxPerMm, 6) + "\">\n";
  const double slot = (kPlotRight - kPlotLeft) / kMonths;
  for (int m = 0; m < kMonths; ++m) {
    const balance::BalanceRow& r = table.months[static_cast<std::size_t>(m)];
    // A month with neither surplus nor deficit still gets a rectangle, of kind deficit and height
    // zero, so there are always twelve.
    const bool surplus = r.surplus > 0;
    const double value = surplus ? r.surplus : r.deficit;
    const double height = std::abs(value) * s.pxPerMm;
    // A rectangle is placed by its upper edge: a surplus bar starts its own height above zero, a
    // deficit bar at zero itself.
    const double top = surplus ? s.y(0) - height : s.y(0);
    svg += "    <rect data-month=\"" + std::to_string(m + 1) + "\" data-kind=\"" +
           (surplus ? "surplus" : "deficit") + "\" data-value=\"" + core::formatFixed(value, 1) + "\" x=\"" +
           px(monthCentre(m) - slot * 0.3) + "\" y=\"" + px(top) + "\" width=\"" + px(slot * 0.6) +
           "\" height=\"" + px(height) + "\" fill=\"" + (surplus ? "#6fa8dc" : "#e06666") + "\"/>\n";
  }
  svg += "  </g>\n";

  // Axes and month labels.
  svg += "  <line x1=\"" + px(kPlotLeft) + "\" y1=\"" + px(kPlotTop) + "\" x2=\"" + px(kPlotLeft) + "\" y2=\"" +
         px(kPlotBottom) + "\" stroke=\"black\"/>\n";
  svg += "  <line class=\"zero\" x1=\"" + px(kPlotLeft) + "\" y1=\"" + px(s.y(0)) + "\" x2=\"" + px(kPlotRight) +
         "\" y2=\"" + px(s.y(0)) + "\" stroke=\"black\"/>\n";
  for (int m = 0; m < kMonths; ++m)
    svg += text(monthCentre(m), kPlotBottom + 20, monthLabel(static_cast<std::size_t>(m)),
                " text-anchor=\"middle\" font-size=\"12\"");

  svg += polyline(monthlyPpt, s, "precipitation", "#1c4587");
  svg += polyline(monthlyEto, s, "eto", "#e69138");
  svg += polyline(actualEt, s, "actual-et", "#38761d");

  // The colours repeat the literals used for the lines and bars above and must be changed together
  // with them. The offsets are fixed, so a longer label may need the later entries moved.
  svg += legendEntry(kPlotLeft, "#1c4587", false, "Precipitação");
  svg += legendEntry(kPlotLeft + 140, "#e69138", false, "ETo");
  svg += legendEntry(kPlotLeft + 230, "#38761d", false, "ET real (Er)");
  svg += legendEntry(kPlotLeft + 370, "#6fa8dc", true, "Excedente (Exc)");
  svg += legendEntry(kPlotLeft + 530, "#e06666", true, "Déficit (Def)");
  svg += "</svg>\n";
  return svg;
}

}  // namespace cli
