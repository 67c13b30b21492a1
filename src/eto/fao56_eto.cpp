// FAO-56 Penman-Monteith ETo of one day; the equation numbers are those of FAO-56.
#include "eto/fao56_eto.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "records/daily_record.h"
#include "records/date.h"
#include "eto/radiation_terms.h"
#include "eto/units.h"

namespace eto {

double saturationVapourPressureKpa(double temperature) {
  return 0.6108 * std::exp(17.27 * temperature / (temperature + 237.3));
}

namespace {

constexpr double pi = std::numbers::pi;

// x^4 by two squarings: a tenth of the time of std::pow, within an ulp or two of it.
double fourthPower(double x) {
  const double square = x * x;
  return square * square;
}

// omega_s (rad), eq. 25, taken as pi (no sunset) or 0 (no sunrise) beyond the arc cosine.
double sunsetHourAngleOf(double latitude, double declination) {
  const double cosine = -std::tan(latitude) * std::tan(declination);
  if (cosine <= -1) return pi;
  if (cosine >= 1) return 0;
  return std::acos(cosine);
}

}  // namespace

double windSpeedAt2m(double windSpeed, double windHeight) {
  return windSpeed * 4.87 / std::log(67.8 * windHeight - 5.42);  // eq. 47
}

Fao56Site::Fao56Site(const records::SiteConfig& site, double windHeight, double krs)
    : angstromA_(site.angstromA),
      angstromB_(site.angstromB),
      windHeight_(windHeight),
      krs_(krs),
      atmosphericPressure_(101.3 * std::pow((293 - 0.0065 * site.altitude) / 293, 5.26)),  // eq. 7, z in m
      psychrometricConstant_(0.000665 * atmosphericPressure_),                           // eq. 8
      latitude_(site.latitude * pi / 180),
      clearSkyFactor_(0.75 + 2e-5 * site.altitude) {}  // eq. 37

namespace {

Fao56Site::Sky skyOfDay(int dayOfYear, double latitude) {
  Fao56Site::Sky sky;
  const double yearAngle = 2 * pi * dayOfYear / 365;
  sky.inverseRelativeDistance = 1 + 0.033 * std::cos(yearAngle);  // eq. 23
  sky.solarDeclination = 0.409 * std::sin(yearAngle - 1.39);      // eq. 24
  sky.sunsetHourAngle = sunsetHourAngleOf(latitude, sky.solarDeclination);
  sky.extraterrestrialRadiation =
      24 * 60 / pi * 0.0820 * sky.inverseRelativeDistance *
      (sky.sunsetHourAngle * std::sin(latitude) * std::sin(sky.solarDeclination) +
       std::cos(latitude) * std::cos(sky.solarDeclination) * std::sin(sky.sunsetHourAngle));  // eq. 21
  sky.daylightHours = 24 * sky.sunsetHourAngle / pi;  // eq. 34
  return sky;
}

}  // namespace

Fao56Terms Fao56Site::terms(const records::DailyRecord& day, const records::RoundedDate& date) const {
  Fao56Terms t;
  t.atmosphericPressure = atmosphericPressure_;
  t.psychrometricConstant = psychrometricConstant_;

  // FAO-56 estimates no temperature: without the maximum or the minimum there is no ETo.
  if (records::isMissing(day.maxTemp) || records::isMissing(day.minTemp)) return t;
  t.meanTemp = (day.maxTemp + day.minTemp) / 2;
  t.saturationVapourPressure =
      (saturationVapourPressureKpa(day.maxTemp) + saturationVapourPressureKpa(day.minTemp)) / 2;  // eq. 12
  t.saturationSlope = 4098 * saturationVapourPressureKpa(t.meanTemp) /
                      std::pow(t.meanTemp + 237.3, 2);  // eq. 13
  if (records::isMissing(day.dryBulbTemp) || records::isMissing(day.wetBulbTemp)) {
    t.actualVapourPressure = saturationVapourPressureKpa(day.minTemp);  // eq. 48, Tdew = Tmin
    t.estimated |= kEstimatedVapour;
  } else {
    // Psychrometric equation (eq. 15) with the coefficient of a naturally ventilated
    // psychrometer in a shelter, 0.000800 per degC.
    t.actualVapourPressure = saturationVapourPressureKpa(day.wetBulbTemp) -
                             0.000800 * t.atmosphericPressure * (day.dryBulbTemp - day.wetBulbTemp);
  }
  if (!(t.actualVapourPressure > 0)) return t;

  t.dayOfYear = computeDayOfYear(date);
  const Sky& sky = sky_.at(static_cast<std::int16_t>(t.dayOfYear),
                           [this](std::int16_t dayOfYear) { return skyOfDay(dayOfYear, latitude_); });
  t.inverseRelativeDistance = sky.inverseRelativeDistance;
  t.solarDeclination = sky.solarDeclination;
  t.sunsetHourAngle = sky.sunsetHourAngle;
  t.extraterrestrialRadiation = sky.extraterrestrialRadiation;
  t.daylightHours = sky.daylightHours;

  if (records::isMissing(day.sunshineHours)) {
    t.solarRadiation = krs_ * std::sqrt(std::max(day.maxTemp - day.minTemp, 0.0)) * t.extraterrestrialRadiation;  // eq. 50
    t.estimated |= kEstimatedRadiation;
  } else {
    t.solarRadiation = t.daylightHours == 0
                           ? 0
                           : (angstromA_ + angstromB_ * day.sunshineHours / t.daylightHours) *
                                 t.extraterrestrialRadiation;  // eq. 35
  }
  t.clearSkyRadiation = clearSkyFactor_ * t.extraterrestrialRadiation;  // eq. 37
  if (!(t.clearSkyRadiation > 0)) return t;
  t.netShortwaveRadiation = 0.77 * t.solarRadiation;  // eq. 38, albedo 0.23 of the grass reference
  constexpr double stefanBoltzmann = 4.903e-9;        // MJ/K^4/m2/day
  const double maxKelvin4 = fourthPower(day.maxTemp + 273.16);
  const double minKelvin4 = fourthPower(day.minTemp + 273.16);
  // Rs/Rso held to 0.3-1.0 (ASCE-EWRI 2005): below 0.25 / 0.75 the factor 1.35 Rs/Rso - 0.35
  // would turn the longwave loss into a gain on a dark day.
  const double relativeShortwave = std::clamp(t.solarRadiation / t.clearSkyRadiation, 0.3, 1.0);  // Rs/Rso
  t.netLongwaveRadiation = stefanBoltzmann * (maxKelvin4 + minKelvin4) / 2 *
                           (0.34 - 0.14 * std::sqrt(t.actualVapourPressure)) *
                           (1.35 * relativeShortwave - 0.35);  // eq. 39
  t.netRadiation = t.netShortwaveRadiation - t.netLongwaveRadiation;  // eq. 40
  constexpr double soilHeatFlux = 0;  // G, eq. 42: negligible for a day

  if (records::isMissing(day.wind)) {
    t.windSpeed2m = kMissingWindSpeed;  // already at 2 m
    t.estimated |= kEstimatedWind;
  } else {
    const double windSpeed = day.wind / 86.4;  // km/day to m/s
    t.windSpeed2m = windHeight_ == kFao56WindHeight ? windSpeed : windSpeedAt2m(windSpeed, windHeight_);
  }

  const double gamma = t.psychrometricConstant;
  const double u2 = t.windSpeed2m;
  const double eto = (kMmPerMegajoule * t.saturationSlope * (t.netRadiation - soilHeatFlux) +
                      gamma * 900 / (t.meanTemp + 273) * u2 *
                          (t.saturationVapourPressure - t.actualVapourPressure)) /
                     (t.saturationSlope + gamma * (1 + 0.34 * u2));  // eq. 6
  if (std::isfinite(eto)) t.eto = eto;
  return t;
}

std::optional<double> Fao56Site::etoOfStoredDay(const records::DailyRecord& day) const {
  return dayOfStoredDay(day).eto;
}

Fao56Day Fao56Site::dayOfStoredDay(const records::DailyRecord& day) const {
  const std::optional<records::RoundedDate> date = records::roundDate(day.day, day.month, day.year);
  if (!date) return {};
  const Fao56Terms t = terms(day, *date);
  return {t.eto, t.estimated};
}

Fao56Terms computeFao56Terms(const records::DailyRecord& day, const records::RoundedDate& date,
                             const records::SiteConfig& site, double windHeight, double krs) {
  return Fao56Site(site, windHeight, krs).terms(day, date);
}

std::optional<double> fao56EtoOfStoredDay(const records::DailyRecord& day, const records::SiteConfig& site,
                                          double windHeight, double krs) {
  return Fao56Site(site, windHeight, krs).etoOfStoredDay(day);
}

}  // namespace eto
