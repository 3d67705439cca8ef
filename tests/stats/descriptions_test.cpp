/*
 * Checks the texts that describe skills, towers, potions and rewards against the values behind
 * them. Runes are built with chosen skills and raised level by level, and their cards are compared
 * with what the rune itself reports, in three languages where wording or number format may differ.
 * Exact sample values pin down scaling, rounding, labels and the fallbacks for names without a
 * term. The language is shared state in Terms, so tests that depend on a particular one set it
 * before they read any text.
 */
#include <gmock/gmock.h>

#include "content/catalogues/item_store.h"
#include "flow/util/get.h"
#include "flow/util/show.h"
#include "platform/core/strings.h"
#include "platform/data/json.h"
#include "platform/data/resources.h"
#include "screens/texts/get_text.h"
#include "screens/texts/set_language.h"
#include "stats/runes/static_rune.h"
#include "stats/skills/stat_bit.h"
#include "support/engine_test.h"
#include "support/runes.h"

namespace ombrevale {

namespace {

using R = RuneType;
using E = EffectType;

// Starts the engine for each test and holds the two checks that the sweep over all levels applies
// to a skill.
class Descriptions : public EngineTest {
protected:
    Descriptions() { startEngine(); }

    // Looks for marks of a text gone wrong: a leftover tag, a term without translation, a number
    // that is not finite, negative or in exponent form. The line ends after "nan" and "inf" and
    // the spaces before the minus signs keep ordinary words that contain these letters or a hyphen
    // from counting.
    static void expectReadable(const std::string& text) {
        EXPECT_FALSE(text.empty());
        for (const char* blemish : {"<", "NOT TRANSLATED", "NaN", "nan\n", "Infinity", "inf\n", " -1", " -0", "E+"}) {
            EXPECT_FALSE(containsText(text, blemish)) << text;
        }
    }

