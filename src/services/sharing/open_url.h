#pragma once

#include <string>

#include "platform/scene/component.h"

namespace ombrevale {

enum class OSStore : int { All = 0, iOSAppStore = 1, GooglePlay = 2 };
BOOST_DESCRIBE_ENUM(OSStore, All, iOSAppStore, GooglePlay)

/// A link button: opens a page or the feedback mail. It shows only on its store's platform, and only with an address.
class OpenUrl final : public Component {
public:
    std::string address;  ///< Its key among the addresses of `assets/settings/services.json`.
    OSStore store = OSStore::All;
    Ref<Object> button;

    void GoToURL() const;
    void sendEmail() const;
    static std::string MyEscapeURL(const std::string& url);

private:
    void onCreate() override;
    bool isOnItsPlatform() const;

    std::string URL;

    DESCRIBE_FIELDS(OpenUrl, (), address, store, button)
};

}  // namespace ombrevale
