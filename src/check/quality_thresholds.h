// The thresholds of the quality tests of the check, each beside the one it starts from in
// Durre et al. (2010), "Comprehensive automated quality assurance of daily surface
// observations", J. Appl. Meteor. Climatol. 49, 1615-1633. Where a station's own record
// allows a tighter one, the test computes it from the record (record_survey.cpp,
// record_check.cpp) within the bounds below.
#pragma once

namespace check {

// Climatological outliers of the temperatures: the distance from the biweight mean of the
// calendar days around the date (15: the pentad and its neighbours, over every year), in
// biweight standard deviations. The paper: 6.
inline constexpr double kOutlierScore = 6;
// The window needs this many values (the paper: 100).
inline constexpr long kFewestWindowValues = 100;
// Rain: more than this many times the 95th percentile of the wet days of the 35 calendar days
// around the date, with at least 20 wet days. The paper: 9 times, over 29 days; 5 flags no
// day of the real records at hand (4 flags three storms of over 170 mm).
inline constexpr double kRainPercentileMultiple = 5;
inline constexpr long kFewestWetDays = 20;
// Pan and wind, skewed as the rain: a value farther above the median than this many times
// the distance from the median to the 95th percentile (the paper sets no test for them).
inline constexpr double kSkewedScore = 6;

// Gap test: a temperature separated from the rest of its calendar month by a gap this wide
// (degC): four biweight standard deviations of the month, within 5 and the paper's 10.
inline constexpr double kGapSpreads = 4;
inline constexpr double kNarrowestTemperatureGap = 5;
inline constexpr double kWidestTemperatureGap = 10;
// Rain: the paper's 300 mm.
inline constexpr double kRainGap = 300;
// The calendar month needs this many values (about three years) for its gap to mean anything.
inline constexpr long kFewestGapValues = 100;

// Spikes and dips: a temperature this far above (or below) both the day before and the day
// after: six biweight standard deviations of the station's day-to-day changes, within 5 degC
// and the paper's 25 degC.
inline constexpr double kSpikeSpreads = 6;
inline constexpr double kSmallestSpike = 5;
inline constexpr double kLargestSpike = 25;

// The lagged range: a maximum more than this below the minimum of the day before or after
// (degC). A cold front brings the next day's maximum up to 2.6 degC below the minimum of the
// day before at an automatic station of the real records (A608, eight times in 17 years).
inline constexpr double kLagTolerance = 3;

}  // namespace check
