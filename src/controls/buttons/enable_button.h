#pragma once

#include <string>

#include "platform/scene/component.h"

namespace ombrevale {

class Button;

/// Makes a button usable once any command of one family has run.
class EnableButton final : public Component {
public:
    std::string mytype;
    Ref<Button> mybutton;  ///< That of its own object when the scene names none.

private:
    void onStart() override;
    void onButtonClicked(const std::string& type, const std::string& content);
    Ref<Button> getButton() const;

    DESCRIBE_FIELDS(EnableButton, (), mytype, mybutton)
};

}  // namespace ombrevale
