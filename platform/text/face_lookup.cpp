/*
 * Turns a family, weight and slant, or a single code point, into a font file, using fontconfig. A
 * request becomes a pattern, Prepare completes it, fontconfig matches or sorts the installed
 * fonts, and LocationOf copies the result into a FaceLocation. FindFace tries a small built-in
 * configuration first and falls back to the system's; FindFallbackFace uses the system's alone.
 * Both configurations are loaded on first use and kept in function-local statics.
 */
#include "platform/text/face_lookup.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace text {

namespace {

struct PatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct FontSetDeleter {
  void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};
struct CharSetDeleter {
  void operator()(FcCharSet* c) const { FcCharSetDestroy(c); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;
using FontSetPtr = std::unique_ptr<FcFontSet, FontSetDeleter>;
using CharSetPtr = std::unique_ptr<FcCharSet, CharSetDeleter>;

// Our own configurations rather than fontconfig's implicit global one, which is never freed.
class FontconfigSession {
 public:
  // Takes ownership of the configuration. Null is allowed and means that loading failed; Config
  // then returns null and the destructor does nothing.
  explicit FontconfigSession(FcConfig* config) : config_(config) {}
  ~FontconfigSession() {
    if (config_) FcConfigDestroy(config_);
  }
  FontconfigSession(const FontconfigSession&) = delete;
  FontconfigSession& operator=(const FontconfigSession&) = delete;

  FcConfig* Config() const { return config_; }

 private:
  FcConfig* config_;
};

// The system's font folders and caches and its rules for synthetic bold and italic, without the
// dozens of alias and preference rules, whose parsing was most of the program's start-up. It
// answers for families that are installed, which is what the platform's own substitution asks for;
// anything else goes to the system's whole configuration.
constexpr const char* kQuickConfiguration = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <dir prefix="xdg">fonts</dir>
  <dir>~/.fonts</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <cachedir>~/.fontconfig</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d/90-synthetic.conf</include>
</fontconfig>
)";

FcConfig* LoadQuickConfiguration() {
  FcConfig* config = FcConfigCreate();
  if (!config) return nullptr;
  // Parsing comes first because it names the folders that FcConfigBuildFonts scans. On failure of
  // either step the half-built configuration is destroyed, and the null result sends FindFace to
  // the system rules.
  if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kQuickConfiguration), FcFalse) ||
      !FcConfigBuildFonts(config)) {
    FcConfigDestroy(config);
    return nullptr;
  }
  return config;
}

FcConfig* QuickConfig() {
  static const FontconfigSession session(LoadQuickConfiguration());
  return session.Config();
}

FcConfig* Config() {
  static const FontconfigSession session(FcInitLoadConfigAndFonts());
  return session.Config();
}

PatternPtr StylePattern(int weight, bool italic) {
  PatternPtr pattern(FcPatternCreate());
  // fontconfig has its own weight scale, so OpenType 400 becomes 80 and 700 becomes 200.
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, FcWeightFromOpenType(weight));
  FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  return pattern;
}

// Has to run before a match or sort. The configuration's rules edit the pattern first, then the
// defaults fill in what is still unset.
void Prepare(FcConfig* config, FcPattern* pattern) {
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
}

