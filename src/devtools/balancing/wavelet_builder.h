#pragma once

#include <string>
#include <vector>

#include "content/levels/init_wavelet.h"
#include "monsters/enemy_type.h"
#include "platform/scene/component.h"

namespace ombrevale {

class InputField;
class MyToggle;
class Text;

/// One row of the balancing panel: a group of monsters, by kind, count and path.
class WaveletBuilder final : public Component {
public:
    Ref<Object> toggle_strip;  ///< Holds a toggle for each monster kind; they are made when the panel first opens.
    Ref<Text> summary;
    Ref<InputField> pathInputField;

    EnemyType currentEnemyType = EnemyType::Null;
    int count = 0;
    int path = 0;

    /// Offers these kinds, side by side.
    void Init(const std::vector<EnemyType>& enabled_enemies);
    static bool enemyEnabled(const std::vector<EnemyType>& list, const std::string& name);
    void toggleEnemyType(int number, const std::string& text, bool currentValue);
    void clear();
    /// A text that is no whole number changes nothing.
    void setCount(const std::string& text);
    void setPath(const std::string& text);
    void ForcePath(int index);

    static int pathCount();
    bool Valid() const;
    InitEnemyCount getSubWavelet() const { return {enumName(currentEnemyType), count, path}; }
    std::string toString() const;

private:
    void makeToggles();
    void refresh();

    std::vector<Ref<MyToggle>> enemyToggles;

    DESCRIBE_FIELDS(WaveletBuilder, (), toggle_strip, summary, pathInputField, count)
};

}  // namespace ombrevale
