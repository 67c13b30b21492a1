#!/usr/bin/env python3
"""A year of plausible daily weather for the README's pictures, as CSV that `solanta import` reads.

The site is a humid subtropical one in the interior of São Paulo state (22.7° S, 546 m, the
climate Köppen calls Cwa): a warm, wet summer with afternoon storms, a mild, dry winter with
the odd cold front, and a wind that picks up in the spring. The numbers are made up, but they
behave as a real record does: temperatures follow the season and wander from day to day, rain
comes in spells, and a rainy day is cooler, cloudier, damper and evaporates less than a clear
one.

    python3 doc/images/make_sample_record.py [--year 2024] [--seed 2] > dias.csv

The same year and seed always give the same file (Python's own generator, no other package).
"""

import argparse
import math
import random

LATITUDE = -22.7  # degrees, south negative
PRESSURE = 95.0   # kPa at 546 m

# Per month, January first: chance that a day is wet, and the mean rain of a wet day (mm).
# About 1,300 mm a year, three quarters of it from October to March.
WET_CHANCE = [0.55, 0.50, 0.42, 0.24, 0.18, 0.12, 0.08, 0.09, 0.22, 0.32, 0.40, 0.52]
WET_DAY_RAIN = [13.5, 13.0, 12.0, 10.0, 10.5, 11.0, 10.0, 9.5, 10.0, 12.0, 12.0, 13.0]
# Mean relative humidity of a dry day (%): damp summer, dry late winter.
DRY_DAY_HUMIDITY = [72, 71, 70, 68, 67, 65, 60, 55, 58, 64, 67, 70]
# Mean wind run as the anemometer reads it (km/day), windiest in the spring.
WIND_RUN = [105, 100, 100, 100, 100, 105, 115, 130, 150, 145, 130, 115]


def days_in_month(year, month):
    if month == 2:
        return 29 if year % 4 == 0 and (year % 100 != 0 or year % 400 == 0) else 28
    return 30 if month in (4, 6, 9, 11) else 31


def day_length(day_of_year):
    """Hours from sunrise to sunset (FAO-56 eq. 24, 25, 34)."""
    declination = 0.409 * math.sin(2 * math.pi * day_of_year / 365 - 1.39)
    latitude = math.radians(LATITUDE)
    cos_sunset = max(-1.0, min(1.0, -math.tan(latitude) * math.tan(declination)))
    return 24 / math.pi * math.acos(cos_sunset)


def extraterrestrial_radiation(day_of_year):
    """MJ/m2/day at the top of the atmosphere (FAO-56 eq. 21)."""
    declination = 0.409 * math.sin(2 * math.pi * day_of_year / 365 - 1.39)
    latitude = math.radians(LATITUDE)
    distance = 1 + 0.033 * math.cos(2 * math.pi * day_of_year / 365)
    sunset = math.acos(max(-1.0, min(1.0, -math.tan(latitude) * math.tan(declination))))
    return 24 * 60 / math.pi * 0.0820 * distance * (
        sunset * math.sin(latitude) * math.sin(declination)
        + math.cos(latitude) * math.cos(declination) * math.sin(sunset))


def saturation_pressure(t):
    """kPa at t °C (FAO-56 eq. 11)."""
    return 0.6108 * math.exp(17.27 * t / (t + 237.3))


def wet_bulb(dry, humidity):
    """The wet-bulb temperature of a ventilated psychrometer at that dry bulb and humidity."""
    actual = saturation_pressure(dry) * humidity / 100
    low, high = dry - 30, dry
    for _ in range(60):  # the psychrometric equation, solved by halving the interval
        middle = (low + high) / 2
        if saturation_pressure(middle) - 0.000662 * PRESSURE * (dry - middle) > actual:
            high = middle
        else:
            low = middle
    return (low + high) / 2


def seasonal(day_of_year, mean, swing, warmest_day):
    return mean + swing * math.cos(2 * math.pi * (day_of_year - warmest_day) / 365.25)


