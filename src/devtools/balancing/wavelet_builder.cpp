/*
 * Lets a developer pick one monster kind, a count and a path, and shows the result as a short
 * summary. Toggles and input fields change the members through the setters, and each change ends
 * in refresh, which rewrites the summary and the mark on the chosen toggle. A toggle's text is the
 * enum name of its kind and serves as the key by which the kind is found again.
 */
#include "devtools/balancing/wavelet_builder.h"

#include <fmt/format.h>

#include <algorithm>

#include "content/catalogues/enemy_store.h"
#include "controls/buttons/my_toggle.h"
#include "monsters/pathfinding/waypoint_multi_pathfinder.h"
#include "platform/scene/scene.h"
#include "platform/widgets/image.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/text.h"

namespace ombrevale {
namespace {

EnemyType kindNamed(const std::string& name) {
    return enumFromName<EnemyType>(name).value_or(EnemyType::Null);
}

}  // namespace

void WaveletBuilder::makeToggles() {
    for (const EnemyType kind : enumValues<EnemyType>()) {
        const Ref<Object> made =
            kind != EnemyType::Null ? Scene::instantiate("Developer/monster_toggle", toggle_strip) : nullptr;
        // Skips Null, and any kind for which no toggle object was made.
        if (!made) continue;
        const Ref<MyToggle> toggle = made->get<MyToggle>();
        made->name = toggle->text = enumName(kind);
        made->find("icon")->get<Image>()->sprite = EnemyStore::getInfoButtonSprite(kind);
        toggle->toggleAction.subscribe(this, &WaveletBuilder::toggleEnemyType);
        enemyToggles.push_back(toggle);
    }
}

void WaveletBuilder::Init(const std::vector<EnemyType>& enabled_enemies) {
    // The toggles are made once; later calls only show, hide and arrange them.
    if (enemyToggles.empty()) makeToggles();
    const Vec2 room = toggle_strip->size();
    // Squares that fit both ways: a strip 400 wide and 60 high with ten kinds gives a side of 40,
    // and positions 20, 60, 100 and so on. The lower bound of 1 avoids dividing by zero when no
    // kind is enabled.
    const float side = std::min(room.y, room.x / std::max(1.0f, static_cast<float>(enabled_enemies.size())));
    float left = 0;
    for (const MyToggle* toggle : enemyToggles) {
        Object& face = toggle->object();
        face.setActive(enemyEnabled(enabled_enemies, toggle->text));
        face.setSize({side, side});
        face.setLocalPosition(Vec2{left + side / 2, 0});
        // Hidden toggles take no room, so the visible ones stay side by side.
        if (face.activeSelf()) left += side;
    }
}

bool WaveletBuilder::enemyEnabled(const std::vector<EnemyType>& list, const std::string& name) {
    return std::ranges::count(list, kindNamed(name)) > 0;
}

// The new value is ignored: switching a toggle off selects its kind as well.
void WaveletBuilder::toggleEnemyType(int /*number*/, const std::string& text, bool /*currentValue*/) {
    currentEnemyType = kindNamed(text);
    refresh();
}

// Count and path are kept, so picking a kind may make the row valid again at once.
void WaveletBuilder::clear() {
    // First, since a toggle that goes off chooses its kind too.
    for (MyToggle* toggle : enemyToggles) toggle->clear();
    currentEnemyType = EnemyType::Null;
    refresh();
}

void WaveletBuilder::setCount(const std::string& text) {
    count = parseInt(text).value_or(count);
    refresh();
}

void WaveletBuilder::setPath(const std::string& text) {
    path = parseInt(text).value_or(path);
    refresh();
}

// Goes through the input field, so that the shown text and the stored path agree.
void WaveletBuilder::ForcePath(int index) {
    pathInputField->setText(std::to_string(index));
    setPath(pathInputField->getText());
}

// Without a pathfinder there are 0 paths, which makes each row invalid.
int WaveletBuilder::pathCount() {
    const Ref<WaypointMultiPathfinder> pathfinder = WaypointMultiPathfinder::Instance;
    return pathfinder ? static_cast<int>(pathfinder->paths.size()) : 0;
}

bool WaveletBuilder::Valid() const {
    return currentEnemyType != EnemyType::Null && count > 0 && path >= 0 && path < pathCount();
}

std::string WaveletBuilder::toString() const {
    return Valid() ? fmt::format("{}\nC: {}\nP: {}\n", enumName(currentEnemyType), count, path) : "";
}

void WaveletBuilder::refresh() {
    summary->text = toString();
    for (const MyToggle* toggle : enemyToggles) {
        toggle->object().find("chosen")->setActive(kindNamed(toggle->text) == currentEnemyType);
    }
}

}  // namespace ombrevale
