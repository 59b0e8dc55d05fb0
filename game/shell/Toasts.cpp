#include "game/shell/Toasts.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/UI.h"
#include "game/shell/GameEvents.h"
#include "game/shell/Offers.h"
#include "game/shell/Services.h"

namespace orchava {

// --- the native toast layer -------------------------------------------------------------------

NativeToast* NativeToast::ensure() {
  if (ov::alive(instance)) return instance;
  return build();
}

NativeToast* NativeToast::build() {
  ov::Canvas* canvas = ov::ui::createCanvas("NativeToastCanvas", kSortingOrder);
  ov::GameObject* root = canvas->gameObject();
  auto* toast = root->addComponent<NativeToast>();
  if (!ov::alive(toast)) return instance;  // a copy: the live layer stays

  ov::GameObject* box = ov::ui::create("NativeToast", root);
  auto* rt = box->getComponent<ov::RectTransform>();
  rt->setAnchors({0.5f, 0}, {0.5f, 0});
  rt->pivot = {0.5f, 0};
  rt->sizeDelta = {kWidth, kHeight};
  rt->setAnchoredPosition({0, 96});
  auto* bg = box->addComponent<ov::Image>();
  bg->sprite = ov::Sprites::roundedPanel(96, 96, 40);
  bg->type = ov::ImageType::Sliced;
  bg->color = ov::Color::rgb8(50, 50, 50, 230);
  bg->raycastTarget = false;  // a toast never takes a tap

  ov::GameObject* labelGo = ov::ui::create("Text", box);
  labelGo->getComponent<ov::RectTransform>()->fillParent(24, 8, 24, 8);
  auto* text = labelGo->addComponent<ov::Text>();
  text->fontSize = 34;
  text->richText = false;
  text->raycastTarget = false;

  toast->box = box;
  toast->label = text;
  box->setActive(false);
  return toast;
}

void NativeToast::show(const std::string& text, float seconds) {
  queue_.emplace_back(text, seconds);
  if (!isShowing()) next();
}

float NativeToast::readingSeconds(const std::string& text) {
  int words = 0;
  bool inWord = false;
  for (unsigned char c : text) {
    const bool space = c == ' ' || c == '\n' || c == '\t';
    if (!space && !inWord) ++words;
    inWord = !space;
  }
  return std::max(kShortDuration, 1.0f + float(words) / 3.0f);
}

bool NativeToast::isShowing() const { return box && box->activeSelf(); }

std::string NativeToast::shownText() const { return isShowing() && label ? label->text : std::string(); }

void NativeToast::next() {
  if (!box) return;
  if (queue_.empty()) {
    box->setActive(false);
    return;
  }
  // The English wording is the term; a message without a translation shows as written.
  if (label) label->text = ov::Localization::localize(queue_.front().first);
  left_ = queue_.front().second;
  queue_.pop_front();
  fitBox();
  box->setActive(true);
}

// The box grows a line at a time (three at most) until its text is drawn at the toast's own
// size: a text too long for it would be drawn smaller.
void NativeToast::fitBox() {
  auto* rt = box ? box->getComponent<ov::RectTransform>() : nullptr;
  auto* inner = label ? label->gameObject()->getComponent<ov::RectTransform>() : nullptr;
  if (!rt || !inner) return;
  // The label's place is its local position: kept in the box at each size.
  auto resize = [rt, inner](float height) {
    const ov::Vec2 at = inner->anchoredPosition();
    rt->sizeDelta = {kWidth, height};
    inner->setAnchoredPosition(at);
  };
  resize(kHeight);
  const std::string text = label->text;
  label->text = "A";
  const int full = label->drawn().px;
  label->text = text;
  const float line = float(label->fontSize) * 1.2f;
  for (int more = 1; more <= 3 && label->drawn().px < full; ++more) resize(kHeight + float(more) * line);
}

void NativeToast::update() {
  if (!isShowing()) return;
  left_ -= ov::Time::unscaledDeltaTime;
  if (left_ <= 0) next();
}

// --- GameEvents: toasts and texts -------------------------------------------------------------

void GameEvents::playToast(const std::string& msg) {
  ov::Debug::log("playToast...");
  Offers* offers = services::live<Offers>();
  toastObj = offers ? offers->toastMessage.get() : nullptr;
  ov::GameObject* toast = toastObj.get();
  if (!toast) return;
  auto* animator = toast->getComponent<ov::Animator>();
  // No queue: the toast on screen runs to its end and this message is dropped.
  if (animator && animator->isInState("ToastMessage")) return;
  if (auto* text = toast->getComponentInChildren<ov::Text>(true)) {
    text->text.clear();
    // The English wording is the term; a term without a translation shows as written.
    text->setTerm(msg);
    if (text->text.empty()) text->text = msg;
  }
  if (animator) animator->setTrigger("PlayToast");
}

bool GameEvents::toastShows(const std::string& term) const {
  Offers* offers = services::live<Offers>();
  ov::GameObject* toast = offers ? offers->toastMessage.get() : nullptr;
  auto* animator = toast ? toast->getComponent<ov::Animator>() : nullptr;
  if (!animator || !animator->isInState("ToastMessage")) return false;
  auto* text = toast->getComponentInChildren<ov::Text>(true);
  return text && text->term == term;
}

void GameEvents::endToast(const std::string& term) {
  if (!toastShows(term)) return;
  Offers* offers = services::live<Offers>();
  if (auto* animator = offers->toastMessage->getComponent<ov::Animator>()) animator->play("Idle");
}

void GameEvents::ShowIOSToastMessage(const std::string& msg) { playToast(msg); }

void GameEvents::ShowToast(const std::string& msg) { showToastOnUiThread(msg); }

void GameEvents::showToastOnUiThread(const std::string& msg) {
  currentActivity = NativeToast::ensure();
  toastString = msg;
  ov::Debug::log("Running on UI thread");
  if (NativeToast* layer = currentActivity.get()) layer->show(msg);
}

std::string GameEvents::getLocalizingText(const std::string& term) const {
  return ov::Localization::getTranslation(term);
}

}  // namespace orchava
