// The SVG charts of "balance --svg" and "report --svg": well formed, titled, with their
// axes, legend and month labels, and every series where its value puts it on its axis.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "chart_reading.h"
#include "chart/balance_chart.h"
#include "chart/month_chart.h"
#include "cli_run.h"
#include "station_csv.h"
#include "support/scripted_session.h"
#include "xml_check.h"

using clitest::attribute;
using clitest::chartAxis;
using clitest::ChartAxis;
using clitest::fields;
using clitest::lines;
using clitest::numberIn;
using clitest::runCommand;
using clitest::seriesMarks;
using clitest::tagsStarting;
using testsupport::ScriptedSession;

namespace {

// Runs the balance and report commands with --svg on a station of two years and holds the marks of
// the chart against the CSV that the same run printed. Marks carry their month and value as
// attributes, and an axis carries its scale and the y of zero, so a value belongs at originY -
// value * pxPerUnit. The fixture imports the station Lagoa and copies it under a name with XML
// characters. The ChartAxes tests call the chart functions directly with extreme values, and the
// last test renders both charts with rsvg-convert when it is installed.
class Charts : public ::testing::Test {
 protected:
  void SetUp() override {
    // The configuration has to be there before the import, which refuses to run without
    // Config.agm. If the import fails, the fatal assertion in SetUp keeps the test body from
    // running.
    session.writeFile("Config.agm", clitest::kConfig);
    session.writeFile("dias.csv", clitest::twoYearsCsv());
    ASSERT_EQ(runCommand(session, {"import", "Lagoa", "dias.csv"}).exitStatus, 0);
    // A location whose name needs escaping in XML.
    std::filesystem::copy_file(session.dir() / "Lagoa.agm", session.dir() / "Rio <Claro> & Cia.agm");
  }
  ScriptedSession session;
};

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A value as the CSV gives it, on the chart: the one decimal of the table, and the place
// its exact value gives it (the table's rounding is the tolerance).
void expectMarkAt(const std::string& circle, const std::string& csvValue, const ChartAxis& axis) {
  // Compared as text, so the chart must round and write the value exactly as the table does.
  EXPECT_EQ(attribute(circle, "data-value"), csvValue);
  // The table's one decimal can be off by 0.05 of a unit, which the scale turns into pixels, and
  // 0.01 px is added for the coordinate. At 2 px per mm the marker may stand 0.11 px away.
  EXPECT_NEAR(numberIn(circle, "cy"), axis.y(std::stod(csvValue)), 0.05 * axis.pxPerUnit + 0.01);
}

// Every month of a line series against a CSV column.
void expectLineFollows(const std::string& svg, const std::string& series, const std::vector<std::string>& rows,
                       std::size_t column, const ChartAxis& axis) {
  SCOPED_TRACE(series);
  const std::map<int, std::string> marks = seriesMarks(svg, "series", series, "<circle");
  // The marks are keyed by month, so two markers for one month would count once and leave the size
  // short of twelve.
  ASSERT_EQ(marks.size(), 12u);
  // Row 0 is the header, so month m is row m.
  for (int m = 1; m <= 12; ++m) expectMarkAt(marks.at(m), fields(rows[static_cast<std::size_t>(m)])[column], axis);
  // One unbroken line through the twelve months.
  const std::string group = clitest::groupText(svg, "<g class=\"series\" data-series=\"" + series + "\"");
  EXPECT_EQ(tagsStarting(group, "<polyline").size(), 1u);
}

TEST_F(Charts, BalanceChartPlacesEveryColumnOnItsAxis) {
  auto result = runCommand(session, {"balance", "Rio <Claro> & Cia", "--method", "pan", "--svg", "balanco.svg"});
  ASSERT_EQ(result.exitStatus, 0) << result.err;
  const std::string svg = session.readFile("balanco.svg");
  EXPECT_EQ(clitest::xmlProblem(svg), "");
  // The station without its extension; the period and the number of the days counted.
  EXPECT_TRUE(contains(svg, ">Balanço hídrico - Rio &lt;Claro&gt; &amp; Cia</text>"));
  // 1996 is a leap year: 365 + 366 = 731 days.
  EXPECT_TRUE(contains(svg, ">ETo: Tanque Classe A - CAD 100 mm - período 1/1/1995 a 31/12/1996 (731 dias)</text>"));
  EXPECT_TRUE(contains(svg, ">Valores mensais: médias dos anos em que o mês tem todos os dias, em mm/mês; Arm e CAD "
                            "em mm.</text>"));
  // Every month rests on both years: none is marked.
  EXPECT_FALSE(contains(svg, "month-years"));
  EXPECT_FALSE(contains(svg, "Anos sob um mês"));
  EXPECT_TRUE(contains(svg, ">O déficit é desenhado abaixo de zero; na tabela ele é positivo.</text>"));
  for (const char* label : {"Precipitação (Ppt)", "ETo", "ET real (Er)", "Armazenamento (Arm)", "CAD 100 mm",
                            "Excedente (Exc)", "Déficit (Def)"})
    EXPECT_TRUE(contains(svg, std::string(">") + label + "</text>")) << label;
  // Four lines, the CAD level and the two kinds of bar.
  EXPECT_EQ(tagsStarting(svg, "<g class=\"legend-entry\"").size(), 7u);
  for (const char* month : {">Jan<", ">Jun<", ">Dez<"}) EXPECT_TRUE(contains(svg, month)) << month;

  const ChartAxis axis = chartAxis(svg, "left");
  EXPECT_EQ(axis.unit, "mm/mês");
  EXPECT_GT(axis.pxPerUnit, 0);
  const std::vector<std::string> rows = lines(result.out);
  // The header, twelve months and one row after them, which the chart does not draw.
  ASSERT_EQ(rows.size(), 14u);
  // The numbers are zero-based columns of the balance CSV, as are 8 and 9 for the bars further
  // down. A column put in before them shifts them all.
  expectLineFollows(svg, "precipitation", rows, 2, axis);
  expectLineFollows(svg, "eto", rows, 1, axis);
  expectLineFollows(svg, "actual-et", rows, 7, axis);
  expectLineFollows(svg, "storage", rows, 5, axis);

  // The CAD as a dashed level across the plot.
  const std::vector<std::string> cad = tagsStarting(svg, "<line class=\"level\" data-series=\"cad\"");
  ASSERT_EQ(cad.size(), 1u);
  // The attributes keep the decimal point, which std::stod reads back; the comma is for the
  // visible text.
  EXPECT_EQ(attribute(cad[0], "data-value"), "100.0");
  EXPECT_NEAR(numberIn(cad[0], "y1"), axis.y(100), 0.01);
  EXPECT_NE(attribute(cad[0], "stroke-dasharray"), "");

  // One bar a month: the surplus up from zero, else the deficit (positive in the table) down.
  const std::vector<std::string> group = tagsStarting(svg, "<g class=\"bars\"");
  ASSERT_EQ(group.size(), 1u);
  const double pxPerMm = std::stod(attribute(group[0], "data-px-per-mm"));
  // The bars state a scale of their own. It must equal the axis's, or bars and lines would not
  // read off the same ticks.
  EXPECT_NEAR(pxPerMm, axis.pxPerUnit, 1e-6);
  const std::vector<std::string> bars = tagsStarting(svg, "<rect data-month");
  ASSERT_EQ(bars.size(), 12u);
  const double zero = numberIn(tagsStarting(svg, "<line class=\"zero\"")[0], "y1");
  EXPECT_NEAR(zero, axis.originY, 0.01);
  int surpluses = 0, deficits = 0;
  for (std::size_t m = 0; m < 12; ++m) {
    SCOPED_TRACE(bars[m]);
    const std::vector<std::string> csv = fields(rows[m + 1]);
    const std::string kind = attribute(bars[m], "data-kind");
    EXPECT_EQ(attribute(bars[m], "data-month"), std::to_string(m + 1));
    // A bar draws one value only, and its kind says which CSV column that is. The deficit is
    // positive in the table, so the height below needs no change of sign.
    const std::string& value = kind == "surplus" ? csv[9] : csv[8];  // Exc or Def
    EXPECT_EQ(attribute(bars[m], "data-value"), value);
    EXPECT_NEAR(numberIn(bars[m], "height"), std::stod(value) * pxPerMm, 0.05 * pxPerMm + 0.01);
    const double top = numberIn(bars[m], "y");
    // y grows downwards in SVG, so a surplus bar has its lower edge on zero and a deficit bar its
    // upper edge. With zero at 300 and 2 px per mm, a surplus of 20 mm has y 260 and height 40,
    // while a deficit of 20 mm has y 300 and the same height.
    if (kind == "surplus") {
      ++surpluses;
      EXPECT_NEAR(top + numberIn(bars[m], "height"), zero, 0.02);
    } else {
      ++deficits;
      EXPECT_NEAR(top, zero, 0.01);
    }
  }
  // Both kinds must turn up in the station's data, or one branch of the loop would have checked
  // nothing.
  EXPECT_GT(surpluses, 0);
  EXPECT_GT(deficits, 0);
}

TEST_F(Charts, BalanceChartStatesTheCapacityItUsed) {
  // A capacity with a fraction shows the decimal mark: a point on the command line, a comma in the
  // chart.
  auto result = runCommand(session, {"balance", "Lagoa", "--method", "penman", "--cad", "42.5", "--svg", "b.svg"});
  ASSERT_EQ(result.exitStatus, 0) << result.err;
  const std::string svg = session.readFile("b.svg");
  // Every number of the chart with the decimal comma.
  EXPECT_TRUE(contains(svg, ">ETo: Penman - CAD 42,5 mm - período 1/1/1995 a 31/12/1996 (731 dias)</text>"));
  EXPECT_TRUE(contains(svg, ">CAD 42,5 mm</text>"));
  int ticks = 0;
  // Walks the tick labels by hand: from each class attribute to the end of its tag, then the text
  // up to the next tag.
  for (std::size_t at = svg.find("class=\"tick\""); at != std::string::npos; at = svg.find("class=\"tick\"", at + 1)) {
    const std::size_t from = svg.find('>', at) + 1;
    const std::string label = svg.substr(from, svg.find('<', from) - from);
    EXPECT_EQ(label.find('.'), std::string::npos) << label;
    ++ticks;
  }
  // Guards the loop above, which would pass without a single check if no tick were found.
  EXPECT_GT(ticks, 3);
  const ChartAxis axis = chartAxis(svg, "left");
  const std::vector<std::string> cad = tagsStarting(svg, "<line class=\"level\" data-series=\"cad\"");
  ASSERT_EQ(cad.size(), 1u);
  EXPECT_NEAR(numberIn(cad[0], "y1"), axis.y(42.5), 0.01);
  // No month stores more than the capacity: no storage marker above the CAD line.
  for (const auto& [month, circle] : seriesMarks(svg, "series", "storage", "<circle"))
    EXPECT_GE(numberIn(circle, "cy"), numberIn(cad[0], "y1") - 0.01) << month;
}

TEST_F(Charts, ClimateChartPlacesRainEtoAndTemperaturesOnTheirAxes) {
  auto result = runCommand(session, {"report", "Rio <Claro> & Cia", "--from", "1995", "--to", "1996", "--method",
                                     "hargreaves", "--svg", "clima.svg"});
  ASSERT_EQ(result.exitStatus, 0) << result.err;
  const std::string svg = session.readFile("clima.svg");
  EXPECT_EQ(clitest::xmlProblem(svg), "");
  EXPECT_TRUE(contains(svg, ">Clima - Rio &lt;Claro&gt; &amp; Cia</text>"));
  EXPECT_TRUE(contains(svg, ">anos de 1995 a 1996 - ETo Hargreaves - 1/1/1995 a 31/12/1996 (731 dias)</text>"));
  for (const char* label : {"Chuva (Chu)", "ETo Hargreaves", "Tmáx", "Tméd = (Tmáx + Tmín) / 2", "Tmín"})
    EXPECT_TRUE(contains(svg, std::string(">") + label + "</text>")) << label;
  EXPECT_EQ(tagsStarting(svg, "<g class=\"legend-entry\"").size(), 5u);
  EXPECT_TRUE(contains(svg, ">Chuva e ETo: totais do mês, médias dos anos em que o mês tem todos os dias, em mm/mês "
                            "(eixo da esquerda).<"));
  EXPECT_TRUE(contains(svg, ">Temperaturas: médias diárias do mês, em °C (linhas tracejadas, eixo da direita).<"));
  EXPECT_TRUE(contains(svg, ">Uma média vale nos anos em que faltam no máximo 5 dias do mês, nunca mais de 3 "
                            "seguidos.<"));
  EXPECT_FALSE(contains(svg, "fica em branco"));
  EXPECT_FALSE(contains(svg, "month-years"));
  std::size_t monthLabels = 0;
  for (const std::string& tag : tagsStarting(svg, "<text x=")) monthLabels += tag.find("class=\"month\"") != std::string::npos;
  EXPECT_EQ(monthLabels, 12u);

  const ChartAxis mm = chartAxis(svg, "left");
  // Rain and ETo are measured on the left axis and the temperatures on the right one, so a series
  // drawn to the wrong scale misses its expected place.
  const ChartAxis celsius = chartAxis(svg, "right");
  EXPECT_EQ(mm.unit, "mm/mês");
  EXPECT_EQ(celsius.unit, "°C");
  const std::vector<std::string> rows = lines(result.out);
  ASSERT_EQ(rows.size(), 14u);

  const std::map<int, std::string> rain = seriesMarks(svg, "bars", "rain", "<rect");
  ASSERT_EQ(rain.size(), 12u);
  for (int m = 1; m <= 12; ++m) {
    const std::string chu = fields(rows[static_cast<std::size_t>(m)])[9];
    const std::string& bar = rain.at(m);
    EXPECT_EQ(attribute(bar, "data-value"), chu);
    EXPECT_NEAR(numberIn(bar, "y") + numberIn(bar, "height"), mm.originY, 0.02) << "rain stands on zero";
    // The lower edge was held to zero just above, so the upper edge now fixes the height as well.
    EXPECT_NEAR(numberIn(bar, "y"), mm.y(std::stod(chu)), 0.05 * mm.pxPerUnit + 0.01);
  }
  // Column 14 is the ETo expected for hargreaves; the run without --method at the end of this test
  // is held against column 11 instead.
  expectLineFollows(svg, "eto", rows, 14, mm);
  expectLineFollows(svg, "tmax", rows, 3, celsius);
  expectLineFollows(svg, "tmin", rows, 4, celsius);
  const std::map<int, std::string> mean = seriesMarks(svg, "series", "tmean", "<circle");
  ASSERT_EQ(mean.size(), 12u);
  for (int m = 1; m <= 12; ++m) {
    const std::vector<std::string> csv = fields(rows[static_cast<std::size_t>(m)]);
    // The mean is worked out from two table values, each rounded by up to 0.05, and the chart
    // rounds its own by up to 0.05 more, hence 0.1. For 30.1 and 18.4 the mean is 24.25, and both
    // 24.2 and 24.3 are accepted.
    EXPECT_NEAR(numberIn(mean.at(m), "data-value"), (std::stod(csv[3]) + std::stod(csv[4])) / 2, 0.1);
    // The place is checked against the marker's own value, since the comparison above already ties
    // that value to the table.
    EXPECT_NEAR(numberIn(mean.at(m), "cy"), celsius.y(numberIn(mean.at(m), "data-value")), 0.05 * celsius.pxPerUnit + 0.01);
  }

  // Without --method the chart's ETo is Penman's.
  auto penman = runCommand(session, {"report", "Lagoa", "--from", "1995", "--to", "1996", "--svg", "p.svg"});
  ASSERT_EQ(penman.exitStatus, 0) << penman.err;
  const std::string penmanSvg = session.readFile("p.svg");
  EXPECT_TRUE(contains(penmanSvg, ">anos de 1995 a 1996 - ETo Penman - 1/1/1995 a 31/12/1996 (731 dias)</text>"));
  expectLineFollows(penmanSvg, "eto", lines(penman.out), 11, chartAxis(penmanSvg, "left"));
}

TEST_F(Charts, ClimateChartLeavesMonthsWithoutDaysBlank) {
  // 1996 up to the 10th of March: nine months without a day, and March in progress, drawn
  // from its ten days and said so.
  std::string csv = clitest::twoYearsCsv();
  csv.resize(csv.find("\n11/3/1996,") + 1);
  session.writeFile("curto.csv", csv);
  ASSERT_EQ(runCommand(session, {"import", "Curto", "curto.csv"}).exitStatus, 0);
  auto result = runCommand(session, {"report", "Curto", "--from", "1996", "--to", "1996", "--svg", "c.svg"});
  ASSERT_EQ(result.exitStatus, 0) << result.err;
  const std::string svg = session.readFile("c.svg");
  EXPECT_EQ(clitest::xmlProblem(svg), "");
  EXPECT_TRUE(contains(svg, ">Um mês sem valor fica em branco.</text>"));
  EXPECT_TRUE(contains(svg, ">ano de 1996 - ETo Penman - 1/1/1996 a 10/3/1996 (70 dias)</text>"));
  const std::map<int, std::string> rain = seriesMarks(svg, "bars", "rain", "<rect");
  EXPECT_EQ(rain.size(), 3u);
  for (const char* series : {"eto", "tmax", "tmean", "tmin"}) {
    const std::map<int, std::string> marks = seriesMarks(svg, "series", series, "<circle");
    ASSERT_EQ(marks.size(), 3u) << series;
    EXPECT_EQ(marks.begin()->first, 1);
    EXPECT_EQ(marks.rbegin()->first, 3);
  }
  EXPECT_TRUE(contains(svg, ">Mar/1996 em curso: os valores do mês contam os 10 dias que o registro tem dele.</text>"));
  // April to December rest on no year of the one of the period: each says so.
  const std::vector<std::string> years = tagsStarting(svg, "<text x=");
  std::vector<std::string> marked;
  for (const std::string& tag : years)
    if (tag.find("class=\"month-years\"") != std::string::npos) marked.push_back(attribute(tag, "data-month"));
  EXPECT_EQ(marked, (std::vector<std::string>{"4", "5", "6", "7", "8", "9", "10", "11", "12"}));
  EXPECT_TRUE(contains(svg, "data-years=\"0\" text-anchor=\"middle\" font-size=\"11\" fill=\"#b45f06\">0 anos</text>"));
  EXPECT_TRUE(contains(svg, ">Anos sob um mês: os valores dele vêm de menos anos que os 1 do período.</text>"));
  // A report with no day writes no chart.
  auto none = runCommand(session, {"report", "Curto", "--from", "2030", "--to", "2031", "--svg", "n.svg"});
  EXPECT_EQ(none.exitStatus, 1);
  EXPECT_FALSE(session.hasFile("n.svg"));
}

TEST(ChartAxes, AnyValuesGiveAFiniteAxisOfRoundTicks) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    std::vector<double> values;
    bool includeZero;
    double lowest, highest;  // what the axis must cover
  };
  // Each case gives the values, whether zero must be on the axis, and the range it has to cover.
  // Equal values and an empty list still need a usable span. In the case of 1e308 the span from
  // -1e308 to 1e308 would overflow a double, so cover is asked only to 1e300 each way, and the
  // values that are not finite must not reach the axis.
  const Case cases[] = {
      {{12.4, 31.7}, false, 12.4, 31.7},
      {{12.4, 31.7}, true, 0, 31.7},
      {{-7.5, 2.25}, false, -7.5, 2.25},
      {{0, 0}, true, 0, 0},
      {{}, true, 0, 0},
      {{-1e308, 1e308, std::nan(""), inf, -inf}, true, -1e300, 1e300},
      {{1.7e38, 3.0}, true, 0, 1.7e38},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.values.empty() ? 0.0 : c.values.front());
    const chart::ValueAxis axis = chart::axisFor(c.values, c.includeZero);
    // Comes first and stops the test, because the comparisons below mean nothing on an axis that
    // is not finite.
    ASSERT_TRUE(std::isfinite(axis.top) && std::isfinite(axis.bottom) && std::isfinite(axis.pxPerUnit));
    EXPECT_LE(axis.bottom, c.lowest);
    EXPECT_GE(axis.top, c.highest);
    EXPECT_GE(axis.top - axis.bottom, 1.0);
    EXPECT_GE(axis.intervals(), 1);
    EXPECT_LE(axis.intervals(), 12);
    // The tolerance grows with the span: at 1.7e38 a fixed one would be far smaller than the
    // spacing between neighbouring doubles.
    EXPECT_NEAR(axis.bottom + axis.intervals() * axis.step, axis.top, 1e-9 * (axis.top - axis.bottom));
    // Round steps: 1, 2 or 5 times a power of ten.
    const double mantissa = axis.step / std::pow(10.0, std::floor(std::log10(axis.step)));
    EXPECT_TRUE(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 || std::abs(mantissa - 5) < 1e-9)
        << axis.step;
  }
}

