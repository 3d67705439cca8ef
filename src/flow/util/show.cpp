/*
 * Formats percentages and numbered texts, and switches or fades visuals whose pointer may be null.
 */
#include "flow/util/show.h"

#include <fmt/core.h>

#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/core/strings.h"
#include "platform/data/terms.h"
#include "platform/drawing/drawable.h"
#include "platform/drawing/particle_system.h"

namespace ombrevale::Show {

std::string ToPercent(float fraction) {
    return Terms::number(fraction * 100) + "%";
}

std::string FixText(std::string text, const std::vector<std::string>& input) {
    // The inputs go in one after another, so a placeholder inside an inserted text is filled by a
    // later input: "<0>" with {"a<1>", "b"} ends as "ab".
    for (std::size_t i = 0; i < input.size(); ++i) text = replaceAll(std::move(text), fmt::format("<{}>", i), input[i]);
    return text;
}

void setEmission(ParticleSystem* particles, bool on) {
    if (particles) {
        particles->setEmission(on);
    } else {
        Log::error("There is no particle system to switch");
    }
}

void SetAlpha(Drawable* drawable, float alpha) {
    if (drawable) {
        drawable->color.a = alpha;
    } else {
        Log::error("There is no picture to fade");
    }
}

}  // namespace ombrevale::Show
