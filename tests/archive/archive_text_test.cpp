// Archive text: encodings, folded names, cells, dates and hours.
#include "archive/archive_text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Text that is already UTF-8 has to come back unchanged rather than be encoded a second time. The
// Latin-1 inputs can be told apart because E7 or C7 would open a longer UTF-8 sequence, and the E3
// or C3 after it is not a continuation byte.
TEST(ArchiveText, Latin1BecomesUtf8AndUtf8Stays) {
  EXPECT_EQ(archive::utf8FromArchive("Esta\xE7\xE3o"), "Estação");
  EXPECT_EQ(archive::utf8FromArchive("Estação"), "Estação");
  EXPECT_EQ(archive::utf8FromArchive("PRECIPITA\xC7\xC3O"), "PRECIPITAÇÃO");
}

TEST(ArchiveText, NamesFoldToPlainWords) {
  struct Case {
    const char* name;
    const char* folded;
  };
  // Folding splits words at a capital inside a name, drops accents and turns punctuation into
  // single spaces. The degree sign leaves nothing behind, while the raised 2 becomes a plain 2.
  for (Case c :
       {Case{"TempBulboSeco", "TEMP BULBO SECO"}, Case{"Velocidade do Vento Media", "VELOCIDADE DO VENTO MEDIA"},
        Case{"TEMPERATURA MÁXIMA NA HORA ANT. (AUT) (°C)", "TEMPERATURA MAXIMA NA HORA ANT AUT C"},
        Case{"RADIACAO GLOBAL(Kj/m²)", "RADIACAO GLOBAL KJ M2"},
        Case{"Umidade Relativa Média", "UMIDADE RELATIVA MEDIA"}})
    EXPECT_EQ(archive::foldedText(c.name), c.folded) << c.name;
  // Unlike the folded name, a unit keeps its slash: KJ/M2 here, KJ M2 above.
  EXPECT_EQ(archive::parenthesisedUnits("RADIACAO GLOBAL (Kj/m²)"), std::vector<std::string>{"KJ/M2"});
  EXPECT_EQ(archive::parenthesisedUnits("TEMPERATURA MAXIMA NA HORA ANT. (AUT)(°C)"),
            (std::vector<std::string>{"AUT", "C"}));
}

TEST(ArchiveText, AQuestionMarkStandsForALostLetter) {
  // INMET's 2019 yearly files read "REGI?O:;", "ESTAC?O:;"; a UTF-8 file may carry the
  // replacement sign instead.
  EXPECT_EQ(archive::foldedWords("REGI?O"), std::vector<std::string>{"REGI?O"});
  EXPECT_TRUE(archive::sameWord("REGI?O", "REGIAO"));
  EXPECT_TRUE(archive::sameWord("ESTAC?O", "ESTACAO"));
  EXPECT_TRUE(archive::sameWords(archive::foldedWords("ESTA\xEF\xBF\xBD\xEF\xBF\xBDO"), "ESTACAO"));
  EXPECT_TRUE(archive::sameWords(archive::foldedWords("Codigo Esta?ao"), "CODIGO ESTACAO"));
  EXPECT_FALSE(archive::sameWord("REGI?O", "ESTACAO"));  // other length
  EXPECT_FALSE(archive::sameWord("REGIAX", "REGIAO"));
  EXPECT_FALSE(archive::sameWord("??????", "REGIAO"));  // no letter left to tell
  EXPECT_FALSE(archive::sameWords(archive::foldedWords("CODIGO"), "CODIGO ESTACAO"));
}

TEST(ArchiveText, CellsWithCommaOrPointAndTheMissingForms) {
  struct Case {
    const char* cell;
    double value;  // NaN: missing
  };
  // Two kinds of failure are kept apart: a missing reading is a value holding NaN, an unreadable
  // cell is an empty optional.
  const double missing = std::nan("");
  for (Case c : {Case{"24,3", 24.3}, Case{"24.3", 24.3}, Case{"-47,63", -47.63}, Case{"0", 0}, Case{" 887,1 ", 887.1},
                 Case{"", missing}, Case{"  ", missing}, Case{"null", missing}, Case{"NULL", missing},
                 Case{"Null", missing}, Case{"-9999", missing}, Case{"-9999,0", missing}}) {
    std::optional<double> read = archive::readCell(c.cell);
    ASSERT_TRUE(read.has_value()) << c.cell;
    // NaN compares unequal to itself, so the missing cases need their own check.
    if (std::isnan(c.value))
      EXPECT_TRUE(std::isnan(*read)) << c.cell;
    else
      EXPECT_DOUBLE_EQ(*read, c.value) << c.cell;
  }
  for (const char* bad : {"abc", "1,2,3", "1.2.3", "12a", "--3"}) EXPECT_FALSE(archive::readCell(bad)) << bad;
}

TEST(ArchiveText, DatesOfTheThreeExports) {
  EXPECT_EQ(archive::readArchiveDate("01/01/1961"), (archive::CalendarDay{1961, 1, 1}));
  EXPECT_EQ(archive::readArchiveDate("2020-01-31"), (archive::CalendarDay{2020, 1, 31}));
  EXPECT_EQ(archive::readArchiveDate("2022/12/01"), (archive::CalendarDay{2022, 12, 1}));
  // Two-digit years are refused rather than given a century, and a well-formed date must also
  // exist in the calendar: 31 February fails.
  for (const char* bad : {"07/05/00", "31/02/1961", "2020-13-01", "1961", "", "1/1/61"})
    EXPECT_FALSE(archive::readArchiveDate(bad)) << bad;
}

TEST(ArchiveText, HoursInEveryForm) {
  struct Case {
    const char* text;
    int hour;
  };
  for (Case c : {Case{"0000", 0}, Case{"1200", 12}, Case{"1800", 18}, Case{"0100 UTC", 1}, Case{"2300 UTC", 23},
                 Case{"00:00", 0}, Case{"01:00", 1}, Case{"00:00 UTC", 0}})
    EXPECT_EQ(archive::readArchiveHour(c.text), c.hour) << c.text;
  // Hours run from 0 to 23, so 2400 is not midnight; a time with minutes is refused, not rounded.
  for (const char* bad : {"2400", "0130", "12:30", "ab", "", "1:0"}) EXPECT_FALSE(archive::readArchiveHour(bad)) << bad;
}

TEST(ArchiveText, CalendarSteps) {
  // 2020 is a leap year, so the steps must pass through 29 February in both directions.
  EXPECT_EQ(archive::nextDay({2019, 12, 31}), (archive::CalendarDay{2020, 1, 1}));
  EXPECT_EQ(archive::nextDay({2020, 2, 28}), (archive::CalendarDay{2020, 2, 29}));
  EXPECT_EQ(archive::previousDay({2020, 3, 1}), (archive::CalendarDay{2020, 2, 29}));
  EXPECT_EQ(archive::previousDay({2020, 1, 1}), (archive::CalendarDay{2019, 12, 31}));
}

}  // namespace
