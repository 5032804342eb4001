// Installed families are found through a trimmed fontconfig configuration; each answer must be the
// one the system's whole configuration gives, and anything else must still get that answer.
#include <gtest/gtest.h>

#include <string>

#include "platform/text/face_lookup.h"

namespace text {
namespace {

std::string Describe(const std::optional<FaceLocation>& face) {
  if (!face) return "no face";
  return face->file + "#" + std::to_string(face->index) + " " + face->family + (face->synthesizeBold ? " +bold" : "") +
         (face->synthesizeItalic ? " +italic" : "");
}

TEST(FaceLookupTest, AgreesWithTheSystemConfiguration) {
  // The families the classic faces are settled on, an uninstalled one, and a generic name.
  const char* families[] = {"Liberation Sans",  "Liberation Serif",     "Liberation Mono", "DejaVu Sans",
                            "DejaVu Sans Mono", "No Such Family Kavro", "sans-serif"};
  for (const char* family : families) {
    for (const int weight : {400, 700, 900}) {
      for (const bool italic : {false, true}) {
        SCOPED_TRACE(std::string(family) + " " + std::to_string(weight) + (italic ? " italic" : ""));
        EXPECT_EQ(Describe(FindFace(family, weight, italic)), Describe(FindFaceBySystemRules(family, weight, italic)));
      }
    }
  }
}

}  // namespace
}  // namespace text
