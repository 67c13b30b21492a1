// The widest values a station can hold for each reading: world records and the instruments'
// ranges. A value beyond them is a finding of the check; the entry dialogs keep their own
// rules (eto/plausibility.h), which the limits only add to.
#pragma once

#include <array>
#include <cstddef>

namespace check {

struct ReadingLimit {
  double lowest;
  double highest;
};

// By reading, in the order of the eight readings (eto::Reading). The stored wind is the
// typed wind run x 1.15.
inline constexpr std::array<ReadingLimit, 8> kReadingLimits{{
    // Air temperature: -89.2 degC (Vostok, 1983) to 56.7 degC (Death Valley, 1913), the WMO's
    // world records.
    {-89.2, 56.7},  // dry bulb
    // A wet bulb above 36 degC has never been measured outdoors.
    {-89.2, 36.0},  // wet bulb
    {-89.2, 56.7},  // maximum
    {-89.2, 56.7},  // minimum
    // The sunshine recorder burns no longer than the day lasts: the entry rule holds it.
    {0, 24},
    // 1,825 mm in a day: Foc-Foc, La Réunion, 1966, the world record.
    {0, 1825},
    // A Class A pan loses at most about 20 mm on a desert day; 30 mm leaves room.
    {0, 30},
    // A wind run of 1,500 km (stored) is 54 km/h as the mean of a whole day at 2 m, beyond
    // any station of the country's networks; the totalizing anemometers read to 60 m/s.
    {0, 1500},
}};

}  // namespace check
