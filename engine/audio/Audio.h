#pragma once
// Sound: clips from the data folder, audio sources on objects, and one global listener.
//
//   auto clip = AudioClip::load("readyBell");        // <app data>/sounds/readyBell.wav
//   src->clip = clip; src->setEnabled(true); src->play();
//   src->playOneShot(AudioClip::load("foodAcceptSound"));
//   AudioListener::setPause(true);                     // silences everything, across scenes
//
// Sound goes through SDL2_mixer when an audio device opens. Headless runs (the engine's
// headless flag, ORCHAVA_AUDIO=silent or SDL_AUDIODRIVER=dummy) and machines without a
// device use a silent backend that keeps the same state (what plays, for how long), so tests
// can check what would be heard. Playback runs on real time: time scale 0 does not stop it;
// the listener pause does.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

struct Mix_Chunk;

namespace ov {

class AudioClip {
 public:
  // Cached by name. A clip that is missing or unreadable is null (one warning per name) and
  // plays nothing.
  static std::shared_ptr<AudioClip> load(const std::string& name);
  // A clip from WAV bytes in memory (null when they are not a readable WAV).
  static std::shared_ptr<AudioClip> fromWav(const std::string& name, const std::string& bytes);

  const std::string& name() const { return name_; }
  float length() const { return length_; }  // seconds
  int frequency() const { return frequency_; }
  int channels() const { return channels_; }

  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

 private:
  AudioClip() = default;
  friend class AudioSystem;
  static std::shared_ptr<AudioClip> parse(const std::string& name, const std::string& bytes);
  std::string name_;
  // Where the device chunk is built from when a device plays the clip: the bytes of a clip made
  // from memory, else its file, read again then (a silent run never holds the sound itself).
  std::string wav_;
  std::string path_;
  float length_ = 0;
  int frequency_ = 0;
  int channels_ = 0;
  Mix_Chunk* chunk_ = nullptr;
};
using AudioClipPtr = std::shared_ptr<AudioClip>;

class AudioSource : public Component {
 public:
  AudioClipPtr clip;
  float volume = 1;       // 0..1
  bool loop = false;      // play() repeats the clip until stop()
  bool mute = false;      // plays on, but silently
  bool playOnAwake = false;  // play() each time the source is enabled

  // Plays clip from its start, cutting off what play() started before. Nothing happens when
  // the source is disabled, its object inactive, or the clip null.
  void play();
  // Stops play() and the one-shots.
  void stop();
  // Plays a clip over whatever the source plays, without changing its clip; volumeScale
  // multiplies the source's volume.
  void playOneShot(const AudioClipPtr& c, float volumeScale = 1);
  // Something (play() or a one-shot) is sounding or held by the listener pause.
  bool isPlaying() const;
  // Seconds into the clip of play() (0 when it is not playing).
  float time() const;

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
};

// The one listener: global pause and volume of all sound. Both last across scene changes
// and start again (unpaused, full volume) with a new Engine.
class AudioListener {
 public:
  // While paused every source is silent and holds its place; unpausing resumes them where
  // they were. play() while paused starts held; a one-shot while paused is dropped.
  static void setPause(bool paused);
  static bool isPaused();
  static void setVolume(float v);  // 0..1
  static float volume();
};

// What the sound layer has done, for tests and diagnostics.
struct PlayedSound {
  std::string clip;
  std::string source;  // name of the source's object
  bool oneShot = false;
  float volume = 1;    // the source's volume times the one-shot scale
  std::int64_t frame = 0;
};

class Audio {
 public:
  // "sdl_mixer" or "silent".
  static std::string backendName();
  // The most recent plays (play() and one-shots, muted ones too), oldest first, at most 256.
  static const std::vector<PlayedSound>& played();
  static void clearPlayed();
  // Sounds playing now (held ones included).
  static int voiceCount();
  // Drops the clip cache (clips in use stay alive with their users).
  static void clearClipCache();
};

}  // namespace ov
