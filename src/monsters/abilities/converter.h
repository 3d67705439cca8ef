#pragma once

#include <optional>
#include <vector>

#include "monsters/defense.h"
#include "monsters/modifiers/modifier.h"
#include "monsters/visuals/transformed_properties.h"

namespace ombrevale {

/// What a monster can be turned into.
enum class TransformType : int { Null, Butterfly };

/// Turns a monster into a frail butterfly for a time.
class Converter final : public Modifier {
public:
    /// Answers whether the monster is a butterfly now. Another hit does not prolong it.
    bool Init(HitMe& monster, SkillValues stats, float factor);
    void SafeDisable() override;

    static std::optional<TransformedProperties> getProperties(TransformType transform);
    static bool ValidateMe(TransformType transform) { return transform != TransformType::Null; }
    /// Blends each defense of `from` with its counterpart in `to`; `from_gets` is its own weight.
    static void AvgDefenses(std::vector<Defense>& from, const std::vector<Defense>& to, float from_gets);

private:
    void YesUpdate() override;

    TransformedProperties recordProperties() const;
    void ChangeMe(bool revert);
    void SetTransformSparkles() const;
    void applyHandling(const TransformedProperties& form);
    void applyLook(const TransformedProperties& form, bool revert);

    Ref<HitMe> my_hitme;
    TransformedProperties before;
    float timer = 0;
    float percent_stat = 1;  ///< The share of its full health that the butterfly has.
    bool am_transformed = false;
};

}  // namespace ombrevale
