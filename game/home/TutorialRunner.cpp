/*
 * Shared steps of the shop tutorials: placing pointers, showing panels and enter helps, and
 * holding the level while a help is up. Progress is kept in two ways: done keys go to the stored
 * preferences, while recorded ids live only in the runner. A hold must be paired with a release,
 * which also accounts for the paused time.
 */
#include "game/home/TutorialRunner.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/level/LevelManagerCore.h"
#include "game/shell/Services.h"
#include "game/shell/tuning/DataHolder.h"

namespace orchava {

void TutorialRunner::levelStarts(const LevelManagerCore* m) {
  LevelFigures f = m ? m->figures() : LevelFigures{};
  // Main level 7 played at 7 is new, a replay of 3 is not. Without a manager it is false, though
  // the default figures may match.
  isNewLevel = m && f.mainLevel == f.currentPlayingLevel;
}

bool TutorialRunner::recorded(std::string_view id) const {
  return std::find(helpUniqueIds.begin(), helpUniqueIds.end(), id) != helpUniqueIds.end();
}

bool TutorialRunner::record(const std::string& id) {
  // True goes back only for the first record of an id, so the caller can use it as a once-only
  // test.
  if (recorded(id)) return false;
  helpUniqueIds.push_back(id);
  return true;
}

std::string TutorialRunner::localized(const std::string& term) {
  std::string t = ov::Localization::getTranslation(term);
  // A term without a translation is shown as it stands.
  return t.empty() ? term : t;
}

void TutorialRunner::setText(const HelpPointer& p, const std::string& msg) {
  if (ov::Text* t = p.text.get()) t->text = localized(msg);
}

ov::Vec3 TutorialRunner::designToWorld(const ov::GameObject* icon, ov::Vec3 offset) {
  // The offset is in the parent's units: at a parent scale of 0.5, 40 up becomes 20 in the world.
  // Depth is not scaled.
  ov::Vec3 s = icon && icon->parent() ? icon->parent()->lossyScale() : ov::Vec3::one();
  return {offset.x * s.x, offset.y * s.y, offset.z};
}

void TutorialRunner::point(const HelpPointer& p, ov::Vec3 position, ov::Vec3 offset, const std::string& msg,
                           bool show) {
  ov::GameObject* icon = p.icon.get();
  if (!icon) return;
  // kStayPut keeps the icon where it is and ignores the offset. A false show leaves the icon's
  // state alone and does not hide it.
  if (!(position == kStayPut)) icon->setPosition(position + designToWorld(icon, offset));
  setText(p, msg);
  if (show) icon->setActive(true);
}

void TutorialRunner::pointAtPlot(const HelpPointer& p, const ov::GameObject* plot, const std::string& msg) {
  // The hand's tip stands on the plot from a little above its centre.
  constexpr ov::Vec3 kAbovePlot{0, 40, 0};
  point(p, plot ? plot->position() : kStayPut, kAbovePlot, msg, true);
}

void TutorialRunner::hold(LevelManagerCore* m, const char* why) {
  if (!m) return;
  // Holding again while held stamps a newer date.
  m->gamePauseDate = ov::engine().clock().localNow();
  m->hold(LevelHold::help, why);
}

void TutorialRunner::release(LevelManagerCore* m, const char* why) {
  // Without a help hold nothing happens, so a repeated release does not add the pause time twice.
  if (!m || !m->isHeld(LevelHold::help)) return;
  m->release(LevelHold::help, why);
  m->AddGamePauseTime();
}

bool TutorialRunner::held(const LevelManagerCore* m) { return m && m->isHeld(LevelHold::help); }

void TutorialRunner::showEnterHelp(const EnterHelp& h) {
  bool swipe = services::gameTuning().tuning().isSwipeFunctionalityEnabled;
  ov::setShown(h.swipePanel, swipe);
  ov::setShown(h.tapBackground, !swipe);
}

void TutorialRunner::hideEnterHelp(const EnterHelp& h) {
  ov::setShown(h.swipePanel, false);
  ov::setShown(h.tapBackground, false);
}

bool TutorialRunner::enterHelpShown(const EnterHelp& h) {
  return ov::shown(h.swipePanel) || ov::shown(h.tapBackground);
}

void TutorialRunner::showPanel(ov::GameObject* panel) {
  if (panel) services::showThroughStack(panel);
}

void TutorialRunner::closePanel(ov::GameObject* panel) {
  // A panel that is not shown never reaches the stack's close.
  if (ov::shown(panel)) services::closeThroughStack(panel);
}

// Only the value 1 counts as done.
bool TutorialRunner::done(const char* key) { return ov::Prefs::getInt(key) == 1; }
void TutorialRunner::setDone(const char* key) { ov::Prefs::setInt(key, 1); }

}  // namespace orchava
