// A small station file for the climate report: four days inside 1995-1996 (January of
// both years, February 1995, December 1996) and one day of 1997 as the last line.
#pragma once

#include <string>
#include <vector>

#include "records/daily_record.h"
#include "records/station_file.h"

namespace reportfixture {

inline records::DailyRecord day(double d, double m, double y, std::vector<double> shown) {
  // shown: Tbs Tbu Tmax Tmin INS Chu ECA Vento UR TCA Penman Radiation Linacre Hargreaves
  records::DailyRecord r;
  r.day = d, r.month = m, r.year = y;
  r.dryBulbTemp = shown[0], r.wetBulbTemp = shown[1], r.maxTemp = shown[2], r.minTemp = shown[3];
  r.sunshineHours = shown[4], r.precipitation = shown[5], r.panEvaporation = shown[6];
  r.wind = shown[7], r.relativeHumidity = shown[8];
  r.meanTemp = 99, r.panCoefficient = 0.99;  // not part of the report
  r.etoPan = shown[9], r.etoPenman = shown[10], r.etoRadiation = shown[11];
  r.etoLinacre = shown[12], r.etoHargreaves = shown[13];
  return r;
}

inline std::vector<records::DailyRecord> smallRecord() {
  return {
      day(1, 1, 1995, {20, 16, 28, 12, 7, 10, 5, 115, 70, 4, 4.5, 5, 5.5, 6}),
      day(2, 1, 1995, {22, 18, 30, 14, 9, 0, 7, 230, 80, 6, 5.5, 6, 6.5, 7}),
      day(15, 2, 1995, {25, 20, 33, 17, 10, 3.5, 8, 100, 60, 7, 6, 6.5, 7.5, 8}),
      day(1, 1, 1996, {24, 17, 32, 16, 8, 20.5, 6, 150, 75, 5, 5, 5.5, 6, 6.5}),
      day(31, 12, 1996, {26, 21, 34, 18, 11, 42, 9, 345, 65, 8, 7, 7.5, 8, 9}),
      day(1, 1, 1997, {90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90}),
  };
}

inline std::string fileText(const std::vector<records::DailyRecord>& days) {
  std::string text;
  for (const records::DailyRecord& r : days) text += *records::formatStationLine(r);
  return text;
}

}  // namespace reportfixture
