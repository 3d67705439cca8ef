#include "app/components/components.h"
#include "monsters/dog_tag.h"
#include "monsters/monsters_bucket.h"
#include "platform/scene/component_registry.h"

namespace ombrevale {

void registerMonsters(ComponentRegistry& registry) {
    registry.add<Monsters_Bucket>();
    registry.add<DogTag>();
}

}  // namespace ombrevale
