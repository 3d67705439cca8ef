#include "platform/outside/ads_service.h"

#include "platform/core/time.h"
#include "platform/widgets/text.h"

namespace ombrevale {

void LocalAds::show(const std::string& /*placement*/, std::function<void(AdResult)> ended) {
    ended_ = std::move(ended);
    time_scale_ = Time::scale();
    Time::setScale(0);
    view->setActive(true);
    startRoutine(countDown());
}

Routine LocalAds::countDown() {
    for (int left = seconds; left > 0; --left) {
        countdown->text = std::to_string(left);
        co_await WaitForRealSeconds{1};
    }
    end(AdResult::Finished);
}

void LocalAds::end(AdResult result) {
    if (!ended_) return;
    stopAllRoutines();
    view->setActive(false);
    if (Time::scale() == 0) Time::setScale(time_scale_);
    std::exchange(ended_, nullptr)(result);
}

}  // namespace ombrevale
