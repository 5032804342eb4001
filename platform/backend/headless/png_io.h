// Screenshots as PNG files (8-bit RGB).
#pragma once

#include <optional>
#include <string>

#include "platform/backend/headless/image.h"

namespace backend {

// Writes a new file or replaces a regular one (a symbolic link is followed to the file it names);
// a directory, device, FIFO, socket or a link to nothing is refused. On failure returns false and,
// when `error` is given, says why in a whole message that names `path`.
bool WritePng(const Image& image, const std::string& path, std::string* error = nullptr);
// Reads any PNG (palette, grey, 16-bit and alpha are converted; alpha is dropped).
std::optional<Image> ReadPng(const std::string& path, std::string* error = nullptr);

}  // namespace backend
