#include "platform/core/ref.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/strings.h"

namespace ombrevale {
namespace {

struct Slots {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> vacant;
};

// Never freed: it outlasts engines and other statics, so that a stale reference always reads as empty.
Slots& slots() {
    static auto* const all = new Slots;
    return *all;
}

}  // namespace

Tracked::Tracked() {
    auto& [generations, vacant] = slots();
    if (vacant.empty()) {
        vacant.push_back(static_cast<std::uint32_t>(generations.size()));
        generations.push_back(1);
        Lifetime::generations_ = generations.data();
    }
    lifetime_.slot_ = vacant.back();
    lifetime_.generation_ = generations[vacant.back()];
    vacant.pop_back();
}

Tracked::~Tracked() {
    expire();
}

void Tracked::expire() {
    if (!lifetime_.alive()) return;
    // A slot whose generations have run out is retired.
    if (++slots().generations[lifetime_.slot_] != 0) slots().vacant.push_back(lifetime_.slot_);
}

void throwEmptyReference(std::string_view target) {
    throw std::logic_error("an empty reference to " + replaceAll(std::string(target), "ombrevale::", "") + " was used");
}

}  // namespace ombrevale
