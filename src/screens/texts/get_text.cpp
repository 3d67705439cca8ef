/*
 * Finds the display texts for wishes, effects and rewards. Wishes go through a switch, effects
 * through a list of those that have a term, and rewards through rewardText, which builds a key and
 * tests it. A value without a text gets a visible fallback that contains its enum name.
 */
#include "screens/texts/get_text.h"

#include <algorithm>

#include "flow/util/show.h"
#include "platform/data/terms.h"
#include "screens/texts/script_localization.h"
#include "stats/skills/static_stat.h"

namespace ombrevale::GetText {

namespace {

namespace Words = ScriptLocalization;

/// One of a reward's three texts, or `fallback` for a reward that the list does not show.
std::string rewardText(RewardType type, const char* part, const std::string& fallback) {
    // The key joins the enum name and the part, as in "Reward X - Title" for a value named X, so
    // renaming an enum value changes the term that is looked up.
    const std::string key = "Reward " + enumName(type) + " - " + part;
    return Terms::has(key) ? Terms::get(key) : fallback;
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
    // Critical and WishCatcher have names of their own too: a tower's skill list must not read "NOT TRANSLATED".
    constexpr EffectType named[] = {Teleport, Fear,      Range,    RapidFire, Laser, Weaken,    DOT,      Sparkles,
                                    Renew,    Architect, Calamity, Owl,       Swarm, AirAttack, Frost,    EMP,
                                    Bees,     Transform, Plague,   Diffuse,   Focus, Meteor,    Critical, WishCatcher};
    // Foil shares the text of EMP and is not in the list, so it must be caught before the search.
    if (type == Foil) return Words::EMP();
    // The enum name itself serves as the term's key, so an effect added to the list needs a term
    // of exactly that name.
    if (std::ranges::find(named, type) != std::end(named)) return Term{enumName(type)}();
    return enumName(type) + " NOT TRANSLATED";
}

std::string getName(RewardType type) {
    return rewardText(type, "Title", "Unknown reward name " + enumName(type));
}

std::string getLabel(RewardType type) {
    return rewardText(type, "Goal", enumName(type) + " NOT TRANSLATED");
}

std::string getReward(RewardType type) {
    const std::string unknown =
        "Uknown reward " + enumName(type) + " it's probably something awesome though who knows.";
    // The finisher level goes to FixText as the text's one argument. The fallback takes the same
    // path as a translated prize.
    return Show::FixText(rewardText(type, "Prize", unknown), {std::to_string(StaticStat::getFinisherLvl())});
}

}  // namespace ombrevale::GetText
