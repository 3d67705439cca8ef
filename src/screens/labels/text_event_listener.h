#pragma once

#include "platform/scene/component.h"

namespace ombrevale {

class Text;

enum class UpdateType : int { ScoreUpdate, DreamUpdate, WishUpdate };
BOOST_DESCRIBE_ENUM(UpdateType, ScoreUpdate, DreamUpdate, WishUpdate)

/// A text that follows the total score. With any other `event_type` it keeps what the scene gave it.
class Text_Event_Listener final : public Component {
public:
    UpdateType event_type = UpdateType::ScoreUpdate;
    Ref<Text> text;

private:
    void onCreate() override;
    void showScore();

    DESCRIBE_FIELDS(Text_Event_Listener, (), event_type, text)
};

}  // namespace ombrevale
