/*
 * Chooses between two sprites at each enabling; `image` must be set.
 */
#include "controls/visuals/image_aids.h"

#include "flow/util/get.h"

namespace ombrevale {

void ImageSpriteLoader::onEnable() {
    image->sprite = Get::iPhone() ? iOSSprite : androidSprite;
}

}  // namespace ombrevale
