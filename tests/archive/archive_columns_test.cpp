// Columns known by the words of their names and their units, not by their places.
#include "archive/archive_columns.h"

#include <gtest/gtest.h>

namespace {

using archive::Quantity;

// Checks how header text becomes known columns: single names and their units go through
// recogniseColumn, a whole header line through readColumns. An unknown unit comes back through an
// output argument beside the result, so both are checked. The last test also runs mendedHeader
// first, since a missing separator in the header would shift the columns behind it against the
// cells of the rows.
TEST(ArchiveColumns, NamesOfEveryExport) {
  struct Case {
    const char* name;
    Quantity quantity;
  };
  // Many names differ by a word only, and that word decides: with MEDIA a humidity or wind is the
  // day's mean, without it a single reading. MAXIMA alone is not enough, as the dew point's and
  // the humidity's maximum and the wind gust are all other. Accented and plain spellings must give
  // the same quantity.
  const Case cases[] = {
      // the text export
      {"Estacao", Quantity::station},
      {"Data", Quantity::date},
      {"Hora", Quantity::hour},
      {"Precipitacao", Quantity::rain},
      {"TempBulboSeco", Quantity::dryBulb},
      {"TempBulboUmido", Quantity::wetBulb},
      {"TempMaxima", Quantity::maxTemp},
      {"TempMinima", Quantity::minTemp},
      {"UmidadeRelativa", Quantity::humidity},
      {"PressaoAtmEstacao", Quantity::other},
      {"DirecaoVento", Quantity::other},
      {"VelocidadeVento", Quantity::wind},
      {"Insolacao", Quantity::sunshine},
      {"Nebulosidade", Quantity::other},
      {"Evaporacao Piche", Quantity::piche},
      {"Temp Comp Media", Quantity::meanTemp},
      {"Umidade Relativa Media", Quantity::meanHumidity},
      {"Velocidade do Vento Media", Quantity::meanWind},
      // the newer CSV export
      {"Data Medicao", Quantity::date},
      {"Hora Medicao", Quantity::hour},
      {"PRECIPITACAO TOTAL, HORARIO(mm)", Quantity::rain},
      {"RADIACAO GLOBAL(Kj/m²)", Quantity::radiation},
      {"TEMPERATURA DO AR - BULBO SECO, HORARIA(°C)", Quantity::dryBulb},
      {"TEMPERATURA DO PONTO DE ORVALHO(°C)", Quantity::dewPoint},
      {"TEMPERATURA MAXIMA NA HORA ANT. (AUT)(°C)", Quantity::maxTemp},
      {"TEMPERATURA MINIMA NA HORA ANT. (AUT)(°C)", Quantity::minTemp},
      {"UMIDADE RELATIVA DO AR, HORARIA(%)", Quantity::humidity},
      {"VENTO, VELOCIDADE HORARIA(m/s)", Quantity::wind},
      {"TEMPERATURA MEDIA COMPENSADA, DIARIA(°C)", Quantity::meanTemp},
      {"UMIDADE RELATIVA DO AR, MEDIA DIARIA(%)", Quantity::meanHumidity},
      {"VENTO, VELOCIDADE MEDIA DIARIA(m/s)", Quantity::meanWind},
      {"INSOLACAO TOTAL, DIARIO(h)", Quantity::sunshine},
      // the yearly files
      {"DATA (YYYY-MM-DD)", Quantity::date},
      {"HORA (UTC)", Quantity::hour},
      {"Hora UTC", Quantity::hour},
      {"PRECIPITAÇÃO TOTAL, HORÁRIO (mm)", Quantity::rain},
      {"TEMPERATURA MÁXIMA NA HORA ANT. (AUT) (°C)", Quantity::maxTemp},
      {"TEMPERATURA ORVALHO MAX. NA HORA ANT. (AUT) (°C)", Quantity::other},
      {"UMIDADE REL. MAX. NA HORA ANT. (AUT) (%)", Quantity::other},
      {"VENTO, RAJADA MAXIMA (m/s)", Quantity::other},
      {"VENTO, DIREÇÃO HORARIA (gr) (° (gr))", Quantity::other},
      {"PRESSAO ATMOSFERICA AO NIVEL DA ESTACAO, HORARIA (mB)", Quantity::other},
  };
  for (const Case& c : cases) {
    // Starts as true so that the check below proves the call cleared it, and not that it was left
    // untouched.
    bool unitUnknown = true;
    // The second argument is 0 for every name, so the quantity can come from the name alone.
    EXPECT_EQ(archive::recogniseColumn(c.name, 0, unitUnknown).quantity, c.quantity) << c.name;
    // Holds as well for names without a unit and for columns recognised as other, such as the
    // pressure in mB.
    EXPECT_FALSE(unitUnknown) << c.name;
  }
}

TEST(ArchiveColumns, UnitsDecide) {
  bool unitUnknown = false;
  // The factor leads to kJ/m², the unit of the newer CSV export: 1 MJ/m² is 1000 kJ/m².
  EXPECT_EQ(archive::recogniseColumn("RADIACAO GLOBAL (MJ/m²)", 3, unitUnknown).toUnit, 1000);
  EXPECT_FALSE(unitUnknown);
  // The same name with m/s is accepted in the test above, so only the unit makes the difference
  // here.
  archive::recogniseColumn("VENTO, VELOCIDADE HORARIA (km/h)", 3, unitUnknown);
  EXPECT_TRUE(unitUnknown);
  archive::recogniseColumn("TEMPERATURA DO AR - BULBO SECO, HORARIA (°F)", 3, unitUnknown);
  EXPECT_TRUE(unitUnknown);
}

TEST(ArchiveColumns, TheRunTogetherHeaderIsMended) {
  // VelocidadeVento and Insolacao stand here without the semicolon between them, so two columns
  // read as one.
  const std::string header =
      "Estacao;Data;Hora;Precipitacao;TempBulboSeco;TempBulboUmido;TempMaxima;TempMinima;UmidadeRelativa;"
      "PressaoAtmEstacao;PressaoAtmMar;DirecaoVento;VelocidadeVentoInsolacao;Nebulosidade;Evaporacao Piche;"
      "Temp Comp Media;Umidade Relativa Media;Velocidade do Vento Media;";
  std::string badUnit;
  const archive::ColumnSet unmended = archive::readColumns(header, badUnit);
  // One short of the rows' cells: unmended, Nebulosidade would be at 13, where the rows hold the
  // sunshine, and the mean wind at 17 instead of 18.
  EXPECT_EQ(unmended.columns.size(), 18u);
  const archive::ColumnSet set = archive::readColumns(archive::mendedHeader(header), badUnit);
  ASSERT_EQ(set.columns.size(), 19u);  // the rows' 19 cells, the trailing empty one dropped
  // Indexes count from zero: Estacao is 0 and DirecaoVento 11, so the two names pulled apart take
  // 12 and 13.
  EXPECT_EQ(set.find(Quantity::wind)->index, 12u);
  EXPECT_EQ(set.find(Quantity::sunshine)->index, 13u);
  // The last column shows that everything behind the mended place has moved up by one.
  EXPECT_EQ(set.find(Quantity::meanWind)->index, 18u);
  // None of these names carries a unit, so there is none to report.
  EXPECT_TRUE(badUnit.empty());
}

}  // namespace
