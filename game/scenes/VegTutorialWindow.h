#pragma once
// The Veg tutorials' objects: on the shop view the pointer with its bubble, the highlights over a
// dim veil, the enter-farm helps, the play prompt and the how-to panels; on the farm view the
// farm pointer, the enter-shop helps and the seeding panel. The unlock table moves them.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace ov {
class Text;
}

namespace orchava {
class UnlockTable;
class LevelManagerCore;
class PlotFarmSide;
}

namespace orchava::scenes {

// Shared by the shops' tutorial windows: a pointer (hand and text bubble) hidden until a step
// shows it, the enter-farm or enter-shop help's two variants at the view button, a help canvas
// above the level's bar under a camera.
ov::GameObject* helpPointer(const std::string& name, ov::GameObject* parent, ov::Ref<ov::Text>& text, ov::Vec2 bubbleAt,
                            ov::Vec2 handAt);
void enterHelpsOf(ov::GameObject* parent, const std::string& where, ov::Ref<ov::GameObject>& swipe,
                  ov::Ref<ov::GameObject>& tap);
ov::GameObject* helpCanvasOf(const std::string& name, ov::GameObject* root, ov::GameObject* camera);
// A dim veil over the help canvas that lets every tap through, hidden.
ov::GameObject* helpVeilOf(ov::GameObject* parent);
// A highlight: a glow and a lit copy of its station's picture (or a fixed emoji), hidden.
ov::GameObject* helpHighlight(ov::GameObject* parent, const char* name, ov::GameObject* station, float size,
                              const char* emoji);

// A later farm's first plot of a plant (the one a first lesson waters); null without a farm.
ov::GameObject* tutorialPlotOf(PlotFarmSide* farm, const std::string& code);

// Built after the Veg floor (its stations are the highlights' pictures) and the customers.
void buildVegTutorialFloor(UnlockTable* unlock, LevelManagerCore* manager);
// Built with the Veg farm.
void buildVegTutorialFarm(UnlockTable* unlock, LevelManagerCore* manager);
// The level roles the Veg tutorial plays (schedule, holds, farm steps) in the scene's context.
void bindVegTutorialRoles(UnlockTable* unlock);

}  // namespace orchava::scenes