def make_year(year, rng):
    rows = []
    day_of_year = 0
    wet_yesterday = False
    max_anomaly = min_anomaly = 0.0  # day-to-day wandering of the temperatures, °C
    for month in range(1, 13):
        for day in range(1, days_in_month(year, month) + 1):
            day_of_year += 1
            m = month - 1
            # Rain comes in spells: a wet day makes the next one likelier to be wet.
            chance = WET_CHANCE[m] * (1.6 if wet_yesterday else 0.75)
            wet = rng.random() < min(chance, 0.9)
            rain = rng.gammavariate(0.8, WET_DAY_RAIN[m] / 0.8) if wet else 0.0
            if wet and rain < 0.3:
                rain = 0.3
            wet_yesterday = wet

            # A cold front now and then in the dry season: two or three chilly days.
            if month in (5, 6, 7, 8) and rng.random() < 0.04:
                max_anomaly -= rng.uniform(4, 7)
                min_anomaly -= rng.uniform(4, 7)
            max_anomaly = 0.7 * max_anomaly + rng.gauss(0, 1.2)
            min_anomaly = 0.7 * min_anomaly + rng.gauss(0, 1.0)

            # Rain and cloud take the heat off the afternoon and keep the night mild.
            storm = min(rain, 40) / 40
            t_max = seasonal(day_of_year, 28.4, 3.0, 30) + max_anomaly - (2.0 + 3.0 * storm) * wet
            t_min = seasonal(day_of_year, 14.8, 4.6, 25) + min_anomaly + 0.8 * wet
            if t_min > t_max - 3:
                t_min = t_max - 3 - rng.uniform(0, 1)

            # Sunshine: a clear winter day is brighter than a hazy summer one; a rainy day dark.
            length = day_length(day_of_year)
            clear = 0.72 if month in (5, 6, 7, 8) else 0.62
            fraction = rng.uniform(0.05, 0.45) if wet else min(0.9, max(0.15, rng.gauss(clear, 0.12)))
            sunshine = fraction * length

            # The dry bulb as a daily mean; the wet bulb from the day's humidity.
            dry = t_min + 0.55 * (t_max - t_min)
            humidity = min(97, rng.gauss(88, 4)) if wet else min(92, max(35, rng.gauss(DRY_DAY_HUMIDITY[m], 6)))
            wet_temp = min(dry, wet_bulb(dry, humidity))

            # The pan follows sun, warmth and dry air; a rainy day evaporates little.
            solar = (0.25 + 0.5 * fraction) * extraterrestrial_radiation(day_of_year)  # MJ/m2/day
            pan = 0.25 * solar + 0.01 * (100 - humidity) + 0.03 * (t_max - t_min) + rng.gauss(0, 0.4)
            pan = max(0.2, pan * (0.7 if wet else 1.0))

            wind = max(10, rng.gauss(WIND_RUN[m], 25) * (1.2 if storm > 0.5 else 1.0))

            rows.append((day, month, year, dry, wet_temp, t_max, t_min, sunshine, rain, pan, wind))
    return rows


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--year", type=int, default=2024)
    parser.add_argument("--seed", type=int, default=2)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    print("data,bulbo seco,bulbo úmido,temperatura máxima,temperatura mínima,insolação,precipitação,ECA,vento")
    for day, month, year, dry, wet_temp, t_max, t_min, sunshine, rain, pan, wind in make_year(args.year, rng):
        # One decimal, as the readings are taken; the wet bulb never above the dry one.
        dry, wet_temp = round(dry, 1), min(round(dry, 1), round(wet_temp, 1))
        print(f"{day}/{month}/{year},{dry:.1f},{wet_temp:.1f},{t_max:.1f},{t_min:.1f},"
              f"{sunshine:.1f},{rain:.1f},{pan:.1f},{wind:.0f}")


if __name__ == "__main__":
    main()
