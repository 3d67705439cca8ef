#pragma once

// Which components scene data can name: one function, in one file, for each folder of the game.
namespace ombrevale {

class ComponentRegistry;

void registerFlow(ComponentRegistry& registry);
void registerStats(ComponentRegistry& registry);
void registerMonsters(ComponentRegistry& registry);
void registerTowers(ComponentRegistry& registry);
void registerSkills(ComponentRegistry& registry);
void registerContent(ComponentRegistry& registry);
void registerSaves(ComponentRegistry& registry);
void registerScreens(ComponentRegistry& registry);
void registerVisuals(ComponentRegistry& registry);
void registerControls(ComponentRegistry& registry);
void registerServices(ComponentRegistry& registry);
void registerDevtools(ComponentRegistry& registry);

/// The platform's components and all of the above.
const ComponentRegistry& gameComponents();

}  // namespace ombrevale
