#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/core/ref.h"

namespace ombrevale {

class Object;

/// A page of a nested menu: its name, its background and the pages below it.
struct State {
    std::map<std::string, std::shared_ptr<State>> subMenu;
    std::string name;
    Ref<Object> background;

    void Init(const std::string& page_name, Object* page_background);
};

}  // namespace ombrevale
