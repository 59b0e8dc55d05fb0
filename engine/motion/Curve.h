#pragma once
// Animation curves: keys of (time, value) with in and out slopes, evaluated as cubic Hermite
// segments and held at the first and last value outside the keys.
//
//   Curve x({{0, startX}, {1.2f, endX}});        // keys made this way are flat (zero slope)
//   Curve s({{0.1f, sx}, {0.7f, sx + 0.5f}});
//   s.addKey(1.1f, sx);                           // added keys get smooth automatic slopes,
//                                                 // kept smooth as further keys come
//   float v = x.evaluate(d);
#include <initializer_list>
#include <vector>

namespace ov {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope arriving at the key
  float outTangent = 0;  // slope leaving the key
  bool autoTangent = false;  // slopes follow the neighbours whenever keys are added or removed
  constexpr Keyframe() = default;
  constexpr Keyframe(float t, float v, float in = 0, float out = 0)
      : time(t), value(v), inTangent(in), outTangent(out) {}
};

class Curve {
 public:
  Curve() = default;
  // Keys as given (sorted by time; a later key with the same time replaces the earlier).
  Curve(std::initializer_list<Keyframe> keys);
  explicit Curve(std::vector<Keyframe> keys);
  // All keys with smooth automatic slopes.
  static Curve smooth(std::initializer_list<Keyframe> keys);

  // Inserts a key with smooth automatic slopes; returns its index (-1 when a key already
  // has that time).
  int addKey(float time, float value);
  // Inserts the key with its own slopes; returns its index (-1 when the time is taken).
  int addKey(const Keyframe& k);
  void removeKey(int index);
  // Automatic slopes for one key from now on: the slope through its neighbours, flat at the
  // first and last key and at a key that is a peak or a dip (no overshoot).
  void smoothTangents(int index);
  void smoothAllTangents();
  // Zero slope on both sides of a key (and no longer automatic).
  void flattenTangents(int index);

  float evaluate(float time) const;
  int length() const { return int(keys_.size()); }
  const Keyframe& operator[](int i) const { return keys_[std::size_t(i)]; }
  const std::vector<Keyframe>& keys() const { return keys_; }
  // Time of the first and last key (0 for an empty curve).
  float startTime() const;
  float endTime() const;

 private:
  void sortKeys();
  void refreshAuto();
  void computeAuto(std::size_t i);
  std::vector<Keyframe> keys_;
};

}  // namespace ov
