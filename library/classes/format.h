// A small message formatter: %d takes an integer, %s a string, %% is a percent sign.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

class TFormatArg {
 public:
  template <std::integral T>
  TFormatArg(T value) : FIsNumber(true), FNumber(static_cast<std::int64_t>(value)) {}
  TFormatArg(std::string_view text) : FText(text) {}
  TFormatArg(const char* text) : FText(text) {}
  TFormatArg(const std::string& text) : FText(text) {}

  std::string ToString() const;

 private:
  bool FIsNumber = false;
  std::int64_t FNumber = 0;
  std::string_view FText;
};

// A directive without an argument left stays in the result as written.
std::string Format(std::string_view pattern, std::initializer_list<TFormatArg> args);
