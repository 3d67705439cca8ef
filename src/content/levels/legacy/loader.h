#pragma once

#include <functional>
#include <memory>
#include <string>

#include "content/levels/legacy/line_reader.h"

namespace ombrevale {

class enemyStats;
struct unitStats;

/// Reads the old, line-based format: sections that begin with ":", with one object on each line.
///
/// A level in this format loads nothing; its section readers work when called. Each gives back the line that ended its
/// section. A number that a line leaves out is 0.
class Loader final : public LineReader, public Single<Loader> {
public:
    void oldLoadLevel() {}

    /// Skips the first line, and reads every section up to a lone ":".
    void LoadInitFile();
    std::string LoadAllActors();
    std::string LoadAllEnemies();
    /// With `init`, the level's own start values are passed over.
    std::string oldLoadStats(bool init);
    std::string oldLoadWishes();
    static std::string oldLoadWaves();
    /// Towers with their level caps for "Toys", and otherwise monsters.
    std::string oldLoadActors(const std::string& what);

    static std::shared_ptr<unitStats> LoadActor(const std::string& line);
    /// Null for a name that is no monster kind.
    static std::shared_ptr<enemyStats> LoadEnemy(const std::string& line);

private:
    void onCreate() override { Instance = this; }
    std::string readSection(const std::function<void(const std::string&)>& read_line);
};

}  // namespace ombrevale
