// The nineteen fields of a day in file order: the one table every list of fields is made from.
//
// A field's position on a line, its CSV and Portuguese names, its screen label and unit, and
// for a derived value the readings its formula reads all come from kRecordFields; readers,
// writers, the import's columns, the plausibility rules' names and the check's field names
// index it rather than listing the fields again.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "records/daily_record.h"
#include "records/date.h"

namespace records {

enum class FieldKind {
  date,     // day, month, year as typed
  reading,  // an observation as typed (the wind then scaled by 1.15)
  derived,  // computed from the readings and the site
};

// The most readings one derived value reads (Penman: both bulbs, max, min, sunshine, wind).
inline constexpr std::size_t kMostInputs = 6;

struct RecordField {
  double DailyRecord::*member;
  std::string_view csvName;      // export header and check findings ("dryBulbTemp")
  std::string_view name;         // Portuguese, lower case, UTF-8: import columns, messages ("bulbo úmido")
  std::string_view screenLabel;  // results screens, in the screens' spelling, UTF-8 ("Insolaçäo")
  std::string_view unit;         // UTF-8 ("°C"); empty for a plain number
  FieldKind kind;
  // For a derived value: the readings its formula reads. It is missing when any is missing.
  std::array<double DailyRecord::*, kMostInputs> inputs{};
};

inline constexpr std::size_t kDailyRecordFields = 19;

// One field to a row, as a table reads.
// clang-format off
inline constexpr std::array<RecordField, kDailyRecordFields> kRecordFields{{
    {&DailyRecord::day, "day", "dia", "dia", "", FieldKind::date},
    {&DailyRecord::month, "month", "mês", "mês", "", FieldKind::date},
    {&DailyRecord::year, "year", "ano", "ano", "", FieldKind::date},
    {&DailyRecord::dryBulbTemp, "dryBulbTemp", "bulbo seco", "Temp. Bulbo Seco", "°C", FieldKind::reading},
    {&DailyRecord::wetBulbTemp, "wetBulbTemp", "bulbo úmido", "Temp. Bulbo Umido", "°C", FieldKind::reading},
    {&DailyRecord::maxTemp, "maxTemp", "temperatura máxima", "Temp. Máxima", "°C", FieldKind::reading},
    {&DailyRecord::minTemp, "minTemp", "temperatura mínima", "Temp. Mínima", "°C", FieldKind::reading},
    {&DailyRecord::sunshineHours, "sunshineHours", "insolação", "Insolaçäo", "h", FieldKind::reading},
    {&DailyRecord::precipitation, "precipitation", "precipitação", "Precipitaçäo", "mm", FieldKind::reading},
    {&DailyRecord::panEvaporation, "panEvaporation", "ECA", "ECA", "mm", FieldKind::reading},
    {&DailyRecord::wind, "wind", "vento", "Vento", "km/dia", FieldKind::reading},
    {&DailyRecord::meanTemp, "meanTemp", "temperatura média", "Temp. Média", "°C", FieldKind::derived,
     {&DailyRecord::maxTemp, &DailyRecord::minTemp}},
    {&DailyRecord::relativeHumidity, "relativeHumidity", "umidade relativa", "Umidade relativa", "%",
     FieldKind::derived, {&DailyRecord::dryBulbTemp, &DailyRecord::wetBulbTemp}},
    // Kp: the humidity class and the wind class.
    {&DailyRecord::panCoefficient, "panCoefficient", "coeficiente do tanque", "Kp Tanque Classe A", "",
     FieldKind::derived, {&DailyRecord::dryBulbTemp, &DailyRecord::wetBulbTemp, &DailyRecord::wind}},
    {&DailyRecord::etoPan, "etoPan", "ETo tanque classe A", "ETo Tanque", "mm/dia", FieldKind::derived,
     {&DailyRecord::dryBulbTemp, &DailyRecord::wetBulbTemp, &DailyRecord::wind, &DailyRecord::panEvaporation}},
    // Net radiation (sunshine, vapour pressure, mean temperature), the weighting factor (mean
    // temperature), the wind function and the vapour pressure deficit.
    {&DailyRecord::etoPenman, "etoPenman", "ETo Penman", "ETo Penman", "mm/dia", FieldKind::derived,
     {&DailyRecord::dryBulbTemp, &DailyRecord::wetBulbTemp, &DailyRecord::maxTemp, &DailyRecord::minTemp,
      &DailyRecord::sunshineHours, &DailyRecord::wind}},
    // The weighting factor, the solar radiation, the humidity and the wind.
    {&DailyRecord::etoRadiation, "etoRadiation", "ETo radiação solar", "ETo Radiaçäo Solar", "mm/dia",
     FieldKind::derived,
     {&DailyRecord::dryBulbTemp, &DailyRecord::wetBulbTemp, &DailyRecord::maxTemp, &DailyRecord::minTemp,
      &DailyRecord::sunshineHours, &DailyRecord::wind}},
    // The dew point from the vapour pressure, and the dry bulb itself.
    {&DailyRecord::etoLinacre, "etoLinacre", "ETo Linacre", "ETo Linacre", "mm/dia", FieldKind::derived,
     {&DailyRecord::dryBulbTemp, &DailyRecord::wetBulbTemp}},
    // The solar radiation and the mean temperature.
    {&DailyRecord::etoHargreaves, "etoHargreaves", "ETo Hargreaves", "ETo Hargreaves", "mm/dia",
     FieldKind::derived, {&DailyRecord::maxTemp, &DailyRecord::minTemp, &DailyRecord::sunshineHours}},
}};
// clang-format on

// Where a field stands in kRecordFields (its position on a line less one); kDailyRecordFields
// for a member that is not one of them.
constexpr std::size_t fieldIndex(double DailyRecord::*member) {
  for (std::size_t i = 0; i < kDailyRecordFields; ++i)
    if (kRecordFields[i].member == member) return i;
  return kDailyRecordFields;
}

// The fields of one kind, in file order: the positions of the eight readings, say.
template <FieldKind kind>
constexpr auto fieldsOfKind() {
  constexpr std::size_t count = [] {
    std::size_t n = 0;
    for (const RecordField& f : kRecordFields) n += f.kind == kind ? 1 : 0;
    return n;
  }();
  std::array<std::size_t, count> indices{};
  std::size_t next = 0;
  for (std::size_t i = 0; i < kDailyRecordFields; ++i)
    if (kRecordFields[i].kind == kind) indices[next++] = i;
  return indices;
}
inline constexpr auto kReadingFields = fieldsOfKind<FieldKind::reading>();
inline constexpr auto kDerivedFields = fieldsOfKind<FieldKind::derived>();
inline constexpr std::size_t kReadings = kReadingFields.size();
static_assert(kReadings == 8, "a day has eight observations");

// The nineteen fields in file order, for readers and writers of station lines.
inline std::array<double*, kDailyRecordFields> fields(DailyRecord& r) {
  std::array<double*, kDailyRecordFields> pointers{};
  for (std::size_t i = 0; i < kDailyRecordFields; ++i) pointers[i] = &(r.*kRecordFields[i].member);
  return pointers;
}
inline std::array<double, kDailyRecordFields> values(const DailyRecord& r) {
  std::array<double, kDailyRecordFields> all{};
  for (std::size_t i = 0; i < kDailyRecordFields; ++i) all[i] = r.*kRecordFields[i].member;
  return all;
}

// A choice among the nineteen fields, bit i for the i-th in file order: the values a reader
// needs.
using RecordFields = std::uint32_t;
inline constexpr RecordFields kAllRecordFields = (RecordFields{1} << kDailyRecordFields) - 1;

// The bit of one field: fieldBit(&DailyRecord::precipitation).
constexpr RecordFields fieldBit(double DailyRecord::*member) {
  const std::size_t i = fieldIndex(member);
  return i < kDailyRecordFields ? RecordFields{1} << i : 0;
}
inline constexpr RecordFields kDateFields =
    fieldBit(&DailyRecord::day) | fieldBit(&DailyRecord::month) | fieldBit(&DailyRecord::year);

// The readings a field's value rests on: itself for a reading, its formula's inputs for a
// derived value, nothing for the date.
constexpr RecordFields inputBits(const RecordField& field) {
  if (field.kind == FieldKind::reading) return fieldBit(field.member);
  RecordFields bits = 0;
  for (double DailyRecord::*input : field.inputs)
    if (input != nullptr) bits |= fieldBit(input);
  return bits;
}

// The readings of the day that are missing, as field bits.
RecordFields missingReadings(const DailyRecord& day);

// Each derived value whose formula reads a missing reading becomes missing too; the others
// are left as they are. Formulas carry a missing value as NaN, but not through every step (a
// class table takes NaN for its last class), so this is what makes the rule hold.
void markDerivedOfMissing(DailyRecord& day);

// True when the day holds no observation at all: a day that was not observed.
bool nothingObserved(const DailyRecord& day);

// A day that was not observed: its date, and every other value missing.
DailyRecord missingDay(const Date& date);

}  // namespace records
