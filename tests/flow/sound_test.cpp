/*
 * Checks the game's own sound manager on two levels. SoundTest asks the scene's audio sources
 * which clips are playing, while MixerTest has SDL write the mixed output to a file and compares
 * the samples themselves. Both begin with start(), which brings up the engine and the manager
 * before anything is played or recorded.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "flow/noisemaker.h"
#include "support/engine_test.h"

namespace ombrevale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The game's own sound manager, alone in the scene.
class SoundTest : public EngineTest {
protected:
    // Takes the name of a template, so a test can write its own under templates and start that
    // instead. The step comes before Instance is used.
    Noisemaker& start(const std::string& from = "Managers/Noisemaker") {
        startEngine();
        Scene::instantiate(from);
        step();
        return *Noisemaker::Instance;
    }

    // Keeps the clips under one folder and cuts the folder off, so that "Music/forest_day" is
    // listed as "forest_day" and effects do not mix with music.
    static std::vector<std::string> playing(std::string_view folder) {
        std::vector<std::string> clips;
        for (const Ref<AudioSource>& source : Scene::findAll<AudioSource>()) {
            if (source->isPlaying() && source->clip.starts_with(folder))
                clips.push_back(source->clip.substr(folder.size()));
        }
        return clips;
    }
};

// The land follows from the level and not from the environment passed: levels 0 to 3 give forest
// music, 4 to 9 desert. Four times of day share two pieces, and the last argument, true, changes
// the music at once, so no time has to pass before the check.
TEST_F(SoundTest, EveryLevelHasItsLandsMusicAtEveryTimeOfDay) {
    constexpr int levels = 10;
    constexpr int first_desert_level = 4;
    Noisemaker& sound = start();
    for (int level = 0; level < levels; ++level) {
        for (const auto& [time, piece] : {std::pair{TimeName::Dawn, "day"},
                                          {TimeName::Dusk, "night"},
                                          {TimeName::Day, "day"},
                                          {TimeName::Night, "night"}}) {
            sound.PlayMusic(EnvType::Default, time, level, true);
            EXPECT_THAT(playing("Music/"),
                        ElementsAre(std::string(level < first_desert_level ? "forest_" : "desert_") + piece))
                << level;
        }
    }
}

// At half a second the night track is still to come. The three seconds after muting would let it
// start if it were only postponed.
TEST_F(SoundTest, MutingDuringACrossFadeCancelsTheComingTrack) {
    Noisemaker& sound = start();
    sound.PlayMusic(EnvType::Forest, TimeName::Day, 0, true);
    sound.PlayMusic(EnvType::Forest, TimeName::Night, 0, false);
    runFor(0.5f);
    sound.setMusicMute(true);
    runFor(3);
    EXPECT_THAT(playing("Music/"), IsEmpty());
}

TEST_F(SoundTest, TheLastRequestDuringACrossFadeWinsAtFullVolume) {
    Noisemaker& sound = start();
    // The two delays interrupt the crossfade at different points, and the two targets cover a
    // return to the track being left and a move to a third one. The volume must be back at 1, as
    // an interrupted fade could leave the winner too quiet.
    for (const float delay : {0.5f, 1.5f}) {
        for (const auto& [level, piece] : {std::pair{0, "forest_day"}, {4, "desert_day"}}) {
            // Clears what the previous round left playing.
            sound.StopMusic();
            sound.PlayMusic(EnvType::Forest, TimeName::Day, 0, true);
            sound.PlayMusic(EnvType::Forest, TimeName::Night, 0, false);
            runFor(delay);
            sound.PlayMusic(EnvType::Forest, TimeName::Day, level, false);
            runFor(4);
            EXPECT_THAT(playing("Music/"), ElementsAre(piece)) << delay;
            EXPECT_NEAR(find(piece).get<AudioSource>()->getVolume(), 1, 0.001) << delay;
        }
    }
}

TEST_F(SoundTest, ABrokenVariantDoesNotKeepLaterLoopsFromStopping) {
    // The path "." means the object's own AudioSource. One variant of broken has a filename but no
    // source, the other a source but no filename, which gives one message each. The sound stands
    // before laser, so Stop meets it first.
    writeAsset("templates/broken_sounds.json", R"({
        "AudioSource": {"clip": "Effects/laser", "loop": true},
        "Noisemaker": {"sounds": [
            {"name": "broken", "useANAForAndriod": true, "audio_sources": [{"filename": "Effects/transform"}, {"audioSource": "."}]},
            {"name": "laser", "audio_sources": [{"audioSource": "."}]}]}})");
    Noisemaker& sound = start("broken_sounds");
    EXPECT_TRUE(logged("audiosource is NULL!"));
    EXPECT_TRUE(logged("audiosource is missing a filename"));

    sound.Play("laser");
    EXPECT_THAT(playing("Effects/"), ElementsAre("laser"));
    sound.Stop();
    EXPECT_THAT(playing("Effects/"), IsEmpty());
}

/// Listens to the real mixer, whose output SDL's disk driver writes to a file.
class MixerTest : public SoundTest {
protected:
    // 44100 frames of two channels with two bytes each make 176400 bytes.
    static constexpr std::size_t bytes_per_second = 44100 * 2 * sizeof(std::int16_t);

    // SDL reads these variables when the audio device is opened, so they must be set before a test
    // calls start(). The folder is made here because the recording is written into it.
    MixerTest() {
        std::filesystem::create_directories(options.data_folder);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", tape_.c_str(), 1);
        options.sound = true;
    }

    // The environment belongs to the whole process, so later tests would inherit the disk driver.
    ~MixerTest() override {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    /// The samples that come out from the start of `act` until `seconds` after it.
    std::string record(float seconds, const std::function<void()>& act) {
        // Sound mixed before the call may still be on its way to the file. Waiting for another
        // 17640 bytes lets it pass before the starting point is taken.
        constexpr float buffered_seconds = 0.1f;
        waitFor(buffered_seconds);
        const std::size_t from = recorded();
        act();
        waitFor(seconds);
        std::ifstream file(tape_, std::ios::binary);
        file.seekg(static_cast<std::streamoff>(from));
        return {std::istreambuf_iterator<char>(file), {}};
    }

    // Silence means zero bytes throughout, so even a very faint sound counts as heard, and an
    // empty recording as silent.
    static bool isSilent(const std::string& samples) { return samples.find_first_not_of('\0') == std::string::npos; }

private:
    // Throws if there is no file yet, so the device must be open before anything is recorded.
    std::size_t recorded() const { return std::filesystem::file_size(tape_); }

    // Measures time by the growth of the file and not by engine steps: 0.3 seconds are over when
    // 52920 more bytes have been written.
    void waitFor(float seconds) const {
        const std::size_t goal = recorded() + static_cast<std::size_t>(seconds * bytes_per_second);
        while (recorded() < goal) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    std::string tape_ = options.data_folder + "/mixer.raw";
};

TEST_F(MixerTest, EffectsSoundUnlessMuted) {
    for (const std::string effect : {"success_click", "arrow_fired"}) {  // With and without the sound pool.
        Noisemaker& sound = start();
        // The same effect is tried muted and then unmuted, so the silence cannot come from a
        // recording that never works.
        sound.setMute(true);
        EXPECT_TRUE(isSilent(record(0.3f, [&] { sound.Play(effect); }))) << effect;
        sound.setMute(false);
        EXPECT_FALSE(isSilent(record(0.3f, [&] { sound.Play(effect); }))) << effect;
    }
}

TEST_F(MixerTest, MusicFollowsTheTimeOfDayUntilMuted) {
    Noisemaker& sound = start();
    const std::string night = record(1.5f, [&] { sound.PlayMusic(EnvType::Forest, TimeName::Night, 0, true); });
    ASSERT_FALSE(isSilent(night));
    // A tenth of a second of samples, taken one second after the first audible byte, serves as a
    // fingerprint of the night track.
    const std::string night_phrase =
        night.substr(night.find_first_not_of('\0') + bytes_per_second, bytes_per_second / 10);

    sound.StopMusic();
    const std::string day = record(1.5f, [&] { sound.PlayMusic(EnvType::Forest, TimeName::Day, 0, true); });
    EXPECT_FALSE(isSilent(day));
    EXPECT_EQ(day.find(night_phrase), std::string::npos);

    const std::string nightfall = record(1.5f, [&] {
        sound.PlayMusic(EnvType::Forest, TimeName::Night, 0, false);
        runFor(3);
    });
    // The bytes match only if nothing else is mixed in and the volume is the same, so a remnant of
    // the day track would make this fail.
    EXPECT_NE(nightfall.find(night_phrase), std::string::npos) << "The night's music should be all there is to hear.";

    sound.setMusicMute(true);
    EXPECT_TRUE(isSilent(record(0.3f, [] {})));
}

}  // namespace
}  // namespace ombrevale
