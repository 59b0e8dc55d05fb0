#pragma once
// The Animal and Fruit tutorials' objects (PanelTutorialWindow.cpp): on the shop view the help
// panels and the enter-farm helps, on the farm view the enter-shop helps. The help side
// (PanelTutorialHelp) opens and closes them.
#include <memory>
#include <string>

namespace ov {
class GameObject;
}
namespace orchava {
class PanelTutorialHelp;
class LevelManagerCore;
class PlotFarmSide;
struct PanelTutorialScript;
}  // namespace orchava

namespace orchava::scenes {

// The shop's tutorial made from its script, its window built, and bound as the scene's unlock
// schedule, view-switch tutorial and the farm's tutorial; the floor hands it to its stations.
std::shared_ptr<PanelTutorialHelp> bindPanelTutorial(const PanelTutorialScript& script, LevelManagerCore* manager,
                                                     ov::GameObject* floorRoot, PlotFarmSide* farm);
void buildPanelTutorialFloor(PanelTutorialHelp* help, LevelManagerCore* manager, ov::GameObject* floorRoot);
void buildPanelTutorialFarm(PanelTutorialHelp* help, LevelManagerCore* manager);

// A tutorial card shared by the shops' help panels: the station's emoji bouncing under a title,
// a line of text below; the caller adds its buttons to `card`.
struct HelpCardParts {
  ov::GameObject* root;
  ov::GameObject* card;
};
HelpCardParts helpCard(ov::GameObject* parent, const std::string& name, const char* emoji, const std::string& title,
                       const std::string& line, const std::string& floor);

}  // namespace orchava::scenes
