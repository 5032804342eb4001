// Finding font files through fontconfig.
#pragma once

#include <optional>
#include <string>

namespace text {

struct FaceLocation {
  std::string file;
  int index = 0;
  std::string family;
  // The file lacks the weight or slant asked for, so it is drawn in.
  bool synthesizeBold = false;
  bool synthesizeItalic = false;
};

// fontconfig's best match for a family (already substituted), an OpenType weight and a slant.
std::optional<FaceLocation> FindFace(const std::string& family, int weight, bool italic);
// The same through the system's whole fontconfig configuration, which FindFace loads only for
// families that are not installed; FindFace agrees with it wherever it answers on its own.
std::optional<FaceLocation> FindFaceBySystemRules(const std::string& family, int weight, bool italic);
// The best face that has `cp`, for a code point the chosen face lacks.
std::optional<FaceLocation> FindFallbackFace(char32_t cp, int weight, bool italic);

}  // namespace text
