// The classic scaling of an integer by a fraction: number * numerator / denominator through a
// 64-bit product, rounded half away from zero, as fonts, controls and forms scale their sizes.
#pragma once

constexpr int MulDiv(int number, int numerator, int denominator) {
  const long long product = static_cast<long long>(number) * numerator;
  const long long half = denominator / 2;
  return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}
