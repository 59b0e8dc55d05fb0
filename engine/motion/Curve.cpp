/*
 * Keeps keys in strictly rising time order and interpolates between them. The constructors sort
 * and merge, addKey refuses a taken time, and evaluate relies on that order for its binary search
 * and its division by the time step. Adding or removing a key recomputes all automatic slopes,
 * since neighbours may have changed.
 */
#include "engine/motion/Curve.h"

#include <algorithm>
#include <cmath>

namespace ov {

Curve::Curve(std::initializer_list<Keyframe> keys) : keys_(keys) { sortKeys(); }

Curve::Curve(std::vector<Keyframe> keys) : keys_(std::move(keys)) { sortKeys(); }

Curve Curve::smooth(std::initializer_list<Keyframe> keys) {
  Curve c(keys);
  c.smoothAllTangents();
  return c;
}

void Curve::sortKeys() {
  // The sort must be stable: the merge below keeps the last of equal times, so (1, 5) then (1, 8)
  // leaves (1, 8).
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  // Of keys with one time the last given wins.
  std::vector<Keyframe> out;
  for (const auto& k : keys_) {
    if (!out.empty() && out.back().time == k.time) out.back() = k;
    else out.push_back(k);
  }
  keys_ = std::move(out);
  refreshAuto();
}

int Curve::addKey(const Keyframe& k) {
  auto it = std::lower_bound(keys_.begin(), keys_.end(), k.time,
                             [](const Keyframe& a, float t) { return a.time < t; });
  if (it != keys_.end() && it->time == k.time) return -1;
  int i = int(keys_.insert(it, k) - keys_.begin());
  refreshAuto();
  return i;
}

int Curve::addKey(float time, float value) {
  Keyframe k(time, value);
  // Set before inserting, so that refreshAuto in the other overload fills in the slope.
  k.autoTangent = true;
  return addKey(k);
}

void Curve::removeKey(int index) {
  if (index < 0 || index >= length()) return;
  keys_.erase(keys_.begin() + index);
  refreshAuto();
}

void Curve::computeAuto(std::size_t i) {
  Keyframe& k = keys_[i];
  float slope = 0;
  if (i > 0 && i + 1 < keys_.size()) {
    const Keyframe& a = keys_[i - 1];
    const Keyframe& b = keys_[i + 1];
    // Neighbours 0 and 1 around 3 give 3 * -2, a peak, so the slope stays 0; a plateau gives 0 and
    // is flat too. Keys (0, 0), (1, 1), (2, 4) give the middle one 4 / 2 = 2.
    bool peakOrDip = (k.value - a.value) * (b.value - k.value) <= 0;
    if (!peakOrDip && b.time > a.time) slope = (b.value - a.value) / (b.time - a.time);
  }
  k.inTangent = k.outTangent = slope;
}

void Curve::refreshAuto() {
  for (std::size_t i = 0; i < keys_.size(); ++i)
    if (keys_[i].autoTangent) computeAuto(i);
}

void Curve::smoothTangents(int i) {
  if (i < 0 || i >= length()) return;
  keys_[std::size_t(i)].autoTangent = true;
  computeAuto(std::size_t(i));
}

void Curve::smoothAllTangents() {
  for (int i = 0; i < length(); ++i) smoothTangents(i);
}

void Curve::flattenTangents(int i) {
  if (i < 0 || i >= length()) return;
  Keyframe& k = keys_[std::size_t(i)];
  // Left set, the next refreshAuto would overwrite the zeros.
  k.autoTangent = false;
  k.inTangent = k.outTangent = 0;
}

float Curve::startTime() const { return keys_.empty() ? 0 : keys_.front().time; }
float Curve::endTime() const { return keys_.empty() ? 0 : keys_.back().time; }

float Curve::evaluate(float t) const {
  if (keys_.empty()) return 0;
  // NaN must be caught here: it would pass both range checks and send the search to end().
  if (std::isnan(t) || t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  // t now lies strictly between the first and last times, so both b and the key before it exist.
  auto it = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
  const Keyframe& b = *it;
  const Keyframe& a = *(it - 1);
  float dt = b.time - a.time;
  float s = (t - a.time) / dt;
  float s2 = s * s, s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  // Slopes are per unit of time, so dt scales them to s. Flat keys (0, 0) and (2, 10) at t = 0.5
  // give s = 0.25, h01 = 0.15625 and a value of 1.5625.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace ov
