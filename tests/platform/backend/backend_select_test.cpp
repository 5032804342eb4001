/*
 * Checks how CreateDefaultBackend picks a backend from the environment, with ScopedEnv keeping the
 * changes from leaking into other tests.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/backend/backend.h"

namespace {

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied before the change, because setenv may invalidate the pointer getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

 private:
  const char* name_;
  // Empty means the variable was not set, so the destructor removes it again.
  std::optional<std::string> old_;
};

TEST(BackendSelect, ForcedAndDefaultChoices) {
  {
    ScopedEnv force("KAVRO_BACKEND", "headless");
    EXPECT_STREQ(backend::CreateDefaultBackend()->Name(), "headless");
  }
  {
    // An unknown name must throw, not fall back to a default.
    ScopedEnv force("KAVRO_BACKEND", "nativ");
    EXPECT_THROW(backend::CreateDefaultBackend(), std::runtime_error);
  }
  {
    ScopedEnv none("KAVRO_BACKEND", nullptr);
    ScopedEnv x("DISPLAY", nullptr);
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    EXPECT_STREQ(backend::CreateDefaultBackend()->Name(), "headless") << "no display: headless";
  }
}

}  // namespace
