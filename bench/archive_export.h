// The benchmark station's days written as the national archive's text export of a conventional
// station: its header block, then three synoptic rows a day (0000, 1200, 1800 UTC).
#pragma once

#include <cstdio>
#include <ostream>

#include "century_days.h"

namespace benchfixture {

// Sixty years make about 64,000 rows, the size of a conventional station's whole record.
inline constexpr int kArchiveYears = 60;

inline void writeConventionalTextExport(std::ostream& out, int years) {
  out << "--------------------\r\nBDMEP - INMET\r\n--------------------\r\n"
         "Esta\xE7\xE3o           : VILA TARUVENA - XX (OMM: 80000)\r\n"
         "Latitude  (graus) : -20.40\r\nLongitude (graus) : -54.60\r\nAltitude  (metros): 335.00\r\n"
         "--------------------\r\n"
         "Estacao;Data;Hora;Precipitacao;TempBulboSeco;TempBulboUmido;TempMaxima;TempMinima;UmidadeRelativa;"
         "PressaoAtmEstacao;PressaoAtmMar;DirecaoVento;VelocidadeVentoInsolacao;Nebulosidade;Evaporacao Piche;"
         "Temp Comp Media;Umidade Relativa Media;Velocidade do Vento Media;\r\n";
  forEachBenchDay(years, [&out](const records::DailyRecord& r) {
    char row[256];
    const int d = static_cast<int>(r.day), m = static_cast<int>(r.month), y = static_cast<int>(r.year);
    const double windAt10m = r.wind / 86.4 / 0.748;  // m/s
    std::snprintf(row, sizeof row, "80000;%02d/%02d/%d;0000;;;;%.1f;;;;;;;%.1f;;%.1f;%.1f;%.0f;%.2f;\r\n", d, m, y,
                  r.maxTemp, r.sunshineHours, r.panEvaporation, r.meanTemp, r.relativeHumidity, windAt10m);
    out << row;
    std::snprintf(row, sizeof row, "80000;%02d/%02d/%d;1200;%.1f;%.1f;%.1f;;%.1f;%.0f;1003.9;;9;2;;8;;;;;\r\n", d, m, y,
                  r.precipitation, r.dryBulbTemp, r.wetBulbTemp, r.minTemp, r.relativeHumidity);
    out << row;
    std::snprintf(row, sizeof row, "80000;%02d/%02d/%d;1800;;%.1f;%.1f;;;%.0f;1001.1;;9;3;;5;;;;;\r\n", d, m, y,
                  r.dryBulbTemp + 4, r.wetBulbTemp + 2, r.relativeHumidity - 15);
    out << row;
  });
}

}  // namespace benchfixture
