#pragma once

#include <functional>
#include <string>

#include "platform/scene/component.h"

namespace ombrevale {

class Text;

enum class AdResult { Failed, Skipped, Finished };

/// Where rewarded videos come from.
class AdsService : public Component {
public:
    virtual void initialize(const std::string& game_id) = 0;
    virtual bool isReady(const std::string& placement) const = 0;
    /// Only when it is ready. `ended` is called once.
    virtual void show(const std::string& placement, std::function<void(AdResult)> ended) = 0;
};

/// Shows a picture of our own for some seconds. Game time stands still meanwhile, as it does behind a phone's video.
class LocalAds final : public AdsService {
public:
    Ref<Object> view;
    Ref<Text> countdown;
    int seconds = 5;

    void initialize(const std::string& /*game_id*/) override { initialized_ = true; }
    bool isReady(const std::string& /*placement*/) const override {
        return initialized_ && activeAndEnabled() && !ended_;
    }
    void show(const std::string& placement, std::function<void(AdResult)> ended) override;
    void Skip() { end(AdResult::Skipped); }

private:
    void onDisable() override { end(AdResult::Failed); }
    Routine countDown();
    void end(AdResult result);

    bool initialized_ = false;
    float time_scale_ = 1;
    std::function<void(AdResult)> ended_;

    DESCRIBE_FIELDS(LocalAds, (), view, countdown, seconds)
};

}  // namespace ombrevale
