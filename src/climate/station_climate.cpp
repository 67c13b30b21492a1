#include "climate/station_climate.h"

#include "climate/elements.h"
#include "records/date.h"
#include "records/record_fields.h"
#include "records/station_scan.h"

namespace climate {

namespace {

using records::DailyRecord;
using records::fieldBit;

// The fields of a line the elements read: every reading but the pan, which only its own
// ETo reads, the humidity and the stored ETo values.
constexpr records::RecordFields kMonthFields =
    records::kDateFields | fieldBit(&DailyRecord::dryBulbTemp) | fieldBit(&DailyRecord::wetBulbTemp) |
    fieldBit(&DailyRecord::maxTemp) | fieldBit(&DailyRecord::minTemp) | fieldBit(&DailyRecord::sunshineHours) |
    fieldBit(&DailyRecord::precipitation) | fieldBit(&DailyRecord::wind) | fieldBit(&DailyRecord::relativeHumidity) |
    fieldBit(&DailyRecord::etoPan) | fieldBit(&DailyRecord::etoPenman) | fieldBit(&DailyRecord::etoRadiation) |
    fieldBit(&DailyRecord::etoLinacre) | fieldBit(&DailyRecord::etoHargreaves);
constexpr records::RecordFields kDayFields = records::kDateFields | fieldBit(&DailyRecord::maxTemp) |
                                             fieldBit(&DailyRecord::minTemp) |
                                             fieldBit(&DailyRecord::precipitation);

}  // namespace

StationReading readStationClimate(const std::string& path, unsigned gather, const std::optional<Fao56Settings>& fao56) {
  StationReading reading;
  const bool months = (gather & static_cast<unsigned>(Gather::months)) != 0;
  const bool days = (gather & static_cast<unsigned>(Gather::days)) != 0;
  std::optional<eto::Fao56Site> site;
  if (fao56 && months) site.emplace(fao56->site, fao56->windHeight, fao56->krs);
  records::StationFileScan scan(path);
  DailyRecord record;
  const records::RecordFields needed = (months ? kMonthFields : 0) | (days ? kDayFields : 0);
  StationClimate& out = reading.climate;
  while (scan.next(record, needed)) {
    ++out.lines;
    const std::optional<records::RoundedDate> date = records::roundDate(record.day, record.month, record.year);
    if (!date) continue;
    if (months) {
      double eto = records::kMissing;
      if (site) {
        const eto::Fao56Day day = site->dayOfStoredDay(record);
        if (day.eto) {
          eto = *day.eto;
          ++out.fao56Days;
          if (day.estimated != 0) ++out.fao56Estimated;
        }
      }
      out.months.add(date->dayInt, date->monthInt, date->yearInt, elementsOfDay(record, eto));
    }
    if (days)
      out.days.add(date->dayInt, date->monthInt, date->yearInt, {record.maxTemp, record.minTemp, record.precipitation});
  }
  reading.status = scan.status();
  if (!reading.ok()) reading.problem = scan.error();
  return reading;
}

}  // namespace climate
