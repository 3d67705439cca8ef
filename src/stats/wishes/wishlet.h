#pragma once

#include <memory>

#include "platform/core/ref.h"
#include "stats/wishes/wish.h"

namespace ombrevale {

class MyLabel;

/// One entry of the inventory: a stack of potions and the slot that shows it, or the wish pool, which has no slot.
struct Wishlet {
    std::shared_ptr<Wish> my_wish;
    Ref<MyLabel> my_label;
};

}  // namespace ombrevale