// The strings fontconfig hands out belong to the pattern, so they are copied into the location
// before the caller destroys it. A font without a file gives nullopt; a missing index or family
// keeps the default.
std::optional<FaceLocation> LocationOf(const FcPattern* font, int weight, bool italic) {
  FcChar8* file = nullptr;
  if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
  FaceLocation location;
  location.file = reinterpret_cast<const char*>(file);
  int index = 0;
  if (FcPatternGetInteger(font, FC_INDEX, 0, &index) == FcResultMatch) location.index = index;
  FcChar8* family = nullptr;
  if (FcPatternGetString(font, FC_FAMILY, 0, &family) == FcResultMatch) {
    location.family = reinterpret_cast<const char*>(family);
  }
  // A matched pattern already says the weight or slant is synthetic (and no longer names the
  // file's own); a sorted one still describes the file.
  FcBool embolden = FcFalse;
  FcPatternGetBool(font, FC_EMBOLDEN, 0, &embolden);
  FcMatrix* matrix = nullptr;
  // A non-zero xy term in the matrix is a horizontal shear, which is how a synthetic slant shows
  // up in a matched pattern.
  const bool sheared = FcPatternGetMatrix(font, FC_MATRIX, 0, &matrix) == FcResultMatch && matrix->xy != 0;
  int fontWeight = FC_WEIGHT_REGULAR;
  FcPatternGetInteger(font, FC_WEIGHT, 0, &fontWeight);
  // Asking for 700 and getting a regular file (80, below demibold's 180) sets the flag; a bold
  // file at 200 leaves it clear unless embolden is set. Requests under 600 are not thickened.
  location.synthesizeBold = weight >= 600 && (embolden || fontWeight < FC_WEIGHT_DEMIBOLD);
  int slant = FC_SLANT_ROMAN;
  FcPatternGetInteger(font, FC_SLANT, 0, &slant);
  location.synthesizeItalic = italic && (sheared || slant == FC_SLANT_ROMAN);
  return location;
}

std::optional<FaceLocation> MatchFace(FcConfig* config, const std::string& family, int weight, bool italic) {
  PatternPtr pattern = StylePattern(weight, italic);
  if (!pattern || !config) return std::nullopt;
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  Prepare(config, pattern.get());
  FcResult result = FcResultNoMatch;
  // FcFontMatch returns a new pattern, which the caller owns.
  PatternPtr match(FcFontMatch(config, pattern.get(), &result));
  if (!match) return std::nullopt;
  return LocationOf(match.get(), weight, italic);
}

}  // namespace

std::optional<FaceLocation> FindFaceBySystemRules(const std::string& family, int weight, bool italic) {
  return MatchFace(Config(), family, weight, italic);
}

std::optional<FaceLocation> FindFace(const std::string& family, int weight, bool italic) {
  if (auto quick = MatchFace(QuickConfig(), family, weight, italic)) {
    // fontconfig returns its nearest font even when the family is not installed, so a match alone
    // proves nothing. The quick answer counts only if its family name equals the requested one,
    // ignoring case; otherwise the system's configuration decides.
    if (FcStrCmpIgnoreCase(reinterpret_cast<const FcChar8*>(quick->family.c_str()),
                           reinterpret_cast<const FcChar8*>(family.c_str())) == 0) {
      return quick;
    }
  }
  return FindFaceBySystemRules(family, weight, italic);
}

std::optional<FaceLocation> FindFallbackFace(char32_t cp, int weight, bool italic) {
  PatternPtr pattern = StylePattern(weight, italic);
  CharSetPtr wanted(FcCharSetCreate());
  if (!pattern || !wanted || !Config()) return std::nullopt;
  FcCharSetAddChar(wanted.get(), cp);
  FcPatternAddCharSet(pattern.get(), FC_CHARSET, wanted.get());
  Prepare(Config(), pattern.get());
  FcResult result = FcResultNoMatch;
  // FcTrue trims fonts that add no coverage beyond those ranked before them, which keeps the list
  // short.
  FontSetPtr fonts(FcFontSort(Config(), pattern.get(), FcTrue, nullptr, &result));
  if (!fonts) return std::nullopt;
  // The sort ranks coverage first but still lists faces without the code point.
  for (int i = 0; i < fonts->nfont; ++i) {
    FcCharSet* charset = nullptr;
    if (FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &charset) != FcResultMatch) continue;
    // The first font in rank order that has the code point and names a file wins; if none does,
    // the result is nullopt.
    if (!FcCharSetHasChar(charset, cp)) continue;
    if (auto location = LocationOf(fonts->fonts[i], weight, italic)) return location;
  }
  return std::nullopt;
}

}  // namespace text
