#pragma once

#include <string>

#include "platform/scene/component.h"

namespace ombrevale {

/// Builds a level's map below its object: the land, the paths, the islands and the managers that look after them.
///
/// The parts that all maps share are the template "Levels/map"; the rest comes from the map's Tiled file.
class LevelMap final : public Component {
public:
    std::string map;  ///< The name of a file of `assets/maps/`.

private:
    void onCreate() override;

    DESCRIBE_FIELDS(LevelMap, (), map)
};

}  // namespace ombrevale
