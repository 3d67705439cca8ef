#pragma once

#include <string>
#include <vector>

namespace ombrevale {
class Drawable;
class ParticleSystem;
}  // namespace ombrevale

/// Small helpers for what the player sees.
namespace ombrevale::Show {

inline constexpr float IslandRegularAlpha = 175.0f / 255;
inline constexpr float IslandHighlightedAlpha = 1;

/// 0.25 gives "25%".
std::string ToPercent(float fraction);
/// Replaces "<0>" by the first input, "<1>" by the second, and so on. Other placeholders stay.
std::string FixText(std::string text, const std::vector<std::string>& input);

// Both log a missing target and do nothing.

void setEmission(ParticleSystem* particles, bool on);
void SetAlpha(Drawable* drawable, float alpha);

}  // namespace ombrevale::Show
