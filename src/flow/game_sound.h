#pragma once

#include <string>
#include <vector>

#include "flow/time_name.h"
#include "platform/audio/audio.h"

namespace ombrevale {

/// One variant of a sound effect.
struct MyAudioSource {
    Ref<AudioSource> audioSource;  ///< Plays it, or gives its volume when the sound pool does.
    std::string filename;          ///< The sound that the pool loads.
    float percentUse = 1;          ///< The chance that it is taken when drawn; 0 also means always.

    int androidFileID = 0;    ///< Its number in the pool, once loaded.
    int androidStreamID = 0;  ///< The pool's stream that last played it.

    DESCRIBE_FIELDS(MyAudioSource, (), audioSource, filename, percentUse)
};

/// A named sound effect, with the variants that it picks from.
struct GameSound {
    std::string name;
    std::vector<MyAudioSource> audio_sources;
    bool useANAForAndriod = false;  ///< Plays through the sound pool, where it may overlap itself.
    bool disabled = false;          ///< Left out of the preparation.
    bool enforceNonRepeating = false;

    bool isContinuous = false;
    bool android = false;  ///< Prepared for the sound pool.
    int previousSound = -1;

    DESCRIBE_FIELDS(GameSound, (), name, audio_sources, useANAForAndriod, disabled, enforceNonRepeating)
};

/// The music of one level at one time of day. Several entries may share a source.
struct GameMusic {
    static constexpr int any_level = -1;
    static constexpr int menu = -2;

    int level = any_level;
    TimeName timeName = TimeName::Day;
    Ref<AudioSource> audio_source;

    float volume = 1;  ///< The source's full volume.

    DESCRIBE_FIELDS(GameMusic, (), level, timeName, audio_source)
};

}  // namespace ombrevale
