/*
 * Looks up a link's address when the component is created, hides the button where the link has no
 * use, and hands the page or mail address to the desktop on request.
 */
#include "services/sharing/open_url.h"

#include <fmt/format.h>

#include "platform/core/strings.h"
#include "platform/data/json.h"
#include "platform/data/resources.h"
#include "platform/outside/desktop.h"
#include "platform/system/device.h"

namespace ombrevale {

void OpenUrl::onCreate() {
    URL = Resources::json("settings/services").at("addresses").at(address).asText();
    button->setActive(!URL.empty() && isOnItsPlatform());
}

bool OpenUrl::isOnItsPlatform() const {
    if (store == OSStore::All || Device::developerMode()) return true;
    // `All` has returned above, so whatever is not `GooglePlay` here is the iOS store.
    return Device::platform() == (store == OSStore::GooglePlay ? PlatformKind::Android : PlatformKind::IOS);
}

void OpenUrl::GoToURL() const {
    Desktop::openUrl(URL);
}

void OpenUrl::sendEmail() const {
    Desktop::openUrl("mailto:" + URL + "?subject=" + MyEscapeURL("Ombrevale Feedback!") + "&body=");
}

std::string OpenUrl::MyEscapeURL(const std::string& url) {
    constexpr std::string_view unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char c : url) {
        // Works byte by byte, so a character of several UTF-8 bytes gives several escapes: a space
        // becomes "%20" and "é" becomes "%C3%A9".
        escaped += containsText(unreserved, {&c, 1}) ? std::string(1, c)
                                                     : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

}  // namespace ombrevale
