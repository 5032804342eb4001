/*
 * Opens fonts and shares them through a process-wide cache. OpenFont normalises the weight, looks
 * the request up under a mutex, and on a miss substitutes the family, locates the file and builds
 * the font. The cache holds a reference, so an opened font is never dropped while the cache
 * exists.
 */
#include <algorithm>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

#include "platform/text/face_lookup.h"
#include "platform/text/font.h"
#include "platform/text/freetype_font.h"

namespace text {

namespace {

struct FontRequestHash {
  std::size_t operator()(const FontRequest& r) const {
    std::size_t hash = std::hash<std::string>{}(r.face);
    const auto mix = [&hash](std::size_t value) { hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2); };
    mix(static_cast<std::size_t>(r.height));
    mix(static_cast<std::size_t>(r.weight));
    // The five flags occupy separate bits, so each combination mixes in a different value.
    mix((r.italic ? 1u : 0u) | (r.underline ? 2u : 0u) | (r.strikeout ? 4u : 0u) | (r.antialias ? 8u : 0u) |
        (r.monoHinting ? 16u : 0u));
    return hash;
  }
};

// Weight 0 is the classic "don't care", which means normal.
int NormalisedWeight(int weight) {
  return weight <= 0 ? 400 : std::min(weight, 1000);
}

std::shared_ptr<Font> CreateFont(const FontRequest& request) {
  const std::string family = SubstituteFace(request.face);
  const auto location = FindFace(family, request.weight, request.italic);
  if (!location) throw std::runtime_error("no font face matches \"" + request.face + "\"");
  auto face = SizedFace::Open(*location);
  if (!face) throw std::runtime_error("font file \"" + location->file + "\" cannot be opened");
  return std::make_shared<FreeTypeFont>(request, std::move(face));
}

}  // namespace

std::shared_ptr<Font> OpenFont(const FontRequest& request) {
  FontRequest normalised = request;
  // Done before the lookup, so requests with weight 0 and 400 share one font.
  normalised.weight = NormalisedWeight(request.weight);
  static std::mutex mutex;
  static std::unordered_map<FontRequest, std::shared_ptr<Font>, FontRequestHash> cache;
  const std::lock_guard lock(mutex);
  // This inserts an empty entry on a miss, which is why the handler below erases it when creation
  // throws.
  auto& font = cache[normalised];
  if (!font) {
    try {
      font = CreateFont(normalised);
    } catch (...) {
      cache.erase(normalised);
      throw;
    }
  }
  return font;
}

}  // namespace text
