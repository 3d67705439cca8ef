/*
 * Fills the card from the name of an enemy kind. setType folds the card through Init, turns the
 * name into enemy_type and looks up the texts, pictures and defences in EnemyStore by it.
 * showPicture and showDefenses read that field, so it must be set before they run.
 */
#include "screens/enemy_info/enemy_description_label.h"

#include "content/catalogues/enemy_store.h"
#include "controls/widget_parts.h"
#include "flow/util/get.h"
#include "platform/data/terms.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/image.h"

namespace ombrevale {

namespace {

struct PictureFrame {
    Vec2 size;
    float y;
};

PictureFrame frameOf(EnemyType kind) {
    switch (kind) {
        case EnemyType::Tank:
        case EnemyType::TinyTank:
        case EnemyType::SturdyTank:
        case EnemyType::ImpossibleTank: return {{1, 1}, -0.2204f};
        case EnemyType::Soldier:
        case EnemyType::SuperSoldier:
        case EnemyType::MechSoldier: return {{0.6f, 1.2f}, -0.2329f};
        default: return {{1, 1}, -0.2329f};
    }
}

// A term from the catalogue wins; without one, the effect's enum name serves as the caption.
std::string defenseCaption(EffectType effect) {
    const std::string term = enumName(effect) + " - Defense";
    return (Terms::has(term) ? Terms::get(term) : enumName(effect)) + ":      ";
}

}  // namespace

void EnemyDescriptionLabel::Init() {
    if (enemy_description_canvas) enemy_description_canvas->alpha = 0;
    if (button_canvas) button_canvas->alpha = 1;
    if (parent_canvas) {
        parent_canvas->alpha = 1;
        parent_canvas->blocks_pointer = true;
    }
}

void EnemyDescriptionLabel::setType(const std::string& type) {
    Init();
    // A name that matches no enumerator becomes Null, and the lookups below run with that, while
    // the name is still shown as given.
    enemy_type = enumFromName<EnemyType>(type).value_or(EnemyType::Null);
    writeText(enemy_name, type);
    writeText(enemy_description, EnemyStore::getEnemyDescription(enemy_type));
    const std::string caption = Terms::get("Enemy Health") + ":            ";
    const std::string health = std::to_string(EnemyStore::getHealth(enemy_type));
    // The number joins the caption only when it has no widget of its own, so it is not shown
    // twice.
    writeText(health_text, health_value ? caption : caption + health);
    writeText(health_value, health);
    if (info_button) info_button->sprite = EnemyStore::getInfoButtonSprite(enemy_type);
    if (enemy_image) showPicture();
    showDefenses();
}

void EnemyDescriptionLabel::showPicture() {
    const PictureFrame frame = frameOf(enemy_type);
    Object& picture = enemy_image->object();
    enemy_image->sprite = EnemyStore::getEnemySprite(enemy_type);
    picture.setSize(frame.size);
    // Only y comes from the frame; x stays where it was.
    picture.setLocalPosition(Vec2{picture.localPosition().x, frame.y});
}

void EnemyDescriptionLabel::showDefenses() {
    const auto& defenses = EnemyStore::getDefenses(enemy_type);
    for (MyImageLabel& bar : labels) {
        // The bars decide what is shown: a defence whose type has no bar does not appear.
        bar.setLabel(defenseCaption(bar.type), EnemyStore::getDefenseAmount(Get::GetDefense(defenses, bar.type)));
    }
}

void EnemyDescriptionGroup::onStart() {
    button->alpha = 1;
    label->alpha = 0;
}

}  // namespace ombrevale
