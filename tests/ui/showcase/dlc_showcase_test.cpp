// The showcase's rules: which pack each tile shows, how a class's length reads, and how a pack's
// class id finds its class in the catalogue.
#include "ui/showcase/dlc_showcase.h"

#include <gtest/gtest.h>

namespace Zentri::Showcase {
namespace {

// Names the packs by their place from Pack0, so an expected order can be read straight from the
// names. Pack0 stands for the main package.
std::vector<DLC::DLCFileReference> Packs(int count) {
  std::vector<DLC::DLCFileReference> packs(count);
  for (int i = 0; i < count; ++i) packs[i].packageName = "Pack" + std::to_string(i);
  return packs;
}

std::vector<std::string> Names(const std::vector<DLC::DLCFileReference>& packs) {
  std::vector<std::string> names;
  for (const auto& pack : packs) names.push_back(pack.packageName);
  return names;
}

TEST(ShowcaseOrder, LeavesOutTheMainPackageAndSwapsTheSecondAndThirdOfTheRest) {
  const struct {
    int packages;
    std::vector<std::string> shown;
  } cases[] = {
      {0, {}},
      {1, {}},
      {3, {"Pack1", "Pack2"}},
      {4, {"Pack1", "Pack3", "Pack2"}},
      {5, {"Pack1", "Pack3", "Pack2", "Pack4"}},
  };
  // Four packages leave Pack1, Pack2 and Pack3 after the main one, and the last two change places.
  // Three packages leave just two, so there is no third to swap with.
  for (const auto& c : cases) {
    EXPECT_EQ(Names(ShowcaseOrder(Packs(c.packages))), c.shown) << c.packages << " packages";
  }
}

TEST(ClassLength, RoundsToWholeMinutesAndShowsNoFigureForNoLength) {
  EXPECT_EQ(ClassLength(1800), "30M CLASS");
  // 1790 seconds is 29.8 minutes, which rounds up to 30. A length of 0 leaves the number out and
  // keeps the suffix.
  EXPECT_EQ(ClassLength(1790), "30M CLASS");
  EXPECT_EQ(ClassLength(0), "M CLASS");
  EXPECT_EQ(ClassLength(600, "分のクラス"), "10分のクラス");
}

TEST(CatalogueName, AnUnderscoreStandsForAnApostrophe) {
  // The underscore becomes an apostrophe, while the hyphens of the second name pass through
  // unchanged.
  EXPECT_EQ(CatalogueName("Don_t Stop"), "Don't Stop");
  EXPECT_EQ(CatalogueName("kordo-main-01"), "kordo-main-01");
}

}  // namespace
}  // namespace Zentri::Showcase
