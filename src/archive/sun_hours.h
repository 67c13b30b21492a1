// The sun of one hour at a station: the extraterrestrial radiation it brings, by which a blank
// hour of an automatic station's radiation is judged.
#pragma once

#include "archive/archive_text.h"

namespace archive {

// The extraterrestrial radiation (kJ/m2) on a level surface in the hour that starts at
// `utcStart` (UTC, may run past 24 or below 0) of the date, at a site of latitude and longitude
// (degrees, north and east positive): FAO-56 eq. 28, with the solar time of eqs. 31-33 (the
// equation of time included) taken from UTC and the longitude, and the hour angles held within
// sunrise and sunset. 0 for an hour the sun is down throughout.
double extraterrestrialOfHourKj(const CalendarDay& date, double utcStart, double latitude, double longitude);

// A blank hour whose sun is this low brings so little radiation that it counts as nothing: a
// hundred kJ/m2 of extraterrestrial radiation, under 1 % of a day's (10,000 to 42,000 kJ/m2 in
// Brazil). The archive's hours below it, where given, hold a few kJ/m2.
inline constexpr double kLowSunKj = 100;

// Whether the hour of an automatic station's row at `utcHour` brings at most kLowSunKj. The
// archive's stations label the hour's sum either by the hour's end (the hour before the label,
// as the extremes "NA HORA ANT.") or by its start: the hour counts as low when it is low in
// either reading, so that a clock an hour apart does not cost the day its sunshine.
bool isLowSunHour(const CalendarDay& date, int utcHour, double latitude, double longitude);

}  // namespace archive
