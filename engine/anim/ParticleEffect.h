#pragma once
// Particle effects as a play / stop switch with a simple drawn burst: coloured dots thrown out
// from the object, slowing, falling and fading. Under a canvas they draw with the canvas (in
// hierarchy order); elsewhere the cameras draw them with the world sprites.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

namespace ov {

class ParticleEffect : public Component, public WorldDrawable {
 public:
  bool playOnAwake = false;
  bool loop = false;
  float duration = 1;        // seconds of emission per cycle
  int burstCount = 20;       // particles at the start of each cycle
  float rate = 0;            // further particles per second while emitting
  float lifetime = 0.8f;
  float startSpeed = 3;      // local units per second
  float startSize = 0.15f;   // local units
  float gravity = 0;         // local units per second squared, downwards
  Color startColor = Color::rgb8(255, 220, 90);
  Color endColor = Color::rgb8(255, 220, 90, 0);
  bool useUnscaledTime = false;
  std::uint32_t seed = 1;

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  void play();
  // Stops emitting; live particles finish unless clear.
  void stop(bool clear = false);
  void clear();
  bool isPlaying() const { return playing_ || !particles_.empty(); }
  bool isEmitting() const { return playing_; }
  std::size_t particleCount() const { return particles_.size(); }

  struct Particle { Vec2 pos, vel; float age, life; };
  const std::vector<Particle>& particles() const { return particles_; }

  void advance(float dt);
  static void updateAll();

 private:
  void emit(int n);
  float random01();
  bool playing_ = false;
  float cycleTime_ = 0;
  float emitCarry_ = 0;
  std::uint32_t rng_ = 1;
  std::vector<Particle> particles_;
};

}  // namespace ov
