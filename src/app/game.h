#pragma once

#include <string>

namespace ombrevale {

class Engine;

/// Loads the first scene and runs it until the title screen is up. Answers false when that scene is missing or broken.
bool startGame(Engine& engine);

/// A folder that is made empty, and is removed with all in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace ombrevale
