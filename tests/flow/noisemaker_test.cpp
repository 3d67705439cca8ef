/*
 * Builds a small Noisemaker from JSON, with named child objects as its audio sources, and tells
 * what is heard by listing the children whose source is playing. Effects go through Play, Stop and
 * setMute, music through playIntroMusic, PlayMusic and setMusicMute. Since crossfades need time,
 * the tests let the engine run between a request and the look at playing().
 */
#include "flow/noisemaker.h"

#include <gmock/gmock.h>

#include "platform/data/json.h"
#include "support/engine_test.h"

namespace ombrevale {
namespace {

using testing::ElementsAre;

class Sound : public EngineTest {
protected:
    Sound() {
        // The order of the sounds matters to the tests: broken comes before hum, so that stopping
        // has to get past it, and hit comes last, where sounds.back() finds it. The variants of
        // broken lack a source in one case and a filename in the other.
        startEngine();
        sound = Scene::build(Json::parse(R"({
            "Noisemaker": {
                "sounds": [
                    {"name": "broken", "useANAForAndriod": true, "audio_sources": [{}, {"audioSource": "./hit"}]},
                    {"name": "hum", "audio_sources": [{"audioSource": "./hum"}]},
                    {"name": "hit", "enforceNonRepeating": true, "audio_sources": [
                        {"audioSource": "./hit"}, {"audioSource": "./hit"}]}],
                "music": [{"level": -2, "timeName": "Dawn", "audio_source": "./menu"},
                          {"level": -1, "audio_source": "./day"},
                          {"level": 1, "timeName": "Dusk", "audio_source": "./dusk"}]},
            "children": {
                "hit": {"AudioSource": {"clip": "Effects/wave_start"}},
                "hum": {"AudioSource": {"clip": "Effects/laser", "loop": true}},
                "menu": {"AudioSource": {"clip": "Music/menu", "loop": true}},
                "day": {"AudioSource": {"clip": "Music/forest_day", "loop": true, "volume": 0.6}},
                "dusk": {"AudioSource": {"clip": "Music/forest_night", "loop": true}}}})",
                                         "test"))
                    ->get<Noisemaker>();
    }

    std::vector<std::string> playing() const {
        std::vector<std::string> names;
        for (const Ref<AudioSource>& source : Scene::findAll<AudioSource>()) {
            if (source->isPlaying()) names.push_back(source->object().name);
        }
        return names;
    }

    // The false asks for a crossfade instead of an immediate change.
    void ask(TimeName time, int level) { sound->PlayMusic(EnvType::Forest, time, level, false); }

    Ref<Noisemaker> sound;
};

// Stop ends the loop hum but lets the one-shot hit play out.
TEST_F(Sound, ABrokenVariantDoesNotKeepLaterLoopsFromBeingStopped) {
    EXPECT_TRUE(logged("audiosource is NULL") && logged("missing a filename"));
    sound->Play("hum");
    sound->Play("hit");
    sound->Stop();
    EXPECT_THAT(playing(), ElementsAre("hit"));
}

TEST_F(Sound, EffectsEndWhenTimedOrMutedAndVariantsDoNotRepeat) {
    sound->Play("hum", 1);
    runFor(0.9f);
    EXPECT_THAT(playing(), ElementsAre("hum"));
    runFor(0.2f);
    sound->setMute(true);
    sound->Play("hit");
    EXPECT_THAT(playing(), ElementsAre());

    sound->setMute(false);
    std::string variants;
    for (int i = 0; i < 100; ++i) {
        sound->Play("hit");
        variants += std::to_string(sound->sounds.back().previousSound);
    }
    // The digits are the variants chosen over 100 plays. Variant 0 must at some point come twice
    // and then give way to 1, and 1 must never follow itself.
    EXPECT_THAT(variants, testing::AllOf(testing::HasSubstr("001"), testing::Not(testing::HasSubstr("11"))));
}

TEST_F(Sound, MusicCrossFadesAndFallsBackOnTheTrackForAnyLevel) {
    sound->playIntroMusic();
    runFor(2);
    ask(TimeName::Dusk, 5);
    runFor(0.5f);
    EXPECT_THAT(playing(), ElementsAre("menu"));
    runFor(2);
    EXPECT_THAT(playing(), ElementsAre("day"));
    EXPECT_FLOAT_EQ(find("day").get<AudioSource>()->getVolume(), 0.6f);
}

TEST_F(Sound, ANewRequestOrMutingCancelsAPendingChange) {
    // Interrupts half a second into a change from the menu music to day, then waits long enough
    // for a forgotten change to come through.
    const auto interruptChange = [this](const std::function<void()>& interruption) {
        sound->playIntroMusic();
        runFor(3);
        ask(TimeName::Day, 1);
        runFor(0.5f);
        interruption();
        runFor(3);
        return playing();
    };
    EXPECT_THAT(interruptChange([&] { ask(TimeName::Dusk, 1); }), ElementsAre("dusk"));
    EXPECT_THAT(interruptChange([&] { sound->playIntroMusic(); }), ElementsAre("menu"));
    EXPECT_THAT(interruptChange([&] { sound->setMusicMute(true); }), ElementsAre());
    // The change to day was dropped by the muting, so the menu music is still the current track
    // and returns.
    sound->setMusicMute(false);
    EXPECT_THAT(playing(), ElementsAre("menu"));
}

}  // namespace

}  // namespace ombrevale
