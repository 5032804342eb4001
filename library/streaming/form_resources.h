// Form descriptions built into the program (cmake/EmbedForm.cmake), found by their class name.
#pragma once

#include <optional>
#include <string_view>

class TComponent;

// The first registration of a class name stays; the text is copied.
void RegisterFormResource(std::string_view className, std::string_view text);
// Ignoring case.
std::optional<std::string_view> FindFormResource(std::string_view className);
// Loads the description registered for the root's class; false when there is none.
bool ReadComponentFromResource(TComponent* root);