    static void expectSound(const StatBit& skill) {
        for (const MyFloat& entry : skill.getDetailStats()) {
            EXPECT_TRUE(std::isfinite(entry.num));
            // Only these two kinds may have a strength below zero; their other figures must not be
            // negative either.
            const bool is_harm = skill.effect_type == E::DOT || skill.effect_type == E::Teleport;
            EXPECT_TRUE(entry.num >= 0 || (is_harm && entry.label == LabelName::SkillStrength)) << entry.num;
        }
        expectReadable(skill.getCompactDescription(LabelName::CurrentLvlSkillDesc, 1));
        // Asked only of active skills: an inactive one answers this call with an empty text, which
        // expectReadable would reject.
        if (skill.active) expectReadable(skill.getCompactDescription(LabelName::Null));
    }
};

// Each skill is checked once as it comes and again after each upgrade, so level 0 and the top
// level are both covered.
TEST_F(Descriptions, EverySkillIsSoundAndReadableAtEveryLevelInEveryLanguage) {
    for (const Language language : {Language::English, Language::Portuguese, Language::Korean}) {
        Terms::setLanguage(language);
        for (const R kind : {R::Sensible, R::Airy, R::Vexing, R::Castle, R::SensibleCity, R::Slow, R::Fast, R::Time}) {
            const auto rune = runeWith(kind, ToyType::Hero);
            expectReadable(StaticRune::getProperName(kind, ToyType::Hero));
            // The reload time comes first in a tree, so the later skills are tried at the shortest one.
            for (const auto& skill : rune->stats) {
                const EffectType type = skill->effect_type;
                // Basic skills and the reload time are left out of the name check, not out of the
                // checks that follow.
                if (!Get::isBasic(type) && type != E::ReloadTime) expectReadable(GetText::getName(type));
                expectSound(*skill);
                // Relies on Upgrade raising the level each time; the loop has no other end.
                while (skill->level < Get::MaxLvl(type)) {
                    rune->Upgrade(type, false, true);
                    // Names the tower, skill and level in a failure, which the text alone may not
                    // tell.
                    SCOPED_TRACE(enumName(kind) + " " + enumName(type) + " " + std::to_string(skill->level));
                    expectSound(*skill);
                    if (kind != R::Castle) expectReadable(StaticRune::getPrimaryDescription(*rune));
                }
            }
        }
    }
}

// Distances are shown ten times as large. Halves go to the even neighbour: 0.25 becomes 2.5 and
// then 2, 0.75 becomes 7.5 and then 8, and 2.25 seconds become 2.2. These inputs are exact in
// binary, so they are true halves.
TEST_F(Descriptions, NumbersAreScaledAndRoundedForTheirUnit) {
    using enum LabelUnit;
    // The last row is a unit outside the enumeration: its full text is empty and its compact text
    // is a bare 0.
    const std::tuple<LabelUnit, float, const char*, const char*> cases[] = {
        {Damage, 1.75f, "50 damage", "50"}, {Distance, 0.25f, "2", "2"}, {Distance, 0.75f, "8", "8"},
        {Duration, 2.25f, "2.2 s", "2.2"},  {Percent, 2.5f, "2%", "2%"}, {Victims, 12, "", "12"},
        {DamagePercent, 40, "", "40%"},     {LabelUnit{17}, 5, "", "0"},
    };
    for (const auto& [unit, number, full, compact] : cases) {
        const MyFloat value{number, LabelName::Null, unit};
        EXPECT_EQ(value.toString(), full);
        EXPECT_EQ(value.toCompactString(), compact);
    }
}

// Only the decimal mark changes with the language. ToPercent takes a fraction, so 0.125 is written
// as 12.5, whereas a number with the Percent unit is already in percent.
TEST_F(Descriptions, NumbersAreWrittenAsTheLanguageWritesThem) {
    const MyFloat recharge{12.5f, LabelName::Null, LabelUnit::Recharge};
    for (const auto& [language, number] :
         {std::pair{Language::English, "12.5"}, {Language::Portuguese, "12,5"}, {Language::Korean, "12.5"}}) {
        Terms::setLanguage(language);
        EXPECT_EQ(recharge.toString(), number + Terms::get("Duration - String"));
        EXPECT_EQ(recharge.toCompactString(), number + Terms::get("Distance - String"));
        // One side has to be a std::string, as two character pointers cannot be added.
        EXPECT_EQ(Show::ToPercent(0.125f), number + std::string("%"));
    }
}

TEST_F(Descriptions, RangeHasOneNameOnEveryCard) {
    for (const Language language : {Language::English, Language::Portuguese, Language::Korean}) {
        Terms::setLanguage(language);
        const std::string caption = MyFloat{1, LabelName::Range, LabelUnit::Distance}.getLabelTypeString();
        // Compares only the beginning, which leaves the caption free to add to the name.
        EXPECT_TRUE(caption.starts_with(GetText::getName(E::Range))) << caption;
    }
}

// Portuguese calls a level of the campaign a "fase" and a tower's level a "nível"; Korean keeps the same two words
// apart, so a campaign level is always a "스테이지" and never a "레벨".
TEST_F(Descriptions, KoreanNamesACampaignLevelWithOneWord) {
    // Counts the terms that were really compared. Without the minimum at the end, the test would
    // pass if the search found nothing.
    int campaign_terms = 0;
    for (const std::string& path : Resources::list("terms")) {
        for (const auto& [key, translations] : Resources::json(path).members()) {
            const Json* portuguese = translations.find("pt-BR");
            const Json* korean = translations.find("ko");
            // Lower case, so that a term beginning with "Fase" is found too. Entries without one
            // of the two languages cannot be compared and are passed over.
            if (!portuguese || !korean || !containsText(toLower(portuguese->asText()), "fase")) continue;
            ++campaign_terms;
            EXPECT_FALSE(containsText(korean->asText(), "레벨")) << key << ": " << korean->asText();
        }
    }
    EXPECT_GE(campaign_terms, 5);
}

// Below the top, the line has a heading and an arrow to the next value. At level 3 there is
// nothing left to preview, so both disappear and only the present value stays.
TEST_F(Descriptions, ValueLinesPreviewTheNextLevelUntilTheTop) {
    const auto rune = runeWith(R::Sensible, ToyType::Normal);
    const auto range = rune->getStat(E::Range);
    EXPECT_EQ(range->getCompactDescription(LabelName::SkillStrength, 1), "Next level\n Range:             25 -> 28\n");
    range->setLevel(3);
    EXPECT_EQ(range->getCompactDescription(LabelName::SkillStrength, 1), "Range:                 34\n");

    // An inactive skill asked for its present values gives an empty text and a log entry.
    EXPECT_EQ(rune->getStat(E::Laser)->getCompactDescription(LabelName::SkillStrength), "");
    EXPECT_TRUE(logged("inactive skill Laser, level 0"));
}

// Reads the recharge time back from the card and compares it with the skill, before and after each
// upgrade.
TEST_F(Descriptions, ASpecialSkillsCardTellsTheWaitBetweenItsCasts) {
    // The figures on the card's recharge line: the present one, then the next level's after an arrow.
    const auto recharges = [](const std::string& card) {
        std::vector<float> figures;
        for (const std::string& line : split(card, '\n')) {
            if (!containsText(line, "Recharge")) continue;
            for (const std::string& word : split(line, ' ')) {
                // Keeps only words that begin with a digit, which drops the label and the arrow:
                // "12.5 -> 11" gives 12.5 and 11. The cast is needed because isdigit is undefined
                // for negative characters.
                if (!word.empty() && std::isdigit(static_cast<unsigned char>(word.front())))
                    figures.push_back(std::stof(word));
            }
        }
        return figures;
    };
    const std::pair<R, E> skills[] = {{R::Sensible, E::AirAttack}, {R::Sensible, E::Meteor}, {R::Airy, E::Frost},
                                      {R::Airy, E::Teleport},      {R::Vexing, E::Plague},   {R::Vexing, E::Bees}};
    for (const auto& [kind, type] : skills) {
        const auto rune = runeWith(kind, ToyType::Hero);
        const auto skill = rune->getStat(type);
        while (skill->level < Get::MaxLvl(type)) {
            const std::vector<float> before = recharges(skill->getCompactDescription(LabelName::SkillStrength, 1));
            rune->Upgrade(type, false, true);
            SCOPED_TRACE(enumName(type) + " at level " + std::to_string(skill->level));
            // Calling back() on an empty vector would be undefined, so the test must stop here.
            ASSERT_FALSE(before.empty());
            // The last figure is the next level's, whether or not a present one stands before it.
            // The comparison is exact, so a recharge time that the card had to round would fail.
            EXPECT_EQ(before.back(), skill->recharge_time) << "as the card foretold it";
            EXPECT_THAT(recharges(skill->getCompactDescription(LabelName::SkillStrength)),
                        testing::ElementsAre(skill->recharge_time));
        }
    }
}

// A shot such as RapidFire or Focus changes how far the tower reaches without changing its Range
// skill. The card has to quote the reach, not the bare skill.
TEST_F(Descriptions, TheRangeOnTheCardIsHowFarTheTowerReaches) {
    for (const E shot : {E::Null, E::RapidFire, E::Focus}) {
        SCOPED_TRACE(enumName(shot));
        const auto rune = runeWith(R::Vexing, ToyType::Normal);
        if (shot != E::Null) rune->Upgrade(shot, false, true);
        const std::string reach = MyFloat{rune->getRange(), LabelName::Range, LabelUnit::Distance}.toCompactString();
        const std::string card = rune->getStat(E::Range)->getCompactDescription(LabelName::SkillStrength, 1);
        // The space in front keeps a reach of 5 from matching the end of 25.
        EXPECT_TRUE(containsText(card, " " + reach + " -> ")) << card;
        // Equal without a shot and different with one; otherwise the check above could not tell
        // the two values apart.
        EXPECT_EQ(shot == E::Null, rune->getRange() == rune->getStat(E::Range)->get()) << "the shot reaches no further";
    }
}

// The space before 73 makes it the whole number, not the tail of a longer one.
TEST_F(Descriptions, TotalsAreShownAsRates) {
    const auto castle = runeWith(R::Castle, ToyType::Hero, {E::Renew, E::Renew});
    EXPECT_TRUE(castle->getStat(E::Renew)->getCompactDescription(LabelName::Null).ends_with(" 73\n"));
    const auto hero = runeWith(R::Sensible, ToyType::Hero, {E::Meteor});
    EXPECT_TRUE(containsText(hero->getStat(E::Meteor)->getCompactDescription(LabelName::Null), "400 damage"));
}

TEST_F(Descriptions, CriticalTellsItsChanceAndTheShareOfDefenseItIgnores) {
    // Worth 1.52: a force from 1.01 to 3.04, and a chance of 0.217.
    const auto rune = runeWith(R::Vexing, ToyType::Normal, {E::Focus, E::Critical});
    const std::string lines = rune->getStat(E::Critical)->getCompactDescription(LabelName::SkillStrength);
    // Spaces are removed so that the padding of the columns does not matter. The chance of 0.217
    // is rounded to 22%.
    EXPECT_EQ(replaceAll(lines, " ", ""), "Effect:50%\nEffect:75%\nChance:22%\n");
}

// The missing Sun is noticed while the rune is built and the missing Peripheral during the
// upgrade, which still goes through and returns more than 0.
TEST_F(Descriptions, AStepWithoutItsManagerIsLoggedAndSkipped) {
    const auto rune = runeWith(R::Sensible, ToyType::Normal);
    EXPECT_TRUE(logged("There is no Sun,"));
    EXPECT_GT(rune->Upgrade(E::Laser, true, true), 0);
    EXPECT_TRUE(logged("There is no Peripheral,"));
}

TEST_F(Descriptions, AWeaponReplacesThePlainValuesOfItsTower) {
    const std::string plain = StaticRune::getPrimaryDescription(*runeWith(R::Sensible, ToyType::Normal));
    // Both labels must be on the plain card first, or their absence from the laser's card would
    // prove nothing.
    EXPECT_TRUE(containsText(plain, "Recharge") && containsText(plain, "Damage: ")) << plain;
    const std::string laser =
        StaticRune::getPrimaryDescription(*runeWith(R::Sensible, ToyType::Normal, {E::Laser, E::Sparkles}));
    EXPECT_FALSE(containsText(laser, "Recharge") || containsText(laser, "Damage: ")) << laser;
    // The beam's figures first, then how far it reaches, then what else the tower has learnt.
    EXPECT_TRUE(containsText(laser, " 75\nRange") && laser.ends_with(" 25\n\nSparkles")) << laser;
}

// A name made from its member is split at the capitals, as in "Wish Catcher". Where no term is
// found, the text carries a visible mark instead of being empty.
TEST_F(Descriptions, NamesFallBackOnTheMemberName) {
    EXPECT_EQ(GetText::getName(E::Critical), "Critical");
    EXPECT_EQ(GetText::getName(E::WishCatcher), "Wish Catcher");
    EXPECT_EQ(GetText::getName(E::Foil), GetText::getName(E::EMP));
    EXPECT_EQ(GetText::getName(E::Sync), "Sync NOT TRANSLATED");
    EXPECT_EQ(GetText::getName(RewardType::Killer), "Unknown reward name Killer");
    EXPECT_EQ(GetText::getReward(RewardType::LaserFinisher), "Level 3 Laser finisher enabled.");
    EXPECT_EQ(StaticRune::getProperName(R::VexingSpire, ToyType::Normal), "VexingSpire Normal Tower NOT TRANSLATED");
}

TEST_F(Descriptions, PotionsQuoteTheirEffectAndDuration) {
    EXPECT_EQ(ItemStore::getDescription(MarketplaceID::MoreDreams), "Earns 25% more dreams for 30 seconds.");
    EXPECT_EQ(ItemStore::getDescription(MarketplaceID::MoreDamage), "All toys deal 30% more damage for 30 seconds.");
    EXPECT_EQ(ItemStore::getDescription(MarketplaceID::MoreHealth), "Restores 1 health to the castle.");
    // A quarter of 30 seconds is 7.5, and the fraction is dropped.
    EXPECT_EQ(ItemStore::getTime(WishType::MoreDamage, 0.25f), 7);
}

// Three cases in turn: an ordinary run follows the system's language, a developer's run follows
// the scene, and a chosen language wins over the scene.
TEST_F(Descriptions, OnlyADevelopersRunWithoutAChosenLanguageLetsASceneForceIt) {
    for (const auto& [developer, chosen] : {std::pair{false, false}, {true, false}, {true, true}}) {
        options.developer = developer;
        options.language = chosen ? std::optional(Language::Portuguese) : std::nullopt;
        // Started anew in each round, after the options have been set for it.
        startEngine();
        Scene::create("language")->add<SetLanguage>()->language = MyLanguage::Korean;
        step();
        EXPECT_EQ(Terms::language(), options.language.value_or(developer ? Language::Korean : Terms::systemLanguage()));
    }
}

}  // namespace

}  // namespace ombrevale
