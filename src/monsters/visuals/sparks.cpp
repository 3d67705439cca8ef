/*
 * Places a pooled effect before activating it, and does nothing when the pool yields none.
 */
#include "monsters/visuals/sparks.h"

#include "flow/zoo.h"

namespace ombrevale {

void showSparks(std::string_view key, Vec2 place) {
    const Ref<Object> sparks = Zoo::Instance->getObject(key, false);
    if (!sparks) return;
    sparks->setPosition(Vec3{place, sparks_depth});
    sparks->setActive(true);
}

}  // namespace ombrevale
