/*
 * Plays effects and music under two separate mute switches. An effect is found by name, one of its
 * variants is drawn, and it sounds through either its audio source or the sound pool, as decided
 * once in prepare. Music changes run as a routine that fades the old track out before the new one
 * fades in; `music_change_` holds that routine and `wanted_music_` the track it leads to. Waits
 * are in real seconds, so fades and delayed stops go on while the game is paused.
 */
#include "flow/noisemaker.h"

#include "flow/central.h"
#include "flow/peripheral.h"
#include "flow/sun.h"

namespace ombrevale {
namespace {

constexpr int fade_steps = 10;
constexpr float first_hoot_delay = 10;
constexpr float second_hoot_delay = 15;

const char* buildSound(ToyType toy_type, RuneType rune_type) {
    if (toy_type == ToyType::Temporary) return "make_sensible_ghost";
    if (toy_type == ToyType::Normal) return rune_type == RuneType::Modulator ? "make_modulator" : "make_sensible_city";
    if (toy_type != ToyType::Hero) return "make_tower";
    switch (rune_type) {
        case RuneType::Sensible: return "make_sensible_hero";
        case RuneType::Airy: return "make_airy_hero";
        case RuneType::Vexing: return "make_vexing_hero";
        default: return "make_tower";
    }
}

}  // namespace

void Noisemaker::onCreate() {
    if (!claimInstance()) return;
    for (GameMusic& track : music) {
        // Fades overwrite the volume of the source, so the intended one is kept in the track as
        // the level to fade back up to.
        if (track.audio_source) track.volume = track.audio_source->getVolume();
    }
    for (GameSound& sound : sounds) {
        if (!sound.disabled && !sound.audio_sources.empty()) prepare(sound);
    }
}

void Noisemaker::prepare(GameSound& sound) {
    const auto first = std::ranges::find_if(sound.audio_sources, [](const auto& it) { return it.audioSource.get(); });
    // The first variant that has a source decides for the whole sound whether Stop() without a
    // name ends it.
    sound.isContinuous = first != sound.audio_sources.end() && first->audioSource->loop;
    sound.android = sound.useANAForAndriod;
    if (!sound.android) return;
    for (MyAudioSource& variant : sound.audio_sources) {
        if (!variant.audioSource) {
            Log::error(object().name + " audiosource is NULL!\n");
        } else if (variant.filename.empty()) {
            Log::error(object().name + " audiosource is missing a filename and is set as useANAForAndroid!\n");
        } else {
            // An id of 0 counts as not loaded in play and stop, which then log an error instead of
            // using the pool.
            variant.androidFileID = pool_.load(variant.filename);
        }
    }
}

void Noisemaker::Play(const std::string& name) {
    if (mute) return;
    for (GameSound& sound : sounds) {
        // Sounds without variants are passed over, so pickVariant can rely on at least one.
        if (sound.name == name && !sound.audio_sources.empty()) return play(sound);
    }
    Log::error("Could not find sound " + name + "\n");
}

void Noisemaker::Play(const std::string& name, float seconds) {
    Play(name);
    startRoutine(stopLater(name, seconds));
}

// The name is taken by value because the routine outlives the call that started it; a reference
// could dangle after the wait.
Routine Noisemaker::stopLater(std::string name, float seconds) {
    co_await WaitForRealSeconds{seconds};
    Stop(name);
}

int Noisemaker::pickVariant(const GameSound& sound) {
    // Bounded, so that no choice of chances can hang the game.
    constexpr int max_draws = 100;
    const int count = static_cast<int>(sound.audio_sources.size());
    for (int draw = 0; draw < max_draws; ++draw) {
        const int index = random_.integer(0, count);
        if (sound.enforceNonRepeating && sound.previousSound > 0 && index == sound.previousSound) continue;
        const float chance = sound.audio_sources[index].percentUse;
        // A chance of 0 means that none was set, and the variant is taken at once. Otherwise the
        // draw may be refused and repeated: of two variants with 0.25 and 1, the first is heard
        // about once in five times.
        if (chance == 0 || random_.real(0, 1) <= chance) return index;
    }
    return 0;
}

void Noisemaker::play(GameSound& sound) {
    sound.previousSound = pickVariant(sound);
    MyAudioSource& variant = sound.audio_sources[sound.previousSound];
    if (!sound.android) {
        if (variant.audioSource) variant.audioSource->play();
    } else if (variant.androidFileID == 0) {
        Log::error("Cannot play file " + variant.filename + ", not initialized yet!\n");
    } else {
        // The volume setting runs to 10, hence the 0.1: a setting of 5 and a source at 0.8 play at
        // 0.4.
        const float volume = static_cast<float>(global_volume) * 0.1f * variant.audioSource->getVolume();
        variant.androidStreamID = pool_.play(variant.androidFileID, volume);
    }
}

void Noisemaker::stop(GameSound& sound) {
    // All variants are stopped, not just the last one drawn, since an earlier one may still be
    // sounding.
    for (const MyAudioSource& variant : sound.audio_sources) {
        if (!sound.android) {
            if (variant.audioSource) variant.audioSource->stop();
        } else if (variant.androidFileID == 0) {
            Log::error("Cannot stop file " + variant.filename + ", not initialized yet!\n");
        } else {
            SoundPool::stop(variant.androidStreamID);
        }
    }
}

void Noisemaker::Stop() {
    for (GameSound& sound : sounds) {
        if (sound.isContinuous) stop(sound);
    }
}

void Noisemaker::Stop(const std::string& name) {
    for (GameSound& sound : sounds) {
        if (sound.name == name) stop(sound);
    }
}

void Noisemaker::Click(ClickType type) {
    switch (type) {
        case ClickType::Success: return Play("success_click");
        case ClickType::Error: return Play("error_click");
        case ClickType::Action: return Play("action_click");
        case ClickType::Cancel: return Play("cancel_click");
        default: return;
    }
}

void Noisemaker::PlayToyBuildSound(ToyType toy_type, RuneType rune_type) {
    Play(buildSound(toy_type, rune_type));
}

void Noisemaker::setMute(bool set) {
    mute = set;
    // Only looping effects are cut; short ones run out, and music has its own switch.
    if (mute) Stop();
}

void Noisemaker::setMusicMute(bool set) {
    // The flag has to change first, because PlayMusic returns at once while it is set.
    music_mute = set;
    if (music_mute) {
        StopMusic();
    } else if (Central::Instance && Central::Instance->state == GameState::InGame) {
        PlayMusic(Peripheral::Instance->env_type, Sun::Instance->GetCurrentTime(), Central::Instance->current_lvl,
                  false);
    } else {
        playIntroMusic();
    }
}

void Noisemaker::playIntroMusic() {
    PlayMusic(EnvType::DarkDesert, TimeName::Dawn, GameMusic::menu, false);
}

void Noisemaker::PlayMusic(EnvType /*env_type*/, TimeName time_name, int level, bool instantly) {
    if (music_mute) return;
    // Comes before the comparison of tracks, so the owls are heard at night even if the music
    // stays the same.
    if (time_name == TimeName::Night) startRoutine(playNightSounds());

    // Compared with the track last asked for, since the one that is heard may be on its way out.
    const GameMusic* wanted = GetMusic(time_name, level);
    if (wanted && wanted->audio_source == wanted_music_) return;
    const GameMusic* playing = playingMusic();
    if (instantly) {
        StopMusic();
        if (wanted) {
            wanted->audio_source->setVolume(wanted->volume);
            wanted->audio_source->play();
        }
    } else {
        // The running change is stopped before a new one starts, or two routines would set volumes
        // against each other. The new one fades out whichever track is playing now.
        stopTask(music_change_);
        music_change_ = startRoutine(changeMusic(playing, wanted));
    }
    // Set last, because StopMusic clears it on the instant path.
    wanted_music_ = wanted ? wanted->audio_source : nullptr;
}

void Noisemaker::StopMusic() {
    stopTask(music_change_);
    wanted_music_ = nullptr;
    for (const GameMusic& track : music) {
        if (track.audio_source) track.audio_source->stop();
    }
}

const GameMusic* Noisemaker::GetMusic(TimeName time_name, int level) const {
    const GameMusic* fallback = nullptr;
    for (const GameMusic& track : music) {
        if (!track.audio_source) continue;
        // An exact match wins wherever it stands in the list; the first track for any level serves
        // only when there is none.
        if (track.level == level && track.timeName == time_name) return &track;
        if (track.level == GameMusic::any_level && !fallback) fallback = &track;
    }
    return fallback;
}

const GameMusic* Noisemaker::playingMusic() const {
    const auto playing = std::ranges::find_if(
        music, [](const GameMusic& track) { return track.audio_source && track.audio_source->isPlaying(); });
    return playing == music.end() ? nullptr : &*playing;
}

// Both pointers lead into `music` and are read after waits, so that vector must not change during
// a fade.
Routine Noisemaker::changeMusic(const GameMusic* from, const GameMusic* to) {
    if (from) co_await TransitionMusic(from, false);
    if (to) co_await TransitionMusic(to, true);
}

Routine Noisemaker::TransitionMusic(const GameMusic* track, bool turn_on) {
    const Ref<AudioSource> source = track->audio_source;
    if (turn_on) {
        source->setVolume(0);
        source->play();
    }
    // Starting from the volume at this moment lets a fade that was cut short go on without a jump.
    // From 0.8 down to 0, the fifth of ten steps is at 0.4.
    const float start = source->getVolume();
    for (int step = 1; step <= fade_steps; ++step) {
        co_await WaitForRealSeconds{musicTransitionTime / fade_steps};
        source->setVolume(lerp(start, turn_on ? track->volume : 0, static_cast<float>(step) / fade_steps));
    }
    if (!turn_on) source->stop();
}

Routine Noisemaker::playNightSounds() {
    co_await WaitForRealSeconds{first_hoot_delay};
    Play("owl_hoot3");
    // Counted from the first hoot, so the second comes 25 seconds after the start. Play tests the
    // mute at each one.
    co_await WaitForRealSeconds{second_hoot_delay};
    Play("owl_hoot2");
}

}  // namespace ombrevale
