/*
 * Simulates dots thrown outward from the object's origin, in its local units. A cycle starts with
 * a burst, and each step ages, slows and moves the existing particles before adding new ones, so
 * newcomers begin at age zero. Active effects are stepped in the after-routines phase, on scaled
 * or unscaled time.
 */
#include "engine/anim/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/motion/EngineLocal.h"
#include "engine/render/LiveList.h"

namespace ov {
namespace {
LiveList<ParticleEffect>& effects() {
  static LiveList<ParticleEffect> v;
  return v;
}

struct ParticleLayer {
  void update() { ParticleEffect::updateAll(); }
};
}  // namespace

void ParticleEffect::awake() {
  engineLocal<ParticleLayer>(FramePhase::AfterRoutines);
  effects().add(this);
  // Xorshift never leaves zero, so a zero seed is replaced by 1.
  rng_ = seed ? seed : 1;
}

void ParticleEffect::onEnable() {
  if (playOnAwake) play();
}

void ParticleEffect::onDisable() {
  playing_ = false;
  particles_.clear();
}

void ParticleEffect::onDestroy() { effects().remove(this); }

void ParticleEffect::play() {
  playing_ = true;
  cycleTime_ = 0;
  emitCarry_ = 0;
  emit(burstCount);
}

void ParticleEffect::stop(bool clearAll) {
  playing_ = false;
  if (clearAll) particles_.clear();
}

void ParticleEffect::clear() { particles_.clear(); }

float ParticleEffect::random01() {
  // xorshift32: the same seed gives the same burst, headless or not.
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  // 24 bits fit a float exactly, which keeps the result below 1.
  return float(rng_ & 0xFFFFFF) / float(0x1000000);
}

void ParticleEffect::emit(int n) {
  const float pi = 3.14159265358979f;
  for (int i = 0; i < n; ++i) {
    float a = random01() * 2 * pi;
    float sp = startSpeed * (0.5f + 0.5f * random01());
    particles_.push_back({{0, 0}, {std::cos(a) * sp, std::sin(a) * sp}, 0, lifetime * (0.7f + 0.3f * random01())});
  }
}

void ParticleEffect::advance(float dt) {
  if (dt <= 0) return;
  for (auto& p : particles_) {
    p.age += dt;
    p.vel.y -= gravity * dt;
    // The clamp stops a long step from reversing the motion: dt = 1 would give a factor of -0.5.
    p.vel = p.vel * std::max(0.f, 1 - 1.5f * dt);  // slows as it spreads
    p.pos = p.pos + p.vel * dt;
  }
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.life; }),
                   particles_.end());
  if (!playing_) return;
  cycleTime_ += dt;
  if (rate > 0) {
    emitCarry_ += rate * dt;
    int n = int(emitCarry_);
    // Keeps the fraction for later steps: rate 20 with dt 0.08 gives 1.6, so one particle now and
    // 0.6 carried.
    emitCarry_ -= float(n);
    emit(n);
  }
  if (cycleTime_ >= duration) {
    if (loop) {
      // The floor avoids fmod by zero, which would turn cycleTime_ into NaN.
      cycleTime_ = std::fmod(cycleTime_, std::max(duration, 1e-3f));
      emit(burstCount);
    } else {
      playing_ = false;
    }
  }
}

void ParticleEffect::updateAll() {
  for (ParticleEffect* p : effects().live())
    if (alive(p) && p->isActiveAndEnabled()) p->advance(p->useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
}

}  // namespace ov
