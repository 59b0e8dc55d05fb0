/*
 * Keeps a list of playing voices for an engine and does the same bookkeeping whether or not a
 * sound device is open. AudioSource, AudioListener and Audio pass their calls to the AudioSystem
 * that get() finds, and act as silent when there is none. With a device a voice ends when its
 * mixer channel stops; without one, when the summed frame time reaches the clip's length, so
 * update() has to run once a frame. Clips loaded by name are cached for the whole process, and a
 * clip is decoded for the mixer when a device first plays it.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SdlSetup.h"
#include "engine/core/SharedLibrary.h"
#include "engine/core/Time.h"
#include "engine/motion/EngineLocal.h"
#include "engine/storage/Paths.h"

namespace ov {

namespace {

constexpr int kChannels = 32;
constexpr std::size_t kLogSize = 256;

// SDL2_mixer, and the many codec libraries it brings, load when a device is opened: headless
// runs and silent machines never need them.
struct MixerLibrary {
  SharedLibrary lib{"libSDL2_mixer-2.0.so.0", "the sound library SDL2_mixer"};
  decltype(&Mix_OpenAudio) openAudio = nullptr;
  decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
  decltype(&Mix_HaltChannel) haltChannel = nullptr;
  decltype(&Mix_Pause) pause = nullptr;
  decltype(&Mix_Resume) resume = nullptr;
  decltype(&Mix_Playing) playing = nullptr;
  decltype(&Mix_Volume) volume = nullptr;
  decltype(&Mix_PlayChannel) playChannel = nullptr;
  decltype(&Mix_LoadWAV_RW) loadWav = nullptr;
  decltype(&Mix_FreeChunk) freeChunk = nullptr;

  MixerLibrary() {
    lib.bind(openAudio, "Mix_OpenAudio");
    lib.bind(allocateChannels, "Mix_AllocateChannels");
    lib.bind(haltChannel, "Mix_HaltChannel");
    lib.bind(pause, "Mix_Pause");
    lib.bind(resume, "Mix_Resume");
    lib.bind(playing, "Mix_Playing");
    lib.bind(volume, "Mix_Volume");
    lib.bind(playChannel, "Mix_PlayChannel");
    lib.bind(loadWav, "Mix_LoadWAV_RW");
    lib.bind(freeChunk, "Mix_FreeChunk");
  }
};
// Only called once a device is open (everything that touches the device checks for one).
const MixerLibrary& mix() {
  static const MixerLibrary m;
  return m;
}

// The device is opened once per process and stays open; engines that want sound share it.
bool openDevice() {
  // The outcome is kept for the process: after a failure no later engine tries again or repeats
  // the warning.
  static int state = 0;  // 0 not tried, 1 open, -1 failed
  if (state != 0) return state > 0;
  if (!mix().lib.ok()) {
    Debug::logWarning(cat("no audio device (", mix().lib.error(), "); sound is silent"));
    state = -1;
    return false;
  }
  int initialised = 0;
  {
    // The window may be opening on another thread, whose video set-up takes the same lock.
    std::lock_guard<std::mutex> setup(sdlSubsystemLock());
    initialised = SDL_InitSubSystem(SDL_INIT_AUDIO);
  }
  if (initialised != 0 || mix().openAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    Debug::logWarning(cat("no audio device (", SDL_GetError(), "); sound is silent"));
    state = -1;
    return false;
  }
  mix().allocateChannels(kChannels);
  state = 1;
  return true;
}

// Tested before openDevice(), so a false here means the mixer library is not even loaded. With no
// current engine only the two environment variables count.
bool wantDevice() {
  if (Engine* e = Engine::current(); e && e->config().headless) return false;
  if (const char* a = std::getenv("ORCHAVA_AUDIO"); a && std::strcmp(a, "silent") == 0) return false;
  if (const char* d = std::getenv("SDL_AUDIODRIVER"); d && std::strcmp(d, "dummy") == 0) return false;
  return true;
}

}  // namespace

// One sound playing (or held by the pause) on a source.
struct Voice {
  Ref<AudioSource> source;
  AudioClipPtr clip;
  bool oneShot = false;
  float scale = 1;        // one-shot volume scale
  double position = 0;    // seconds heard so far
  int channel = -1;       // device channel; -1 while not started on the device
  int appliedVolume = -1;
  std::int64_t madeFrame = 0;
};

// The sound layer of one Engine.
class AudioSystem {
 public:
  static AudioSystem* get() { return engineLocal<AudioSystem>(FramePhase::EndOfFrame); }

  AudioSystem() : device_(wantDevice() && openDevice()) {}
  // The device outlives this engine, so sounds left on it would play on.
  ~AudioSystem() {
    for (auto& v : voices_)
      if (v.channel >= 0) mix().haltChannel(v.channel);
  }

  bool device() const { return device_; }
  bool paused() const { return paused_; }
  float volume() const { return volume_; }
  std::vector<PlayedSound>& log() { return log_; }
  int voiceCount() const { return int(voices_.size()); }

  void setVolume(float v) {
    volume_ = std::clamp(v, 0.f, 1.f);
    applyVolumes();
  }

  // While paused, update() neither ages nor ends voices unless their source is gone. On resuming,
  // voices with a channel continue, and those without one, such as music begun during the pause,
  // are started now.
  void setPaused(bool p) {
    if (p == paused_) return;
    paused_ = p;
    if (!device_) return;
    for (auto& v : voices_) {
      if (p && v.channel >= 0) mix().pause(v.channel);
      else if (!p && v.channel >= 0) mix().resume(v.channel);
      else if (!p) startOnDevice(v);
    }
  }

  // A main sound replaces the source's earlier main sound but leaves its one-shots ringing;
  // one-shots pile up. Main sounds asked for during a pause are kept as voices and wait for
  // setPaused(false).
  void play(AudioSource* src, const AudioClipPtr& clip, bool oneShot, float scale) {
    if (oneShot && paused_) return;  // a momentary effect is not saved up for later
    if (!oneShot) stopVoices(src, true);
    Voice v;
    v.source = Ref<AudioSource>(src);
    v.clip = clip;
    v.oneShot = oneShot;
    v.scale = scale;
    v.madeFrame = Time::frameCount;
    // Logged even when nothing will be heard, for instance without a device. The volume noted
    // leaves out the listener's volume: 0.5 at scale 0.5 is logged as 0.25.
    log_.push_back({clip->name(), src->gameObject() ? src->gameObject()->name : std::string(), oneShot,
                    src->mute ? 0.f : src->volume * scale, Time::frameCount});
    if (log_.size() > kLogSize) log_.erase(log_.begin(), log_.begin() + long(log_.size() - kLogSize));
    if (device_ && !paused_) startOnDevice(v);
    voices_.push_back(std::move(v));
  }

  void stopVoices(const AudioSource* src, bool mainOnly) {
    std::erase_if(voices_, [&](Voice& v) {
      AudioSource* s = v.source.get();
      bool match = (s == src || !s) && !(mainOnly && v.oneShot);
      if (match && v.channel >= 0) mix().haltChannel(v.channel);
      return match;
    });
  }

  // One-shots count too, and so do voices held by the pause.
  bool playing(const AudioSource* src) const {
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.source.get() == src; });
  }

  // The position keeps growing across loops, so it is wrapped here: 5 s into a looping 2 s clip
  // gives 1 s. One-shots are passed over.
  float time(const AudioSource* src) const {
    for (auto& v : voices_)
      if (!v.oneShot && v.source.get() == src) {
        float len = v.clip->length();
        return float(src->loop && len > 0 ? std::fmod(v.position, double(len)) : v.position);
      }
    return 0;
  }

  void update() {
    double dt = Time::unscaledDeltaTime;
    std::erase_if(voices_, [&](Voice& v) {
      AudioSource* s = v.source.get();
      bool end = !s;
      // A voice made in this frame is not aged until the next, so it is not charged for time that
      // passed before it began.
      if (!end && !paused_ && v.madeFrame < Time::frameCount) {
        v.position += dt;
        // Read anew each frame, so without a device clearing loop on the source lets the voice end
        // once its position has reached the length; the 1e-9 absorbs rounding in the summed steps.
        bool loops = !v.oneShot && s->loop;
        if (device_) end = v.channel < 0 || !mix().playing(v.channel);  // < 0: no free channel
        else end = !loops && v.position + 1e-9 >= double(v.clip->length());
      }
      if (end && v.channel >= 0) mix().haltChannel(v.channel);
      return end;
    });
    applyVolumes();
  }

 private:
  // Source volume, one-shot scale and listener volume multiply, then map to the mixer's 0 to 128:
  // 0.5 times 0.5 times 1 gives 32.
  int effectiveVolume(const Voice& v) const {
    AudioSource* s = v.source.get();
    if (!s || s->mute) return 0;
    return int(std::lround(std::clamp(s->volume * v.scale * volume_, 0.f, 1.f) * MIX_MAX_VOLUME));
  }

  void applyVolumes() {
    for (auto& v : voices_) {
      if (v.channel < 0) continue;
      int vol = effectiveVolume(v);
      if (vol != v.appliedVolume) {
        mix().volume(v.channel, vol);
        v.appliedVolume = vol;
      }
    }
  }

  // Both tests are needed. A channel whose sound has finished may still belong to a voice that
  // update() has yet to end, and that ending would halt a new sound put there; a channel used by
  // another engine is seen only by asking the mixer.
  int freeChannel() const {
    for (int ch = 0; ch < kChannels; ++ch) {
      bool mine = std::any_of(voices_.begin(), voices_.end(), [ch](const Voice& v) { return v.channel == ch; });
      if (!mine && !mix().playing(ch)) return ch;
    }
    return -1;
  }

  void startOnDevice(Voice& v) {
    Mix_Chunk* chunk = chunkOf(*v.clip);
    int ch = chunk ? freeChannel() : -1;
    if (ch < 0) return;  // all channels busy: this one is not heard
    AudioSource* s = v.source.get();
    bool loops = !v.oneShot && s && s->loop;
    // Set before playing, so the sound does not start at the volume its channel last had. If
    // playChannel fails it gives -1, and update() then drops the voice.
    mix().volume(ch, effectiveVolume(v));
    v.appliedVolume = effectiveVolume(v);
    v.channel = mix().playChannel(ch, chunk, loops ? -1 : 0);
  }

  // Decodes once per clip, from the bytes kept by fromWav() or by reading the file again. A
  // failure is not remembered, so the next playing tries again.
  static Mix_Chunk* chunkOf(AudioClip& c) {
    if (c.chunk_) return c.chunk_;
    std::string read;
    if (c.wav_.empty() && !c.path_.empty() && !Paths::readFile(c.path_, read)) {
      Debug::logWarning(cat("sound '", c.name_, "' cannot be played: ", c.path_, " cannot be read"));
      return nullptr;
    }
    const std::string& bytes = c.wav_.empty() ? read : c.wav_;
    if (bytes.empty()) return nullptr;
    c.chunk_ = mix().loadWav(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
    if (!c.chunk_) Debug::logWarning(cat("sound '", c.name_, "' cannot be played: ", SDL_GetError()));
    else std::string().swap(c.wav_);  // the chunk holds the sound now
    return c.chunk_;
  }

  bool device_ = false;
  bool paused_ = false;
  float volume_ = 1;
  std::vector<Voice> voices_;
  std::vector<PlayedSound> log_;
};

// ------------------------------------------------------------------ clips

namespace {
std::map<std::string, AudioClipPtr>& clipCache() {
  static std::map<std::string, AudioClipPtr> c;
  return c;
}
}  // namespace

AudioClip::~AudioClip() {
  // Cached clips die at program exit, possibly after SDL has shut down; then the memory goes
  // with the process.
  if (chunk_ && SDL_WasInit(SDL_INIT_AUDIO)) mix().freeChunk(chunk_);
}

AudioClipPtr AudioClip::fromWav(const std::string& name, const std::string& bytes) {
  AudioClipPtr c = parse(name, bytes);
  if (c) c->wav_ = bytes;
  return c;
}

// Keeps only the format and length; the samples are freed at once, and no device is needed. len
// counts decoded bytes: 16-bit stereo has 4 bytes a frame, so at 44100 Hz 176400 bytes last 1 s.
AudioClipPtr AudioClip::parse(const std::string& name, const std::string& bytes) {
  SDL_AudioSpec wav;
  Uint8* buf = nullptr;
  Uint32 len = 0;
  if (bytes.empty() ||
      !SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, &wav, &buf, &len))
    return nullptr;
  SDL_FreeWAV(buf);
  int frameBytes = int(SDL_AUDIO_BITSIZE(wav.format) / 8) * wav.channels;
  if (wav.freq <= 0 || frameBytes <= 0) return nullptr;
  AudioClipPtr c(new AudioClip());
  c->name_ = name;
  c->frequency_ = wav.freq;
  c->channels_ = wav.channels;
  c->length_ = float(double(len) / frameBytes / wav.freq);
  return c;
}

AudioClipPtr AudioClip::load(const std::string& name) {
  static std::set<std::string> warned;
  if (!Engine::current()) return nullptr;
  std::string path = Paths::join(Paths::join(Paths::appData(), "sounds"), name + ".wav");
  auto& cache = clipCache();
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  std::string bytes;
  AudioClipPtr c;
  if (Paths::readFile(path, bytes)) c = parse(name, bytes);
  // Only the path is kept, not the bytes; chunkOf() reads the file when a device first needs it.
  if (c) c->path_ = path;
  if (!c) {
    // The warning comes once per path, but failures are not cached: a file that turns up later is
    // found.
    if (warned.insert(path).second)
      Debug::logWarning(cat("sound '", name, "' is missing or unreadable (", path, "); it plays nothing"));
    return nullptr;
  }
  cache[path] = c;
  return c;
}

// ------------------------------------------------------------------ sources

void AudioSource::play() {
  if (!clip || !isActiveAndEnabled()) return;
  if (auto* sys = AudioSystem::get()) sys->play(this, clip, false, 1);
}

void AudioSource::stop() {
  if (auto* sys = AudioSystem::get()) sys->stopVoices(this, false);
}

void AudioSource::playOneShot(const AudioClipPtr& c, float volumeScale) {
  if (!c || !isActiveAndEnabled()) return;
  if (auto* sys = AudioSystem::get()) sys->play(this, c, true, std::max(0.f, volumeScale));
}

bool AudioSource::isPlaying() const {
  auto* sys = AudioSystem::get();
  return sys && sys->playing(this);
}

float AudioSource::time() const {
  auto* sys = AudioSystem::get();
  return sys ? sys->time(this) : 0;
}

void AudioSource::onEnable() {
  if (playOnAwake) play();
}

void AudioSource::onDisable() { stop(); }
void AudioSource::onDestroy() { stop(); }

// ------------------------------------------------------------------ listener and diagnostics

void AudioListener::setPause(bool p) {
  if (auto* sys = AudioSystem::get()) sys->setPaused(p);
}

bool AudioListener::isPaused() {
  auto* sys = AudioSystem::get();
  return sys && sys->paused();
}

void AudioListener::setVolume(float v) {
  if (auto* sys = AudioSystem::get()) sys->setVolume(v);
}

float AudioListener::volume() {
  auto* sys = AudioSystem::get();
  return sys ? sys->volume() : 1.f;
}

std::string Audio::backendName() {
  auto* sys = AudioSystem::get();
  return sys && sys->device() ? "sdl_mixer" : "silent";
}

// Refers to the live log, so later sounds and clearPlayed() change it; copy it to keep it.
const std::vector<PlayedSound>& Audio::played() {
  static const std::vector<PlayedSound> none;
  auto* sys = AudioSystem::get();
  return sys ? sys->log() : none;
}

void Audio::clearPlayed() {
  if (auto* sys = AudioSystem::get()) sys->log().clear();
}

int Audio::voiceCount() {
  auto* sys = AudioSystem::get();
  return sys ? sys->voiceCount() : 0;
}

// A voice keeps its own pointer to its clip, so playing sounds are not cut; the next load() reads
// the file again.
void Audio::clearClipCache() { clipCache().clear(); }

}  // namespace ov
