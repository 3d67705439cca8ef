#include "screens/texts/get_text.h"

#include <algorithm>

#include "flow/util/show.h"
#include "screens/texts/script_localization.h"
#include "stats/static_stat.h"

namespace ombrevale::GetText {

namespace {

namespace Words = ScriptLocalization;

struct RewardText {
    RewardType type;
    const char* title;
    const char* goal;
    const char* prize;  ///< "<0>" is the level from which finishers apply.
};

constexpr RewardText reward_texts[] = {
    {RewardType::HeroMobility, "Indecisive", "Sell <1> toys. So far: <2>.",
     "Heroes can now be relocated to any other island on the map."},
    {RewardType::Modulator, "Optimistic Child", "Use <1> wishes. So far: <2>.",
     "Imagination wishes horses something something. Gain the modulator. Use it to change island color."},
    {RewardType::LaserFinisher, "Confetti Pyromaniac", "Use the Laser upgrade <1> times. So far: <2>.",
     "Level <0> Laser finisher enabled."},
    {RewardType::RapidFireFinisher, "Interruptor", "Use the RapidFire upgrade <1> times. So far: <2>.",
     "Level <0> RapidFire finisher enabled."},
    {RewardType::Determined, "Determined", "Play for <1> minutes. So far: <2>.",
     "Have some extra (whatever). You earned it."},
    {RewardType::SparklesFinisher, "Perpetual Party Crasher", "Use the Sparkles upgrade <1> times. So far: <2>.",
     "Level <0> Sparkles produce more sparkles when they hit their targets."},
    {RewardType::FearFinisher, "Fearmongerer", "Use the Fear upgrade <1> times. So far: <2>.",
     "Level <0> Fear afflicted enemies spread fear to surrounding enemies."},
    {RewardType::CriticalFinisher, "Reality Distortion Master", "Use the Critical upgrade <1> times. So far: <2>.",
     "Level <0> Critical attacks have a chance of killing their targets."},
    {RewardType::TransformFinisher, "Improbability Field Manipulator",
     "Use the Transform upgrade <1> times. So far: <2>.", "Level <0> Transform may turn the enemy into a giant whale."},
};

const RewardText* findText(RewardType type) {
    const auto* text = std::ranges::find(reward_texts, type, &RewardText::type);
    return text != std::end(reward_texts) ? text : nullptr;
}

}  // namespace

std::string getWishLabel(WishType type) {
    switch (type) {
        case WishType::MoreXP: return Words::MoreXp___Text();
        case WishType::MoreDamage: return Words::MoreDamage___Text();
        case WishType::MoreDreams: return Words::MoreDreams___Text();
        case WishType::MoreHealth: return Words::MoreHealth___Text();
        default: return enumName(type) + " NOT TRANSLATED\n";
    }
}

std::string getName(EffectType type) {
    using enum EffectType;
    constexpr EffectType named[] = {Teleport, Fear,      Range,    RapidFire, Laser, Weaken,    DOT,      Sparkles,
                                    Renew,    Architect, Calamity, Owl,       Swarm, AirAttack, Frost,    EMP,
                                    Bees,     Transform, Plague,   Diffuse,   Focus, Meteor,    Critical, WishCatcher};
    if (type == Foil) return Words::EMP();
    if (std::ranges::find(named, type) != std::end(named)) return Term{enumName(type)}();
    return enumName(type) + " NOT TRANSLATED";
}

std::string getName(RewardType type) {
    const RewardText* text = findText(type);
    return text ? text->title : "Unknown reward name " + enumName(type);
}

std::string getLabel(RewardType type) {
    const RewardText* text = findText(type);
    return text ? text->goal : enumName(type) + " NOT TRANSLATED";
}

std::string getReward(RewardType type) {
    const RewardText* text = findText(type);
    if (!text) return "Uknown reward " + enumName(type) + " it's probably something awesome though who knows.";
    return Show::FixText(text->prize, {std::to_string(StaticStat::getFinisherLvl())});
}

}  // namespace ombrevale::GetText
