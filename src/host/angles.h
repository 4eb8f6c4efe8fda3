// Angle conversion shared by every layer: inputs and tables give angles in
// degrees, the trigonometric functions take radians.
#pragma once
#include <numbers>

namespace kv {

// Radians per degree: alpha[rad] = alpha[deg] * kDegToRad.
constexpr double kDegToRad = std::numbers::pi / 180.0;

}  // namespace kv
