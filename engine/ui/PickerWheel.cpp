/*
 * Spin draws the winning segment first and then works out the turn that ends on it; update only
 * plays that turn, so the result is fixed before the wheel moves.
 */
#include "engine/ui/PickerWheel.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace ov {

int PickerWheel::pick(const std::vector<double>& weights, double r01) {
  double total = 0;
  for (double w : weights) total += w > 0 ? w : 0;
  if (total <= 0) return -1;
  // Weights {1, 0, 3} with r01 = 0.5 give at = 2; the sums run 1, then 4, so segment 2 is picked.
  double at = r01 * total, sum = 0;
  int last = -1;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    if (weights[i] <= 0) continue;
    sum += weights[i];
    last = int(i);
    if (at < sum) return int(i);
  }
  // Reached when at is not below the final sum, as with r01 = 1.
  return last;
}

float PickerWheel::restAngle(int segment) const {
  if (weights.empty()) return 0;
  return float(segment) * 360.f / float(weights.size());
}

bool PickerWheel::Spin() {
  if (spinning_) return false;
  int k = pick(weights, std::uniform_real_distribution<double>(0, 1)(Random::gen()));
  if (k < 0) return false;
  target_ = k;
  from_ = std::fmod(gameObject()->localRotation, 360.f);
  if (from_ < 0) from_ += 360;
  float rest = restAngle(k);
  // From 350 to a rest of 90 is delta 100; with 5 rounds to_ is 2250, which is 90 again after the
  // last fmod.
  float delta = std::fmod(rest - from_ + 360.f, 360.f);
  to_ = from_ + float(rounds) * 360.f + delta;
  t_ = 0;
  spinning_ = true;
  gameObject()->localRotation = from_;
  if (onStart_) onStart_();
  return true;
}

void PickerWheel::update() {
  if (!spinning_) return;
  t_ += Time::deltaTime;
  float u = spinDuration > 0 ? std::min(t_ / spinDuration, 1.f) : 1.f;
  float eased = 1 - (1 - u) * (1 - u) * (1 - u);  // slows to a stop
  gameObject()->localRotation = from_ + (to_ - from_) * eased;
  if (u < 1) return;
  // Cleared before the callback, so that it can call Spin again.
  spinning_ = false;
  gameObject()->localRotation = std::fmod(to_, 360.f);
  if (onEnd_) {
    auto end = onEnd_;  // the callback may install the next spin's
    end(target_);
  }
}

}  // namespace ov
