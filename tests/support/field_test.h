#pragma once

#include <initializer_list>
#include <string>

#include "flow/peripheral.h"
#include "monsters/hit_me.h"
#include "monsters/movement/ai.h"
#include "stats/skills/fixed_skills.h"
#include "support/game_test.h"

namespace ombrevale {

/// A level of the real game that waits for its first wave, with monsters put on the road by hand.
class FieldTest : public GameTest {
protected:
    /// A monster that pays 5 dreams and 10 experience, belongs to no wave, and has its path already.
    Ref<HitMe> spawn(const std::string& kind, float share = 0.3f, int path = 0);
    /// The live monsters of one kind.
    static std::vector<Ref<HitMe>> onField(const std::string& kind);
    /// The components of a class that are out of their pools.
    template <class T>
    static std::vector<Ref<T>> inPlay() {
        std::vector<Ref<T>> all = Scene::findAll<T>();
        std::erase_if(all, [](const T* each) { return !each->activeAndEnabled(); });
        return all;
    }

    /// A hit with one skill, from no tower.
    static float hit(HitMe& monster, RuneType rune, const std::shared_ptr<StatBit>& skill);
    /// Takes that much mass, whatever the defenses.
    static float wound(HitMe& monster, float mass);
    static void kill(HitMe& monster);
    static float defense(const HitMe& monster, EffectType type);
    static bool shows(const HitMe& monster, MonsterType aura);
    /// The length of the way that it covers in that time.
    float travel(const HitMe& monster, float seconds);
};

}  // namespace ombrevale