TEST(ChartAxes, AChartOfHugeValuesIsStillDrawn) {
  balance::MonthTable huge{};
  huge.fill(1.5e38);
  balance::MonthTable none{};
  // ETo without rain, so the balance holds huge deficits. The balance command refuses values
  // beyond 1000000 before it draws, so the drawing function is called here directly.
  const balance::BalanceTable table = balance::computeBalance(huge, none, 1e30);
  const std::string svg = chart::balanceChartSvg(huge, none, table, 1e30, {"X.agm", "Penman", "1/1/1 a 2/1/1"});
  EXPECT_EQ(clitest::xmlProblem(svg), "");
  EXPECT_FALSE(contains(svg, "NaN"));
  EXPECT_FALSE(contains(svg, "Inf"));
  // An axis has at most 12 intervals, which 13 lines bound.
  EXPECT_LT(tagsStarting(svg, "<line class=\"grid\"").size(), 14u);
}

// Both charts through a real renderer, when one is installed.
TEST_F(Charts, BothChartsRenderToPng) {
  if (std::system("command -v rsvg-convert >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "rsvg-convert is not installed (Debian: librsvg2-bin); the charts are not rendered";
  ASSERT_EQ(runCommand(session, {"balance", "Lagoa", "--method", "penman", "--svg", "balanco.svg"}).exitStatus, 0);
  ASSERT_EQ(runCommand(session, {"report", "Lagoa", "--from", "1995", "--to", "1996", "--svg", "clima.svg"}).exitStatus,
            0);
  for (const char* name : {"balanco", "clima"}) {
    SCOPED_TRACE(name);
    const std::string dir = session.dir().string();
    const std::string command = "rsvg-convert -o '" + dir + "/" + name + ".png' '" + dir + "/" + name + ".svg'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string png = session.readFile(std::string(name) + ".png");
    // Signature 8 bytes, chunk length 4, chunk type 4, width 4 and height 4 make 24, so the reads
    // below stay inside the file.
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    // The width in the header: the chart's 900 pixels.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(png[i]); };
    // PNG stores the width with the highest byte first, at offsets 16 to 19: 0, 0, 3 and 132 give
    // 3 * 256 + 132 = 900.
    EXPECT_EQ((byte(16) << 24) | (byte(17) << 16) | (byte(18) << 8) | byte(19), 900);
  }
}

}  // namespace
