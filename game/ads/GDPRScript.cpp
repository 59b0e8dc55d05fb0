/*
 * Runs the consent step as a chain of SDK callbacks: start asks for the consent state,
 * OnConsentInfoUpdated decides whether a form is loaded, and OnShowForm follows the player's
 * answer. Errors and cases without a form lead to ConsentCompleted, which deactivates the object
 * and lets the launch advertisement and notifications go on. Each callback holds an ov::Ref and
 * does nothing if the object has gone.
 */
#include "game/ads/GDPRScript.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/services/DeviceInfo.h"
#include "game/ads/LaunchAds.h"
#include "game/shell/Persistent.h"

namespace orchava {

using namespace ov::ads;

GDPRScript::~GDPRScript() { forget(this, instance); }

void GDPRScript::awake() { isInstance_ = keepFirst(this, instance); }

void GDPRScript::onDestroy() {
  if (isInstance_) forget(this, instance);
}

// The object's own active flag is the state: it turns false when ConsentCompleted deactivates the
// object.
bool GDPRScript::pending() { return ov::alive(instance) && instance->gameObject()->activeSelf(); }

void GDPRScript::start() {
  if (!isInstance_) return;
  std::string id = ov::DeviceInfo::deviceUniqueIdentifier();
  // The unsigned char parameter matters: std::toupper is undefined for negative values other than
  // EOF.
  std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  AddTestDevice(id);
}

void GDPRScript::AddTestDevice(const std::string& identifier) {
  ConsentRequestParameters request;
  request.tagForUnderAgeOfConsent = false;
  // The identifier is used only with Testing, where the request also poses as coming from the EEA;
  // with Release it is ignored.
  if (consentShowType == ConsentShowType::Testing) {
    ConsentDebugSettings debug;
    debug.debugGeography = DebugGeography::EEA;
    debug.testDeviceHashedIds = {identifier};
    request.debugSettings = debug;
  }
  ov::Ref<GDPRScript> self(this);
  ConsentInformation::Update(request, [self](std::optional<FormError> error) {
    if (GDPRScript* s = self.get()) s->OnConsentInfoUpdated(error);
  });
}

void GDPRScript::OnConsentInfoUpdated(const std::optional<FormError>& error) {
  if (error) {
    ov::Debug::logError(error->message);
    ConsentCompleted();
    return;
  }
  if (ConsentInformation::consentStatus() == ConsentStatus::Required) {
    // Required without an available form still completes, or the launch would wait for a form that
    // cannot appear.
    if (ConsentInformation::IsConsentFormAvailable()) LoadConsentForm();
    else ConsentCompleted();
    return;
  }
  ConsentCompleted();
}

void GDPRScript::LoadConsentForm() {
  ov::Ref<GDPRScript> self(this);
  ConsentForm::Load([self](std::shared_ptr<ConsentForm> form, std::optional<FormError> error) {
    if (GDPRScript* s = self.get()) s->OnLoadConsentForm(std::move(form), error);
  });
}

void GDPRScript::OnLoadConsentForm(std::shared_ptr<ConsentForm> form, const std::optional<FormError>& error) {
  if (error || !form) {
    ov::Debug::logError(error ? error->message : std::string("No consent form."));
    ConsentCompleted();
    return;
  }
  _consentForm = std::move(form);
  // Also reached by the reload after an answered form. Once consent is no longer Required, the new
  // form is just kept in _consentForm; while it is still Required, the form shows again.
  if (ConsentInformation::consentStatus() != ConsentStatus::Required) return;
  ov::Ref<GDPRScript> self(this);
  _consentForm->Show([self](std::optional<FormError> e) {
    if (GDPRScript* s = self.get()) s->OnShowForm(e);
  });
}

void GDPRScript::OnShowForm(const std::optional<FormError>& error) {
  if (error) {
    ov::Debug::logError(error->message);
    ConsentCompleted();
    return;
  }
  // Completing first means the launch advertisement does not wait for the reload. A failing reload
  // calls ConsentCompleted a second time, so its steps have to bear repeating.
  ConsentCompleted();
  LoadConsentForm();
}

void GDPRScript::ConsentCompleted() {
  gameObject()->setActive(false);
  RequestAllAds();
  if (ov::GameObject* n = NotificationsObj.get()) n->setActive(true);
}

void GDPRScript::RequestAllAds() {
  // Once the launch canvas is down, nothing is shown.
  if (ov::alive(LaunchAds::instance) && ov::shown(LaunchAds::instance->LoadingCanvas)) LaunchAds::instance->ShowAd();
}

}  // namespace orchava
