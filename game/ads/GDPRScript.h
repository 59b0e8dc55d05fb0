#pragma once
// The consent step at every launch, before the launch advertisement: asks the SDK's consent
// service whether consent is required and shows its form where it is. Every outcome (not needed,
// chosen, any failure) ends the step: the object hides itself, the launch advertisement starts
// while its canvas is up, and the notifications object comes alive. Once per run.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/services/Ads.h"

namespace orchava {

class GDPRScript : public ov::Component {
 public:
  enum class ConsentShowType { Release = 0, Testing = 1 };
  static inline GDPRScript* instance = nullptr;

  ConsentShowType consentShowType = ConsentShowType::Release;
  std::shared_ptr<ov::ads::ConsentForm> _consentForm;
  ov::Ref<ov::GameObject> NotificationsObj;

  ~GDPRScript() override;
  void awake() override;
  void start() override;
  void onDestroy() override;

  // The device identifier goes to the consent service only, never to the log.
  void AddTestDevice(const std::string& identifier);
  void OnConsentInfoUpdated(const std::optional<ov::ads::FormError>& error);
  void LoadConsentForm();
  void OnLoadConsentForm(std::shared_ptr<ov::ads::ConsentForm> form, const std::optional<ov::ads::FormError>& error);
  void OnShowForm(const std::optional<ov::ads::FormError>& error);
  void ConsentCompleted();
  void RequestAllAds();
  void ShowAds() { RequestAllAds(); }
  // The step has not completed yet (the object is still active).
  static bool pending();

 private:
  bool isInstance_ = false;
};

}  // namespace orchava
