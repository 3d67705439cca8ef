#pragma once

#include <string>

#include "platform/data/json.h"
#include "support/engine_test.h"

namespace ombrevale {

/// A test of a few interface objects on their own, without the game around them.
class WidgetTest : public EngineTest {
protected:
    void SetUp() override { startEngine(); }

    /// Builds an object written as in a scene file, lets it start, and answers its component.
    template <class T>
    T& build(const std::string& scene_data) {
        const Ref<Object> object = Scene::build(Json::parse(scene_data, "test"));
        step();
        return *object->getInChildren<T>();
    }
};

}  // namespace ombrevale
