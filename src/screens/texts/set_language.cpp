/*
 * Forces the scene's language at the start of a developer's run, unless the engine's options
 * already name one.
 */
#include "screens/texts/set_language.h"

#include "platform/data/terms.h"
#include "platform/engine.h"
#include "platform/system/device.h"

namespace ombrevale {

std::string SetLanguage::getLanguageString() const {
    // Only Portuguese needs its own text; the others show their enumerator's name, so Korean gives
    // "Korean".
    return language == MyLanguage::Portuguese ? "Portuguese (Brazil)" : enumName(language);
}

void SetLanguage::onStart() {
    if (!Device::developerMode() || Engine::current().options().language) return;
    switch (language) {
        case MyLanguage::English: return Terms::setLanguage(Language::English);
        case MyLanguage::Portuguese: return Terms::setLanguage(Language::Portuguese);
        case MyLanguage::Korean: return Terms::setLanguage(Language::Korean);
    }
}

}  // namespace ombrevale
