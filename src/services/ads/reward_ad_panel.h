#pragma once

#include <string>
#include <vector>

#include "flow/game_state.h"
#include "platform/scene/component.h"

namespace ombrevale {

class Text;

/// A text in which every "*" stands for a value.
struct TemplateText {
    Ref<Text> text;

    void setText(const std::string& input);

    DESCRIBE_FIELDS(TemplateText, (), text)

private:
    std::string pattern_;
};

/// An offer of a small gift for watching a video: a button, and the panel that it opens.
class RewardAdPanel : public Component {
public:
    std::vector<TemplateText> text;
    Ref<Object> panel;
    Ref<Object> button;

    virtual void giveReward() = 0;
    virtual void Init() = 0;
    virtual void onGameStateChange(GameState state) = 0;

    void setText();
    void showAd();
    void closePanel();

protected:
    void togglePanel();
    /// The game is paused for exactly as long as the panel is open.
    void showPanel(bool open);

    int amount = 0;

private:
    void track(const char* what) const;

    DESCRIBE_FIELDS(RewardAdPanel, (), text, panel, button)
};

/// Score points, offered on the level list.
class BetweenLevelsPointsRewardAd final : public RewardAdPanel {
public:
    GameState myGameState = GameState::LevelList;

    void giveReward() override;
    void Init() override;
    void onGameStateChange(GameState state) override;
    void onButtonClick() { togglePanel(); }

    DESCRIBE_FIELDS(BetweenLevelsPointsRewardAd, (RewardAdPanel), myGameState)
};

/// Health, offered in a level once the castle has lost that much.
class InGameLowHPRewardAd final : public RewardAdPanel {
public:
    void giveReward() override;
    void Init() override;
    void onGameStateChange(GameState state) override;
    void onLowHPButtonClick() { togglePanel(); }

private:
    void onHealthChanged(float health, bool visual);
    void setButton(float health) const;

    DESCRIBE_FIELDS(InGameLowHPRewardAd, (RewardAdPanel))
};

}  // namespace ombrevale
