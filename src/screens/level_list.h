#pragma once

#include <vector>

#include "content/levels/level.h"
#include "flow/difficulty.h"
#include "platform/drawing/sprite.h"
#include "platform/scene/component.h"
#include "stats/state_type.h"

namespace ombrevale {

class LevelList_Toy_Button_Driver;
class MyButton;
class MyToggleGroup;
class SetLevelPanel;
class Text;

/// The map between levels: a button for each level, its difficulties, and how far the player has come.
class LevelList final : public Component {
public:
    bool beta_mode = false;         ///< Only the first five levels can be reached.
    bool test_mode = false;         ///< Opens every level and difficulty, and shows the premade games.
    bool test_level_mode = false;   ///< Levels are played with their test waves.
    bool development_mode = false;  ///< No analytics are recorded.
    std::vector<Level> levels;      ///< Sorted at start; from then on a level's place here is its index everywhere.
    Ref<Object> info_panel;
    Ref<SetLevelPanel> level_panel;
    Ref<Object> CurrentLevelVisual;
    Ref<LevelList_Toy_Button_Driver> special_skill_button_driver;
    Ref<Object> special_skill_upgrade_flag;
    Ref<Text> current_lvl_text;
    Ref<Text> current_score_text;
    Ref<MyToggleGroup> difficulty_buttons;  ///< Normal, Hard and Insane, in that order.
    Ref<Text> difficulty_label;
    Ref<Text> no_xp_req;
    Ref<Text> start_question;  ///< Before a level starts: what starting it replaces.
    Sprite finished_level_button_image;
    Sprite locked_level_button_image;
    Sprite level_button_image;
    Ref<Object> preload_levels;
    Ref<Object> showForTutorial;

    int getActualMaxLvl() const { return max_lvl; }
    /// The highest level that may be chosen.
    int getMaxLvl() const;
    int getLevelCap() const { return level_cap; }
    void setMaxLvl(int level);

    /// Chooses the difficulty of the current level.
    void SetDifficulty(Difficulty difficulty);
    void SetDifficultyLabel();
    /// Opens the page of a level, or closes it for -1.
    void setLevelInfo(int level);
    /// Refreshes the whole screen.
    void SetStuff();
    void setScore();
    void setLvl();
    void setUpgradeFlag();

    void toggleNoXpReq();
    void toggleTestMode();

private:
    void onStart() override;
    void onScoreUpdate(int score);
    Level* currentLevel();
    void refreshLevelButton(int index);
    void setStartQuestion();
    void setLevelButton(const MyButton& button, StateType look) const;
    void initDifficultyButtons();
    void setDifficultyButton(int index, bool active, bool interactable, bool selected);
    void setNoXpReqText();
    void setTestMode();

    int max_lvl = 0;
    int level_cap = 9;
    bool started = false;

    DESCRIBE_FIELDS(LevelList, (), beta_mode, test_mode, test_level_mode, development_mode, levels, info_panel,
                    level_panel, CurrentLevelVisual, special_skill_button_driver, special_skill_upgrade_flag,
                    current_lvl_text, current_score_text, difficulty_buttons, difficulty_label, no_xp_req,
                    start_question, finished_level_button_image, locked_level_button_image, level_button_image,
                    preload_levels, showForTutorial)
};

}  // namespace ombrevale
