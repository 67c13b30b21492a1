// The ranges of the ten site parameters, each at and beyond its ends.
#include "records/site_plausibility.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Fetch 10 m, albedo 0.23, 20.5 S, 335 m, 51.4 W, a 0.25, b 0.5, CAD 100, both C 1.
records::SiteConfig plausible() { return {10, 0.23, -20.5, 335, -51.4, 0.25, 0.5, 100, 1, 1}; }

TEST(SitePlausibility, EachParameterAtAndBeyondItsEnds) {
  EXPECT_FALSE(records::firstImplausibleSiteValue(plausible()));
  struct Case {
    std::size_t field;
    double value;
    bool plausible;
  };
  // clang-format off
  const Case cases[] = {
      {0, 1, true},     {0, 10000, true},  {0, 0.5, false},  {0, 10001, false},   // fetch, m
      {1, 0, true},     {1, 1, true},      {1, -0.01, false}, {1, 1.01, false},   // albedo
      {2, -90, true},   {2, 90, true},     {2, -90.5, false}, {2, 95, false},     // latitude
      {3, -500, true},  {3, 9000, true},   {3, -501, false},  {3, 9001, false},   // altitude, m
      {4, -180, true},  {4, 180, true},    {4, -181, false},  {4, 180.5, false},  // longitude
      {5, 0, true},     {5, 1, true},      {5, -0.1, false},  {5, 1.1, false},    // Angstrom a
      {6, 0.01, true},  {6, 1, true},      {6, 0, false},     {6, 1.1, false},    // Angstrom b
      {7, 0.1, true},   {7, 0, false},     {8, 0.5, true},    {8, 0, false},      // CAD, Penman C
      {9, 2, true},     {9, -1, false},    {2, std::nan(""), false},
  };
  // clang-format on
  for (const Case& c : cases) {
    records::SiteConfig site = plausible();
    *records::fields(site)[c.field] = c.value;
    const std::optional<std::size_t> bad = records::firstImplausibleSiteValue(site);
    if (c.plausible)
      EXPECT_FALSE(bad) << c.field << " " << c.value;
    else
      EXPECT_EQ(bad, c.field) << c.field << " " << c.value;
  }
}

TEST(SitePlausibility, TheFirstInFileOrder) {
  records::SiteConfig site = plausible();
  site.longitude = 200;
  site.albedo = 2;
  EXPECT_EQ(records::firstImplausibleSiteValue(site), 1u);
}

}  // namespace
