/*
 * Gives the platform's tests an engine with a recording component. Each Probe callback goes
 * through note, which adds "object.callback" to one journal shared by the probes; takeJournal
 * hands it over and empties it.
 */
#include "platform/platform_test.h"

#include "platform/core/engine_local.h"
#include "platform/core/strings.h"
#include "platform/platform_components.h"
#include "platform/scene/component_registry.h"

namespace ombrevale {
namespace {

EngineLocal<std::string> journal;

// Writes through the Probe on the same object, so it needs one beside it.
class DragProbe final : public Component, public DragHandler {
    void onBeginDrag(const PointerEvent& /*event*/) override { get<Probe>()->note("begin-drag"); }
    void onEndDrag(const PointerEvent& /*event*/) override { get<Probe>()->note("end-drag"); }
};

}  // namespace

void Probe::note(const std::string& what) {
    // An empty list lets everything through; otherwise unlisted names are dropped.
    if (!journaled.empty() && std::ranges::find(journaled, what) == journaled.end()) return;
    *journal += (journal->empty() ? "" : " ") + object().name + '.' + what;
}

void Probe::onEnable() {
    note("enable");
    if (when_enabled) when_enabled();
}

void Probe::update() {
    note("update");
    if (when_updated) when_updated();
}

void Probe::touch(Collider& other) {
    note("touch");
    if (when_touched) when_touched(other);
}

void PlatformTest::start() {
    // Built on the first call and kept, so it outlives each engine started with it.
    static const ComponentRegistry registry = [] {
        ComponentRegistry all;
        registerPlatform(all);
        all.add<Probe>().operation("SetNumber", &Probe::setNumber);
        all.add<DragProbe>();
        return all;
    }();
    startEngine(registry);
}

Object& PlatformTest::build(const std::string& data) {
    // Every single quote is replaced, so the data cannot contain an apostrophe.
    return *Scene::build(Json::parse(replaceAll(data, "'", "\""), "test"));
}

void PlatformTest::writeJson(const std::string& file, const std::string& data) {
    writeAsset(file + ".json", replaceAll(data, "'", "\""));
}

std::string PlatformTest::takeJournal() {
    return std::exchange(*journal, "");
}

}  // namespace ombrevale
