// The shared test support itself: the image comparison that the pixel tests of every layer use.
#include <gtest/gtest-spi.h>

#include <filesystem>

#include "tests/support/headless_test.h"

namespace {

TEST(TestSupport, ImagesNearPassWithinToleranceAndWriteAllThreeImagesOtherwise) {
  backend::Image expected(4, 3, 0x102030);
  backend::Image close = expected;
  // Each channel is off by one from 0x102030, which a tolerance of 1 still accepts.
  close.Set(1, 1, 0x112131);
  kavro_test::ExpectImagesNear(close, expected, 1, "close");
  backend::Image wrong = expected;
  wrong.Set(2, 1, 0xFF0000);
  // The macro catches the failure that the comparison reports and passes if its text contains the
  // given words.
  EXPECT_NONFATAL_FAILURE(kavro_test::ExpectImagesNear(wrong, expected, 8, "wrong"), "first at (2, 1)");
  const std::filesystem::path dir = kavro_test::TestOutputDir();
  for (const char* suffix : {"-actual.png", "-expected.png", "-diff.png"}) {
    EXPECT_TRUE(std::filesystem::exists(dir / (std::string("wrong") + suffix))) << suffix;
  }
  // A comparison that passes leaves no diff image behind.
  EXPECT_FALSE(std::filesystem::exists(dir / "close-diff.png"));
  EXPECT_NONFATAL_FAILURE(kavro_test::ExpectImagesNear(backend::Image(2, 2), expected, 0, "sizes"), "sizes differ");
  // Removing the directory keeps old images from satisfying a later existence check.
  std::filesystem::remove_all(dir);
}

}  // namespace
