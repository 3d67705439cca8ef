/*
 * Builds a label from three texts, or from a name alone.
 */
#include "screens/labels/label.h"

#include <utility>

namespace ombrevale {

Label::Label(const std::string& name)
    : Label(name, name + " is brilliant, really. Does need a description though.", name) {
    for (char& letter : proper_name) {
        // Only a to z change; the bytes of accented letters in UTF-8 stay as they are.
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    }
}

Label::Label(std::string title, std::string description, std::string proper_name)
    : title(std::move(title)), description(std::move(description)), proper_name(std::move(proper_name)) {}

}  // namespace ombrevale
