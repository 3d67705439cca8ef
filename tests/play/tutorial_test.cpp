/*
 * Plays the first levels as a newcomer would and checks which cards and hints come, what they
 * allow, and what they cover. The Tutorial fixture adds waiting clicks and checks to
 * TutorialPlayer, whose followTutorial and obey do the tapping. The plain tests follow the order
 * of cards, restarts, saves and unlocks, and TutorialMonkey throws random taps between them.
 * TutorialLooks, NewPathHint and AiryHeroHint run once for each of three displays and measure the
 * cards against islands, controls and arrows in world units. Cards come and go with time, so tests
 * wait for a card by name before they measure or tap it.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <regex>

#include "content/events/event_overseer.h"
#include "content/events/game_action.h"
#include "controls/spy_glass.h"
#include "flow/central.h"
#include "flow/moon.h"
#include "flow/peripheral.h"
#include "monsters/hit_me.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/data/resources.h"
#include "platform/data/terms.h"
#include "platform/drawing/camera.h"
#include "platform/drawing/sprite_renderer.h"
#include "platform/input/pointer.h"
#include "platform/widgets/canvas.h"
#include "play/tutorial_player.h"
#include "screens/eagle_eyes.h"
#include "screens/enemy_info/enemy_description_label.h"
#include "screens/level_list.h"
#include "screens/overlays/callout.h"
#include "screens/selection/monitor.h"
#include "stats/runes/rune.h"
#include "stats/unit_stats.h"
#include "support/three_displays.h"
#include "towers/building.h"
#include "towers/collectibles/wish_maker.h"
#include "towers/island_button.h"
#include "towers/toy.h"

namespace ombrevale {
namespace {

class Tutorial : public TutorialPlayer {
protected:
    void click(const std::string& path) {
        // The control is looked up again on each poll, so it may appear during the wait. A failed
        // ASSERT leaves only this helper: the test is marked as failed, but its body goes on.
        ASSERT_TRUE(waitUntil([&] { return canTap(find(path)); }, 5)) << path;
        tap(path);
    }

    // Goes on for a little after the card is found, so callers do not act in the very frame in
    // which it came.
    void waitForCard(const std::string& name) {
        ASSERT_TRUE(waitUntil([&] { return calloutName() == name; }, 5)) << name << ", but " << calloutName();
        runFor(0.3f);
    }

    // Checks that the tutorial has let go of everything it can hold: the filter on taps, the
    // clock, the tray and the camera.
    void expectFreePlay() {
        runFor(0.5f);
        EXPECT_TRUE(EventOverseer::Instance->ingame_finished);
        EXPECT_EQ(EagleEyes::Instance->UIFilterType, "");
        EXPECT_GT(Time::scale(), 0);
        EXPECT_TRUE(isShown("drag_sensible_tower"));
        EXPECT_FALSE(Monitor::Instance->my_spyglass->isDisabledByEvent());
    }

    /// Spends every dream on towers from the tray, and calls each wave.
    void playOutTheLevel() {
        while (central().state == GameState::InGame) {
            // Bounds the loop by the level's own clock, so a level that is neither won nor lost
            // fails the test instead of hanging it.
            ASSERT_LT(level().TIME, 900);
            // Hints go on coming during free play, and one may lie over a spot or a control that
            // the lines below want to tap.
            obey();
            for (const auto& [name, spot] : Monitor::Instance->islands) {
                const bool free = !spot->isBlocked() && canTap(spot->object());
                // The dreams are read anew for each spot, since a tower built on the last one may
                // have left too few for the next.
                if (free && level().dreams >= 40) drag(find("drag_sensible_tower"), spot->position2D());
            }
            // The next wave is called only on an empty field, so that waves do not pile up on the
            // player.
            if (canTap(find("start_wave")) && level().monstersOnField() == 0) tap("start_wave");
            runFor(1);
        }
    }

    static std::vector<std::string> monsterBadges() {
        std::vector<std::string> kinds;
        for (const auto& label : EagleEyes::Instance->events->getAllInChildren<EnemyDescriptionLabel>()) {
            // A label can still hang among the children while switched off; only those that are on
            // count as badges.
            if (label->activeAndEnabled()) kinds.push_back(enumName(label->enemy_type));
        }
        return kinds;
    }
};

TEST_F(Tutorial, LeadsANewPlayerToTheFirstWinAndSparesThemOnAReplay) {
    boot();
    for (const char* control : {"slot_0/card", "level_0", "play_level", "confirm_start/page/yes"}) click(control);
    waitForState(GameState::InGame);

    std::vector<std::string> cards;
    followTutorial("", [&] {
        // The callback runs before every tap, so a card that stays for several taps would be
        // listed several times. Comparing with the last entry turns "welcome", "welcome", "island"
        // into "welcome", "island", while a card that came back after another would still show up
        // twice.
        if (cards.empty() || cards.back() != calloutName()) cards.push_back(calloutName());
    });
    EXPECT_THAT(cards, testing::ElementsAre("welcome", "island", "build", "wave", "speed", "dreams", "tower", "upgrade",
                                            "close"));
    // The "upgrade" card was obeyed for real: the tower that the lessons had built on this island
    // has gained a level.
    EXPECT_EQ(island("island_2").my_toy->rune->level, 1);
    expectFreePlay();
    // This hint belongs to free play and comes only after the lessons have ended.
    waitForCard("drag");
    playOutTheLevel();
    ASSERT_EQ(central().state, GameState::Won);

    click("won_continue");
    waitForCard("market");
    // Opening the level takes the map's hint away, and no other card may follow on the level's
    // page.
    click("level_0");
    runFor(0.5f);
    EXPECT_EQ(calloutName(), "");
    click("play_level");
    click("confirm_start/page/yes");
    waitForState(GameState::InGame);
    expectFreePlay();
    // Gives a hint time to appear, so that an empty name means none came rather than none yet.
    runFor(2);
    EXPECT_EQ(calloutName(), "");
}

TEST_F(Tutorial, RefusesTapsOnAnythingElse) {
    startLevel(0);
    followTutorial("island");
    // Uses tap and not click, because click would wait for controls that the tutorial keeps from
    // taking taps, and fail.
    for (const char* control : {"island_1", "start_wave", "ingame_pause/pause"}) tap(control);
    runFor(0.5f);
    EXPECT_EQ(calloutName(), "island");
    // One check for all three taps: no tower is offered on the other island, the tray stays away
    // and no wave starts. The time scale below shows that the pause did not take either.
    EXPECT_FALSE(isShown("build_sensible_tower") || isShown("drag_sensible_tower") || moon().WaveInProgress);
    EXPECT_EQ(Time::scale(), 1);
}

TEST_F(Tutorial, BeginsAgainAfterARestartOrATripToTheMap) {
    startLevel(0);
    followTutorial("upgrade");
    // Restarts from the level's opening snapshot while the lessons are well under way; they must
    // start from the first card and not go on from "upgrade".
    load("LoadStartLevelSnapshot");
    waitForCard("welcome");
    followTutorial("speed");
    // Opens the level afresh instead of restoring it, from an earlier card this time. The lessons
    // are then followed to their end, to show that nothing from the two broken runs holds them up.
    startLevel(0);
    waitForCard("welcome");
    followTutorial();
    expectFreePlay();
}

TEST_F(Tutorial, GoesOnWhenThePlayerNeverSpeedsUp) {
    startLevel(0);
    followTutorial("speed");
    // Nothing is tapped here, so the tutorial has to move past "speed" by itself. The long wait
    // leaves room for what must happen in the level before "tower" comes.
    ASSERT_TRUE(waitUntil([] { return calloutName() == "tower"; }, 200));
    followTutorial();
}

// No card is obeyed at all. The waves are beaten until the count is reached, and the win must come
// in spite of the cards left standing.
TEST_F(Tutorial, LetsAPlayerWhoNeverTapsWin) {
    startLevel(0);
    while (moon().current_wave < moon().GetWaveCount()) beatWave();
    waitForState(GameState::Won);
}

// The parameter seeds the random deeds, so a run that fails can be repeated by its number.
class TutorialMonkey : public Tutorial, public testing::WithParamInterface<int> {};

TEST_P(TutorialMonkey, CannotGetStuck) {
    RandomStream whim(GetParam());
    const auto anywhere = [&whim] {
        // The view is read at each call, since a drag among the deeds may have moved the camera.
        const Rect view = Camera::view();
        return Vec2{whim.real(view.min.x, view.max.x), whim.real(view.min.y, view.max.y)};
    };
    startLevel(0);
    followTutorial("", [&] {
        // Up to six deeds come before each obedient tap. The end is checked before each one,
        // because a deed can itself finish the lessons, and the camera and the controls are then
        // free.
        for (int i = 0; i < 6 && !EventOverseer::Instance->ingame_finished; ++i) {
            const int deed = whim.integer(0, 5);
            // The card may have gone since the callback began, through an earlier deed, so it is
            // looked up again before its ring is used.
            if (deed == 0 && callout()) tapAt(callout()->ring->position2D());
            if (deed == 1) tap("open_menu");
            if (deed == 2 && canTap(find("island_2"))) drag(find("island_2"), anywhere());
            if (deed == 3 && !monsters().empty()) tapAt(monsters().front()->position2D());
            if (deed == 4) tapAt(anywhere());
            // A tap at random can open the menu as well as the deed that means to. It is closed
            // after whichever deed opened it, or the next one and the obedient tap would land on
            // the menu instead of the game.
            if (EagleEyes::Instance->menu) click("menu_continue");
        }
    });
    // A tutorial that got stuck has already thrown in followTutorial; this adds that no filter on
    // taps outlives it.
    EXPECT_EQ(EagleEyes::Instance->UIFilterType, "");
}

// The end of the range is left out, so the seeds are 1, 2, 3 and 4.
INSTANTIATE_TEST_SUITE_P(Seeds, TutorialMonkey, testing::Range(1, 5));

TEST_F(Tutorial, TheSecondLevelBringsTheNightTowersAndASaveRemembersWhatWasSaid) {
    // Asks the game each time instead of keeping the toy, because the test boots again and changes
    // slots in between.
    const auto unlocked = [](const char* tower) { return central().getToy(tower)->is_unlocked; };
    startLevel(1);
    waitForCard("hero");
    obey();
    // The or inside EXPECT_FALSE demands that both towers are still locked, just as the and
    // further down demands that both are open.
    EXPECT_FALSE(unlocked("sensible_city") || unlocked("sensible_tower_ghost"));
    beatWave();
    runFor(2);
    EXPECT_TRUE(unlocked("sensible_city") && unlocked("sensible_tower_ghost"));
    EXPECT_EQ(calloutName(), "city");
    beatWave();

    // A new boot leaves only what was saved to go by. The wait gives a hint time to come again,
    // which it must not, while the tower stays unlocked.
    boot();
    selectSlot(0);
    runFor(3);
    EXPECT_EQ(calloutName(), "");
    EXPECT_TRUE(unlocked("sensible_city"));

    // The other slot has to start with nothing learnt: its first card comes again and the city is
    // locked, so neither leaks over from the first slot.
    central().changeState(GameState::MainMenu);
    selectSlot(1);
    startLevel(1);
    waitForCard("hero");
    EXPECT_FALSE(unlocked("sensible_city"));
}

TEST_F(Tutorial, LeavingTheSecondLevelAfterOneWaveDoesNotCostItsGifts) {
    startLevel(1);
    beatWave();
    // Goes back to a snapshot after the first wave and plays on from there. What the level gives
    // for its waves must still arrive, whether it was due before the load or after it.
    load("LoadSnapshot");
    while (moon().current_wave < 4) beatWave();
    EXPECT_TRUE(central().getToy("sensible_city")->is_unlocked);
    EXPECT_TRUE(isShown("skill_AirAttack"));
}

TEST_F(Tutorial, DescribesOnlyTheMonstersThatNoEarlierLevelSends) {
    // The levels are defined before the start, as the comparison needs both. Soldier comes in the
    // earlier level, so in the later one it earns no badge, while Plane is new there.
    defineLevel("pillow_meadow", {waveOf("Soldier", 1)});
    defineLevel("millpond", {waveOf("Soldier", 1), waveOf("Plane", 2), waveOf("TinyPlane", 1)});
    // Newcomers is the only child given to this scene's Events, which keeps the test to the
    // badges.
    writeAsset("scenes/millpond_scene.json", R"({"template": "Levels/level", "parameters": {"map": "millpond"},
        "children": {"Events": {"Newcomers": {}}}})");
    startLevel(1);
    beatWave();
    EXPECT_THAT(monsterBadges(), testing::IsEmpty());
    beatWave();
    runFor(0.5f);
    // Two of the three waves have been beaten by now, so Plane has its badge, and TinyPlane, which
    // comes in the third wave, must not be named yet.
    EXPECT_THAT(monsterBadges(), testing::ElementsAre("Plane"));

    click("new_monster");
    runFor(0.5f);
    // Reading about a monster stops the clock, and closing the description starts it again and
    // uses up the badge.
    EXPECT_EQ(Time::scale(), 0);
    click("unfolded");
    runFor(0.5f);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_THAT(monsterBadges(), testing::IsEmpty());
}

TEST_F(Tutorial, AHintThatLeavesOnItsOwnStillTakesATapAimedAtIt) {
    startLevel(1);
    waitForCard("hero");
    // The card is kept here because callout() looks for whatever shows at the moment, and the test
    // goes on using this one while it fades.
    const Ref<Callout> card = callout();
    const Ref<CanvasGroup> look = card->object().get<CanvasGroup>();
    // waitForCard has let the card come in first, so an alpha below 1 now marks the start of its
    // leaving. The wait is a little longer than the card's own lifespan.
    ASSERT_TRUE(waitUntil([&] { return look->alpha < 1; }, card->lifespan + 1));
    // A player who reaches for the tick as the card starts to go must not tap the map beneath it instead.
    runFor(0.3f);
    const Vec2 tick = card->card->find("okay")->worldRect().centre();
    // The pointer works in screen coordinates, while the tick's centre is in world units. The
    // object hit is checked before the tap, so a failure names what lay in the way.
    const Ref<Object> hit = Pointer::hitAt(Camera::worldToScreen(tick));
    ASSERT_TRUE(hit && hit->isInside(card->object())) << (hit ? hit->path() : "nothing");
    tapAt(tick);
    runFor(1);
    // Shows that the tap was taken by the card and did not fall through to an island on the map.
    EXPECT_EQ(Monitor::Instance->island_selected, Monitor::Instance->bad);
    EXPECT_EQ(calloutName(), "");
}

// The second level's cards come as the player builds: at the start, and with the city after the first wave, which
// also adds the city to the tray. A drag from the tray that ends before, as or after one fades in still builds.
TEST_F(Tutorial, ADragFromTheTrayBuildsWhileAHintComes) {
    const auto dragBuilds = [this] {
        Island_Button* free = nullptr;
        for (const auto& [name, spot] : Monitor::Instance->islands) {
            // Takes the first island in the map's order that is permanent, empty and can be
            // tapped, so a hint lying over one island does not spoil the drag.
            if (!free && spot->island_type == IslandType::Permanent && !spot->my_toy && canTap(spot->object()))
                free = spot.get();
        }
        if (!free) return false;
        press(find("drag_sensible_tower").worldRect().centre());
        // The drag is spread over several moves, so a card may come in while the finger is still
        // down.
        moveTo(free->position2D(), 4);
        release();
        return static_cast<bool>(free->my_toy);
    };
    for (const bool after_the_wave : {false, true}) {
        // Shifts the start of the drag by three frames at a time from 0 to 36, which makes 13 runs
        // before the first wave and 13 after it. Each run begins the level anew, since a tower
        // built in one would fill an island for the next.
        for (int frames = 0; frames <= 36; frames += 3) {
            SCOPED_TRACE(fmt::format("{} frames {}", frames, after_the_wave ? "after the first wave" : "in"));
            startLevel(1);
            if (after_the_wave) {
                runFor(1);
                beatWave();
            }
            step(frames);
            // Noted before the drag, because the card may change during it; a failure then tells
            // both what was there at the start and what came.
            const std::string card = calloutName();
            EXPECT_TRUE(dragBuilds()) << "with the card \"" << card << "\" and then \"" << calloutName() << '"';
        }
    }
}

/// What a player sees of the arrows of a path.
std::vector<Rect> drawnArrows(const Object& chain) {
    std::vector<Rect> arrows;
    for (const Object* link : chain.childList()) {
        const Ref<SpriteRenderer> picture = link->get<SpriteRenderer>();
        const Vec2 size = picture->sprite.size() * link->worldScale().xy();
        // A mirrored arrow has a negative scale, which would turn its rectangle inside out. A
        // picture of 0.5 by 0.4 scaled by (-2, 1) comes to -1 by 0.4, and counts as 1 by 0.4.
        arrows.push_back(Rect::around(link->position2D(), {std::abs(size.x), std::abs(size.y)}));
    }
    return arrows;
}

/// The cards of the hints that a level's events show.
std::vector<std::string> hintsOf(const std::string& map) {
    std::vector<std::string> hints;
    // A map without a file of events gives an empty text and so an empty list, which the caller
    // skips.
    const std::string events = Resources::text("templates/Events/" + map).value_or("");
    // The group leaves out the quotes, so a match yields a path that can be shown as it is, such
    // as Tutorial/Hints/city.
    const std::regex panel(R"re("(Tutorial/Hints/[a-z_0-9]+)")re");
    for (auto match = std::sregex_iterator(events.begin(), events.end(), panel); match != std::sregex_iterator();
         ++match) {
        // An events file may name the same hint more than once; it is kept only at its first
        // place, so it is pictured once.
        if (std::ranges::find(hints, (*match)[1].str()) == hints.end()) hints.push_back((*match)[1]);
    }
    return hints;
}

/// With screenshots on, it pictures every card.
class TutorialLooks : public Tutorial, public testing::WithParamInterface<Display> {
protected:
    // Size and language are both set before the game starts, since the length of the words decides
    // the size of a card as much as the window does.
    TutorialLooks() {
        options.width = GetParam().width;
        options.height = GetParam().height;
        options.language = Terms::languageFromCode(GetParam().language).value();
    }

    void look(const std::string& name) {
        SCOPED_TRACE(name);
        // The picture is taken before the checks, so that there is one to look at when they fail.
        screenshot(fmt::format("tutorial_{}_{}", GetParam().name, name));
        EXPECT_THAT(clippedTexts(), testing::IsEmpty());
        const Ref<Callout> shown = callout();
        if (!shown) return;
        // Not const, because the tick is added to it further down. The tower offers and the
        // tower's card are compared with the bare card, and the controls, islands and arrows with
        // the two together.
        Rect card = shown->card->worldRect();
        EXPECT_TRUE(Camera::view().contains(card.min) && Camera::view().contains(card.max));
        for (const char* offer : {"build_sensible_tower", "build_airy_tower", "build_vexing_tower"}) {
            if (!isShown(offer)) continue;
            const Rect price = find(offer + std::string("/price")).worldRect();
            EXPECT_FALSE(card.overlaps(find(offer).worldRect()) || card.overlaps(price)) << offer;
            // The pointing arrow may reach into an offer, but its middle must not lie on the
            // price.
            EXPECT_FALSE(shown->arrow->activeSelf() && price.contains(shown->arrow->worldRect().centre())) << offer;
        }
        if (isShown("tower_panel/tower_card")) {
            EXPECT_FALSE(card.overlaps(find("tower_panel/tower_card").worldRect()));
        }
        // The tick stands out of the card's corner, and is as much in the way.
        if (const Ref<Object> tick = shown->card->find("okay")) {
            const Rect box = tick->worldRect();
            // The smallest rectangle around both. A card from (0, 0) to (4, 3) with a tick from
            // (3.5, 2.5) to (4.5, 3.5) becomes (0, 0) to (4.5, 3.5).
            card = {{std::min(card.min.x, box.min.x), std::min(card.min.y, box.min.y)},
                    {std::max(card.max.x, box.max.x), std::max(card.max.y, box.max.y)}};
        }
        // Hints on the map of levels come through here too, and there are no level controls or
        // islands to compare them with there.
        if (central().state == GameState::InGame) {
            for (const Ref<Object>& control : EagleEyes::Instance->map_covers) {
                if (!control->activeInHierarchy()) continue;
                EXPECT_FALSE(card.overlaps(control->shownRect())) << "the card hides " << control->name;
            }
            for (const auto& [island_name, island] : Monitor::Instance->islands) {
                if (island->invisible || island->isHidden()) continue;
                EXPECT_FALSE(card.overlaps(drawnIsland(*island))) << "the card hides " << island_name;
            }
            // The arrows that it speaks of show while it does, and it leaves them in view.
            for (const std::string& arrows : shown->shows) {
                const Object& chain = find(arrows);
                EXPECT_TRUE(chain.activeInHierarchy()) << arrows;
                for (const Rect& arrow : drawnArrows(chain)) EXPECT_FALSE(card.overlaps(arrow)) << arrows;
            }
        }
        if (!shown->shownTarget()) return;
        // Without its pulse, which swells it now and then.
        const Rect pulsing = shown->ring->worldRect();
        // Dividing by the ring's scale undoes the swelling: a ring 2.2 wide at scale 1.1 is 2 wide
        // at rest. The overlap below still uses the swollen size, so the card must leave room for
        // the pulse as well.
        const Rect ring = Rect::around(pulsing.centre(), pulsing.size() / shown->ring->localScale().x);
        EXPECT_FALSE(card.overlaps(shown->ring->worldRect()));
        // Nor does its arrow hide an island, but for the one that the ring is on.
        if (shown->arrow->activeSelf() && central().state == GameState::InGame) {
            const Rect arrow = shown->arrow->worldRect();
            for (const auto& [island_name, island] : Monitor::Instance->islands) {
                // The island under the ring's centre is the one pointed at, and the arrow may
                // touch it.
                if (island->invisible || island->isHidden() || drawnIsland(*island).contains(ring.centre())) continue;
                EXPECT_FALSE(arrow.overlaps(drawnIsland(*island))) << "the arrow hides " << island_name;
            }
        }
        const Rect view{Camera::view().min - Vec2{1e-3f, 1e-3f}, Camera::view().max + Vec2{1e-3f, 1e-3f}};
        // It stays on the screen; in the corner, where the tray's first tower stands, only its line can.
        const bool in_the_corner = shown->shownTarget()->name == "drag_sensible_tower";
        // The multiplication comes first, so no whole-number division turns 60 / 70 into 0. A ring
        // 1.4 wide is kept as 1.2, the width of its drawn line.
        const Rect kept = in_the_corner ? Rect::around(ring.centre(), ring.size() * 60 / 70) : ring;
        EXPECT_TRUE(view.contains(kept.min) && view.contains(kept.max));
        // A ring around a control takes in the price below it: the ring's line, 60 of the picture's 70 from its
        // middle, passes under the price rather than across it.
        for (const Object* part : shown->shownTarget()->childList()) {
            if (part->name != "price" || !part->activeSelf()) continue;
            EXPECT_LT(ring.centre().y - ring.size().y / 2 * 60 / 70, part->worldRect().min.y);
        }
    }

    /// The menu shows above the cards, and its controls must not stand on one.
    void lookWithTheMenuOpen() {
        tap("open_menu");
        runFor(0.5f);
        screenshot(fmt::format("tutorial_{}_{}_menu", GetParam().name, calloutName()));
        // Needs a card on screen that stays there under the menu, as its rectangle is read without
        // a check.
        const Rect card = callout()->card->worldRect();
        for (const char* control : {"sheet", "open_feedback", "community_link", "privacy_link"}) {
            if (!isShown(control)) continue;
            EXPECT_FALSE(card.overlaps(find(control).shownRect())) << control;
        }
        // The menu is closed again because followTutorial goes on to tap the card straight
        // afterwards.
        click("menu_continue");
        runFor(0.5f);
    }

    void lookAtPanels(const std::vector<std::string>& panels) {
        for (const std::string& panel : panels) {
            const std::string name = panel.substr(panel.rfind('/') + 1);
            // Clears away the panel before, so that callout() finds the new one and not a card
            // left from the last round.
            GameAction clear(ActionType::RemoveEventObjects);
            clear.setBool(false);
            clear.Do("test");
            GameAction(ActionType::SSkillPanel, "", panel, 0, true).Do("test");
            runFor(0.3f);
            look(name);
            // It points at the wish on the map, not at the counter of wishes.
            if (name == "wishes") {
                EXPECT_TRUE(callout()->shownTarget() && callout()->shownTarget()->name == "Wishes/Sensible");
            }
        }
    }
};

TEST_P(TutorialLooks, NoCardIsClippedOrCoversWhatItPointsAtOrAnIsland) {
    startLevel(0);
    std::string last;
    followTutorial("", [&] {
        // The exchange stores this card's name and gives back the one before, so it tells whether
        // the same card has come twice running. On "welcome" it first compares "" with "welcome",
        // and at the next tap "welcome" with itself, which is then pictured as "welcome_again".
        const bool second_look = std::exchange(last, calloutName()) == calloutName();
        if (last != "dreams" || !second_look) look(second_look ? last + "_again" : last);
        EXPECT_TRUE(callout()->shownTarget()) << last;
        // The menu is tried once, over a single card; opening it on every call would only repeat
        // the check.
        if (last == "island" && !second_look) lookWithTheMenuOpen();
    });

    central().changeState(GameState::LevelList, "ToMap");
    for (const char* map_hint : {"market", "hero_skills"}) {
        // Each round opens one level more before the map is entered again, which brings the next
        // hint: first the market, then the hero's skills.
        central().level_list->setMaxLvl(central().level_list->getActualMaxLvl() + 1);
        central().changeState(GameState::LevelList, "Start");
        waitForCard(map_hint);
        look(map_hint + std::string("_on_the_map"));
        obey();
    }

    // Each level's hints, on its own map, with a wish lying about for the one that points at it.
    scripted_events = false;
    for (int index = 0; index <= central().last_level; ++index) {
        const std::vector<std::string> hints = hintsOf(central().level_list->levels.at(index).name);
        if (hints.empty()) continue;
        startLevel(index);
        if (index > 0) {
            // Later levels have hints that point at the city or the air attack, so both are
            // granted by hand. This comes before the buttons are updated, which then show them.
            central().getToy("sensible_city")->is_unlocked = true;
            central().getHeroRune(RuneType::Sensible)->GiveSpecialSkill(EffectType::AirAttack);
        }
        EagleEyes::Instance->UpdateToyButtons("", ToyType::Null, false);
        WishMaker::Instance->onWishMakeTest({}, Vec3{pointOnPath(0.3f), 0});
        // A tower in the middle of the view gives the hints about towers something to stand for,
        // and the cards one more thing to keep clear of.
        buildToy("sensible_tower", Camera::view().centre());
        SCOPED_TRACE(central().level_list->levels.at(index).name);
        lookAtPanels(hints);
    }
    std::vector<std::string> rewards;
    for (const std::string& file : Resources::list("templates/Tutorial/Rewards")) {
        // The path is cut to its last part, and names ending in "floaty" are passed over.
        const std::string name = file.substr(file.rfind('/') + 1);
        if (!name.ends_with("floaty")) rewards.push_back("Tutorial/Rewards/" + name);
    }
    // No level is started for these, so they are shown over the last level that the loop opened.
    lookAtPanels(rewards);
}

// The display's name becomes the end of the test's name, so the names must differ from each other.
INSTANTIATE_TEST_SUITE_P(Screens, TutorialLooks, testing::ValuesIn(three_displays),
                         [](const auto& test) { return test.param.name; });

/// The hint of level 3's second way in, read at speed on each screen.
class NewPathHint : public Tutorial, public testing::WithParamInterface<Display> {
protected:
    NewPathHint() {
        options.width = GetParam().width;
        options.height = GetParam().height;
        options.language = Terms::languageFromCode(GetParam().language).value();
    }

    // Those already dying are passed over, so calling this on every frame does not kill a monster
    // twice.
    static void beatMonsters() {
        for (const Ref<HitMe>& monster : monsters()) {
            if (monster->isAlive()) monster->Die(true);
        }
    }

    // The arrows need not be equally bright, so the chain counts as lit if at least one is. A
    // chain without links gives 0.
    static float brightest(const Object& chain) {
        float alpha = 0;
        for (const Object* link : chain.childList()) alpha = std::max(alpha, link->get<SpriteRenderer>()->color.a);
        return alpha;
    }
};

TEST_P(NewPathHint, ShowsTheArrowsItSpeaksOfLeavesThemInViewAndStaysToBeRead) {
    startLevel(2);
    waitForCard("airy_hero");
    obey();
    beatWave();
    // Towers where the card would stand first send it looking for room elsewhere, as they did in play.
    const Rect view = Camera::view();
    // Fractions of the view's width, along its top edge: in a view 20 wide, the towers stand 3 and
    // 6 from the left.
    for (const float across : {0.15f, 0.3f})
        buildToy("sensible_tower", Vec2{view.min.x + across * view.size().x, view.max.y});
    tap("start_wave");
    tap("fast_forward");
    ASSERT_TRUE(waitUntil(
        [&] {
            // The monsters are struck down on each poll, so the wave is over quickly and cannot
            // cost the level while the card is awaited.
            beatMonsters();
            return calloutName().starts_with("new_path");
        },
        10));
    // Faster still, for as long as the player holds the button.
    press(find("fast_forward_hold").worldRect().centre());
    // Confirms the speed before the card is timed, as the test would prove little at the normal
    // pace.
    ASSERT_EQ(Time::scale(), 5);

    const Object& chain = find("arrows_1");
    // Real time and not the game's, which runs five times as fast here. A player's reading does
    // not speed up with it.
    const double shown_at = Time::preciseReal();
    bool looked = false;
    // Goes on frame by frame until the card leaves. The arrows are checked in each frame, while
    // the layout is looked at once.
    while (calloutName().starts_with("new_path")) {
        step();
        beatMonsters();
        ASSERT_TRUE(chain.activeInHierarchy() && brightest(chain) > 0.5f)
            << "the arrows went out " << Time::preciseReal() - shown_at << " s after the card came";
        // Waits half a second before the one look, so the card has had time to come in and settle.
        if (looked || Time::preciseReal() - shown_at < 0.5) continue;
        looked = true;
        screenshot(fmt::format("new_path_{}", GetParam().name));
        const Rect card = callout()->card->worldRect();
        for (const Rect& arrow : drawnArrows(chain)) EXPECT_FALSE(card.overlaps(arrow)) << "the card hides an arrow";
        for (const auto& [name, island] : Monitor::Instance->islands) {
            if (island->invisible || island->isHidden()) continue;
            EXPECT_FALSE(card.overlaps(drawnIsland(*island))) << name;
        }
        EXPECT_THAT(clippedTexts(), testing::IsEmpty());
    }
    release();
    // Without this, a card that left within the first half second would skip every check of the
    // layout.
    EXPECT_TRUE(looked);
    EXPECT_GE(Time::preciseReal() - shown_at, 10) << "seconds to read it";
}

INSTANTIATE_TEST_SUITE_P(Screens, NewPathHint, testing::ValuesIn(three_displays),
                         [](const auto& test) { return test.param.name; });

/// Level 3's hint of the Airy Hero, whose button leaves the tray once the hero stands.
class AiryHeroHint : public Tutorial, public testing::WithParamInterface<Display> {
protected:
    AiryHeroHint() {
        options.width = GetParam().width;
        options.height = GetParam().height;
        options.language = Terms::languageFromCode(GetParam().language).value();
    }
};

// Built beside the card, the hero takes away what the card points at, and stands where the card may not stay. The
// nearest spot where the card hides nothing can be across the screen; it goes there whole, still to be read, and
// points at nothing.
TEST_P(AiryHeroHint, MakesWayForTheHeroBuiltBesideItAndPointsAtNothingOnceItsButtonIsGone) {
    startLevel(2);
    waitForCard("airy_hero");
    // Held across the build, to show that the same card stays on and is not replaced by another.
    const Ref<Callout> card = callout();
    const Vec2 middle = card->card->worldRect().centre();
    Island_Button* nearest = nullptr;
    for (const auto& [name, spot] : Monitor::Instance->islands) {
        if (spot->island_type != IslandType::Permanent || spot->my_toy || !canTap(spot->object())) continue;
        // Finds the free island closest to the card's middle, where a hero is likeliest to get in
        // the card's way. The first candidate is taken as it is, so the distance is never measured
        // from a null pointer.
        if (!nearest || distance(spot->position2D(), middle) < distance(nearest->position2D(), middle))
            nearest = spot.get();
    }
    ASSERT_TRUE(nearest);
    drag(find("drag_airy_tower_hero"), nearest->position2D());
    runFor(0.5f);
    ASSERT_TRUE(nearest->my_toy);
    // The premise of what follows: with the hero standing, his button has left the tray and the
    // card has lost its target.
    ASSERT_FALSE(card->shownTarget());
    screenshot(fmt::format("airy_hero_built_{}", GetParam().name));

    EXPECT_EQ(calloutName(), "airy_hero");
    // Measured again, because the card may have moved away from the hero since its middle was
    // taken.
    const Rect after = card->card->worldRect();
    EXPECT_TRUE(Camera::view().contains(after.min) && Camera::view().contains(after.max));
    for (const auto& [name, island] : Monitor::Instance->islands) {
        if (island->invisible || island->isHidden()) continue;
        EXPECT_FALSE(after.overlaps(drawnIsland(*island))) << name;
    }
    // With no target left, both pointers must be switched off, not just left where they were.
    EXPECT_FALSE(card->ring->activeSelf() || card->arrow->activeSelf()) << "a ring or an arrow on nothing";
}

INSTANTIATE_TEST_SUITE_P(Screens, AiryHeroHint, testing::ValuesIn(three_displays),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace ombrevale
