#pragma once

#include <string>

#include "platform/scene/component.h"

namespace ombrevale {

/// A language that a developer can force.
enum class MyLanguage : int {
    English = 0,
    Portuguese = 1,
    Korean = 2,
};
BOOST_DESCRIBE_ENUM(MyLanguage, English, Portuguese, Korean)

/// Sets the language of a developer's run (`--dev`) from scene data. `--language` overrules it.
class SetLanguage final : public Component {
public:
    MyLanguage language = MyLanguage::English;

    [[nodiscard]] std::string getLanguageString() const;

private:
    void onStart() override;

    DESCRIBE_FIELDS(SetLanguage, (), language)
};

}  // namespace ombrevale
