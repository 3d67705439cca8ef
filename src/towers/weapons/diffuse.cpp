/*
 * Turns an arrow's hit into a lasting damage zone. `Init` keeps the shot's skills and
 * `MakeDiffuse` reads them at the hit, so `Init` has to run before each flight.
 */
#include "towers/weapons/diffuse.h"

#include "flow/zoo.h"
#include "stats/skills/stat_bit.h"
#include "stats/skills/stat_sum.h"
#include "towers/weapons/arrow.h"
#include "towers/weapons/lava.h"

namespace ombrevale {
namespace {

enum Entry { ZoneSize, ZoneSeconds, ZoneFactor, HitFactor, ExtraReload, ZoneDamage };

}  // namespace

float Diffuse::Init(std::shared_ptr<StatSum> shot) {
    const std::shared_ptr<StatBit> skill = shot->GetStatBit(EffectType::Diffuse);
    stats = std::move(shot);
    // Without the skill the direct hit keeps its full damage.
    return skill ? skill->getStats()[HitFactor] : 1;
}

void Diffuse::MakeDiffuse(Vec3 place) {
    const std::shared_ptr<StatBit> skill = stats->GetStatBit(EffectType::Diffuse);
    // With no skill, or no zone to be had, the arrow still ends below.
    if (const Ref<Lava> lava = skill ? Zoo::Instance->take<Lava>("Wishes/diffuse_lava", false) : nullptr) {
        const std::vector<float> values = skill->getStats();
        const auto force = std::make_shared<StatBit>(EffectType::Force, values[ZoneDamage], 0, false);
        force->rune_type = RuneType::Sensible;
        force->very_dumb = true;

        lava->SetLocation(nullptr, place, values[ZoneSize]);
        lava->object().setActive(true);
        lava->Init(EffectType::Diffuse, skill->level,
                   std::make_shared<StatSum>(0, 0, std::vector{force}, RuneType::Sensible), values[ZoneSeconds], true,
                   arrow->myFirearm);
        lava->SetFactor(values[ZoneFactor]);
    }
    // Ends the arrow without sparks, unless a blast has ended it already. The call that follows in
    // `RegisterHit` then has no effect.
    arrow->MakeMeDie(false);
}

}  // namespace ombrevale
