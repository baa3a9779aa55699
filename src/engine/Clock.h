#pragma once

namespace lumora {

// Frame times add up in floating point: 45 frames of 1/30 s must reach a
// 1.5 s wait although their sum falls a hair short of it. Every timer of the
// game asks whether its time is reached through these.
inline constexpr double kTimeTolerance = 1e-6;
inline constexpr float kFloatTimeTolerance = 1e-4f;

inline bool TimeReached(double elapsed, double goal) { return elapsed + kTimeTolerance >= goal; }
inline bool TimeReached(float elapsed, float goal) { return elapsed + kFloatTimeTolerance >= goal; }

}  // namespace lumora
