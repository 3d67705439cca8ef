#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace ombrevale {

/// Hands links and pictures to the programs that the player has chosen for them. A failure is logged and answered.
class Desktop {
public:
    /// What became of a hand-over. The opener answers when it ends, which for one that waits on the program it starts
    /// may be never: a caller waits only as long as a player would.
    class Handover {
    public:
        enum class Outcome { Pending, Done, Failed };

        Handover() = default;
        explicit Handover(Outcome outcome) { outcome_->store(outcome); }
        Outcome outcome() const { return outcome_->load(); }
        void settle(Outcome outcome) const { outcome_->store(outcome); }

    private:
        std::shared_ptr<std::atomic<Outcome>> outcome_ = std::make_shared<std::atomic<Outcome>>(Outcome::Pending);
    };

    /// Starts what hands a target over to the player's programs. Tests put one of their own in its place, as they do
    /// with the other outside services; an empty one brings back `launch`.
    using Opener = std::function<Handover(const std::string& target)>;
    static void setOpener(Opener opener);
    /// The desktop's own opener, xdg-open. It answers when the opener ends.
    static Handover launch(std::string target);

    /// Opens a web or mail address.
    static bool openUrl(const std::string& url);
    /// Stands in for a phone's share sheet: opens the picture, and leaves the text in a file beside it.
    static Handover share(const std::string& picture_file, const std::string& text);
};

}  // namespace ombrevale
