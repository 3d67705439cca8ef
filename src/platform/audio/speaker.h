#pragma once

#include <memory>
#include <string>

namespace ombrevale {

struct EngineOptions;

/// Where sound comes out. This one is silent; `open` gives a real one when the machine has it.
class Speaker {
public:
    static std::unique_ptr<Speaker> open(const EngineOptions& options);

    virtual ~Speaker() = default;

    /// `voice` is the caller's name for this playing of the file. Old names are ignored.
    virtual void play(int /*voice*/, const std::string& /*file*/, float /*volume*/, bool /*loop*/) {}
    virtual void setVolume(int /*voice*/, float /*volume*/) {}
    virtual void stop(int /*voice*/) {}
    virtual void setMasterVolume(float /*volume*/) {}
};

}  // namespace ombrevale
