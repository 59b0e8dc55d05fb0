// soundgen: synthesises the game's sound clips from a text list of recipes into 16-bit PCM
// WAV files (mono, 22050 Hz).
//
//   soundgen RECIPES OUTDIR
//
// Recipe file, one statement a line; a word starting with '#' begins a comment:
//   clip NAME SECONDS [peak=P] [loop]     starts a clip; peak normalises it (default 0.8);
//                                         loop wraps what rings past the end onto the start
//   note START DUR PITCH VOICE GAIN [opts] one sound in the clip
//   seq START STEP DUR VOICE GAIN [opts] : P1 P2 ...   notes STEP apart, '-' is a rest
// PITCH is a note name (A4, C#5, Bb3) or a frequency in Hz. DUR "step" in seq means STEP.
// VOICE: sine tri square saw organ bell chime pluck tap noise buzz.
// opts: to=PITCH (glide), vib=RATE:SEMITONES, trem=RATE:DEPTH, att=S, rel=S, decay=S (time
// for the level to fall to 1/e), cut=HZ (low-pass; with noise, to= sweeps the cut-off).
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Samples per second, shared by the synthesis and the WAV header, so changing it here keeps pitch,
// length and playback speed in agreement.
constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

// One sound, with times in seconds from the clip's start. Zero in freqTo, vibRate, tremRate or cut
// means that effect is off.
struct Note {
  double start = 0, dur = 0.1;
  double freq = 440, freqTo = 0;
  std::string voice = "sine";
  double gain = 0.5;
  double vibRate = 0, vibDepth = 0;
  double tremRate = 0, tremDepth = 0;
  // Negative means "use the voice's default". Zero therefore stays a real setting: att=0 starts at
  // full level and decay=0 holds the level.
  double att = -1, rel = -1, decay = -1;
  double cut = 0;
};

struct Clip {
  std::string name;
  double seconds = 1;
  double peak = 0.8;
  bool loop = false;
  std::vector<Note> notes;
  // Recipe line of the clip statement, kept so that main can point at a clip that turns out to
  // have no notes.
  int line = 0;
};

// Carries a message for the recipe's author. The helpers throw it without a position, and parse
// adds the line number.
struct ParseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Accepts the word only if all of it is one finite number, so "12x", an empty word, "nan" and
// "inf" are refused. Later range checks rely on this, since a NaN would pass comparisons such as v
// <= 0.
double parseNumber(const std::string& s, const std::string& what) {
  try {
    std::size_t used = 0;
    double v = std::stod(s, &used);
    if (used != s.size() || !std::isfinite(v)) throw std::invalid_argument(s);
    return v;
  } catch (const std::exception&) {
    throw ParseError("bad " + what + " '" + s + "'");
  }
}

// "A4" = 440 Hz; sharps '#', flats 'b'; or a plain frequency.
double parsePitch(const std::string& s) {
  if (s.empty()) throw ParseError("empty pitch");
  // Semitones from A within one octave. Octave numbers change at C, so C to G lie below the A of
  // the same number.
  static const std::map<char, int> steps{{'C', -9}, {'D', -7}, {'E', -5}, {'F', -4}, {'G', -2}, {'A', 0}, {'B', 2}};
  auto it = steps.find(char(std::toupper(static_cast<unsigned char>(s[0]))));
  if (it == steps.end() || std::isdigit(static_cast<unsigned char>(s[0]))) {
    double f = parseNumber(s, "pitch");
    if (f <= 0) throw ParseError("pitch must be above 0 Hz");
    return f;
  }
  // C#5 gives -9, +1 for the sharp and +12 for the octave, so 4 semitones above A4, about 554.4
  // Hz. Bb3 gives 2 - 1 - 12 = -11, about 233.1 Hz.
  int semis = it->second;
  std::size_t i = 1;
  if (i < s.size() && s[i] == '#') ++semis, ++i;
  else if (i < s.size() && s[i] == 'b') --semis, ++i;
  int octave = int(parseNumber(s.substr(i), "octave"));
  semis += (octave - 4) * 12;
  return 440.0 * std::pow(2.0, semis / 12.0);
}

std::pair<double, double> parsePair(const std::string& s, const std::string& what) {
  auto c = s.find(':');
  if (c == std::string::npos) throw ParseError(what + " needs RATE:DEPTH");
  return {parseNumber(s.substr(0, c), what), parseNumber(s.substr(c + 1), what)};
}

const std::vector<std::string>& voices() {
  static const std::vector<std::string> v{"sine", "tri", "square", "saw", "organ", "bell",
                                          "chime", "pluck", "tap", "noise", "buzz"};
  return v;
}

// Splits at the first '=' and overwrites one field of the note. When an option is repeated, the
// last one wins.
void applyOption(Note& n, const std::string& opt) {
  auto eq = opt.find('=');
  if (eq == std::string::npos) throw ParseError("option '" + opt + "' needs a value");
  std::string k = opt.substr(0, eq), v = opt.substr(eq + 1);
  if (k == "to") n.freqTo = parsePitch(v);
  else if (k == "vib") std::tie(n.vibRate, n.vibDepth) = parsePair(v, "vib");
  else if (k == "trem") std::tie(n.tremRate, n.tremDepth) = parsePair(v, "trem");
  else if (k == "att") n.att = std::clamp(parseNumber(v, "att"), 0.0, 10.0);
  else if (k == "rel") n.rel = std::clamp(parseNumber(v, "rel"), 0.0, 10.0);
  else if (k == "decay") n.decay = std::clamp(parseNumber(v, "decay"), 0.0, 60.0);
  else if (k == "cut") n.cut = parseNumber(v, "cut");
  else throw ParseError("unknown option '" + k + "'");
}

// Checks and fills what note and seq have in common. The caller must have made sure that t[at]
// (voice) and t[at + 1] (gain) exist, and sets the pitch and options afterwards.
Note parseNoteHead(const std::vector<std::string>& t, std::size_t at, double start, double dur) {
  if (start < 0 || start > 60) throw ParseError("note start must be in [0, 60] s");
  if (dur <= 0 || dur > 60) throw ParseError("note length must be in (0, 60] s");
  Note n;
  n.start = start;
  n.dur = dur;
  n.voice = t[at];
  if (std::find(voices().begin(), voices().end(), n.voice) == voices().end())
    throw ParseError("unknown voice '" + n.voice + "'");
  n.gain = parseNumber(t[at + 1], "gain");
  return n;
}

// Reads statements in order; note and seq always add to the most recent clip. The first error ends
// the parse, so the caller gets either every clip or an exception.
std::vector<Clip> parse(std::istream& in) {
  std::vector<Clip> clips;
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    std::istringstream ls(line);
    std::vector<std::string> t;
    for (std::string w; ls >> w && w[0] != '#';) t.push_back(w);  // '#' opens a comment; F#4 does not
    if (t.empty()) continue;
    try {
      if (t[0] == "clip") {
        if (t.size() < 3) throw ParseError("clip NAME SECONDS");
        Clip c;
        c.name = t[1];
        // The name becomes the output file's name, so path separators and dots are refused.
        for (char ch : c.name)
          if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '_')
            throw ParseError("clip names are letters, digits and '_'");
        c.seconds = parseNumber(t[2], "length");
        if (c.seconds <= 0 || c.seconds > 30) throw ParseError("clip length must be in (0, 30] s");
        c.line = lineNo;
        for (std::size_t i = 3; i < t.size(); ++i) {
          if (t[i] == "loop") c.loop = true;
          else if (t[i].rfind("peak=", 0) == 0) c.peak = std::clamp(parseNumber(t[i].substr(5), "peak"), 0.0, 1.0);
          else throw ParseError("unknown clip option '" + t[i] + "'");
        }
        // Two clips of one name would write to the same WAV file.
        for (auto& o : clips)
          if (o.name == c.name) throw ParseError("clip '" + c.name + "' is defined twice");
        clips.push_back(c);
      } else if (t[0] == "note" || t[0] == "seq") {
        if (clips.empty()) throw ParseError("'" + t[0] + "' before any clip");
        Clip& c = clips.back();
        if (t[0] == "note") {
          if (t.size() < 6) throw ParseError("note START DUR PITCH VOICE GAIN [opts]");
          Note n = parseNoteHead(t, 4, parseNumber(t[1], "start"), parseNumber(t[2], "duration"));
          n.freq = parsePitch(t[3]);
          for (std::size_t i = 6; i < t.size(); ++i) applyOption(n, t[i]);
          c.notes.push_back(n);
        } else {
          auto colon = std::find(t.begin(), t.end(), ":");
          // The colon must stand as a word of its own, at index 6 or later, which guarantees that
          // the five fields after "seq" are there. The colon inside vib=5:0.3 does not match.
          if (colon == t.end() || colon - t.begin() < 6) throw ParseError("seq START STEP DUR VOICE GAIN [opts] : PITCHES");
          double start = parseNumber(t[1], "start"), step = parseNumber(t[2], "step");
          if (step <= 0 || step > 60) throw ParseError("seq step must be in (0, 60] s");
          double dur = t[3] == "step" ? step : parseNumber(t[3], "duration");
          // Pitches differ, but everything else is shared, so the options are parsed once into a
          // prototype that is copied for each note.
          Note proto = parseNoteHead(t, 4, start, dur);
          for (auto it = t.begin() + 6; it != colon; ++it) applyOption(proto, *it);
          double at = start;
          // The time advances in the loop header, so a rest still takes up its step. With start 0
          // and step 0.25, "C4 - E4" puts notes at 0 and 0.5.
          for (auto it = colon + 1; it != t.end(); ++it, at += step) {
            if (*it == "-") continue;
            // parseNoteHead saw only the first start, so later ones are checked here.
            if (at > 60) throw ParseError("seq runs past 60 s");
            Note n = proto;
            n.start = at;
            n.freq = parsePitch(*it);
            c.notes.push_back(n);
          }
        }
      } else {
        throw ParseError("unknown statement '" + t[0] + "'");
      }
    } catch (const ParseError& e) {
      throw ParseError("line " + std::to_string(lineNo) + ": " + e.what());
    }
  }
  return clips;
}

// Level of a voice over the note's life: attack, then hold or exponential decay, then release.
double envelope(const Note& n, double t, double defAtt, double defRel, double defDecay) {
  double att = n.att >= 0 ? n.att : defAtt;
  double rel = n.rel >= 0 ? n.rel : defRel;
  double decay = n.decay >= 0 ? n.decay : defDecay;
  // The three stages multiply, so release fades from whatever level decay has reached, and a note
  // shorter than its attack releases from partway up.
  double e = att > 0 && t < att ? t / att : 1.0;
  // Decay counts from the end of the attack, hence the max, which keeps the factor at 1 until
  // then.
  if (decay > 0) e *= std::exp(-std::max(0.0, t - att) / decay);
  double end = n.dur;
  // Release begins after dur and adds to the note's length. With dur 0.1 and rel 0.05, the factor
  // at 0.125 s is 0.5.
  if (t > end) e *= rel > 0 ? std::max(0.0, 1.0 - (t - end) / rel) : 0.0;
  return e;
}

// Partials (ratio, level) of the additive voices; inharmonic ones make the bells.
const std::vector<std::pair<double, double>>& partials(const std::string& v) {
  static const std::map<std::string, std::vector<std::pair<double, double>>> table{
      {"sine", {{1, 1}}},
      {"organ", {{1, 1}, {2, 0.5}, {3, 0.25}, {4, 0.12}}},
      {"bell", {{1, 1}, {2.76, 0.55}, {5.40, 0.3}, {8.93, 0.15}}},
      {"chime", {{1, 1}, {2, 0.35}, {3.01, 0.2}, {4.2, 0.08}}},
      {"pluck", {{1, 1}, {2, 0.6}, {3, 0.35}, {4, 0.2}, {5, 0.1}}},
      {"tap", {{1, 1}, {1.5, 0.4}}},
  };
  auto it = table.find(v);
  // Voices with their own waveform branch in render also land here; they do not use the partials
  // they get. The table is static, so the returned reference stays valid.
  return it != table.end() ? it->second : table.at("sine");
}

// The note's samples from the clip's start (they may run past the clip's end).
std::vector<double> render(const Note& n, std::mt19937& rng) {
  // Per voice: default attack, release and decay.
  double att = 0.01, rel = 0.05, decay = 0;
  const std::string& v = n.voice;
  if (v == "bell") att = 0.002, rel = 0.3, decay = std::max(0.15, n.dur * 0.45);
  else if (v == "chime") att = 0.003, rel = 0.25, decay = std::max(0.1, n.dur * 0.35);
  else if (v == "pluck") att = 0.002, rel = 0.08, decay = std::max(0.05, n.dur * 0.3);
  else if (v == "tap") att = 0.001, rel = 0.02, decay = 0.03;
  else if (v == "noise") att = 0.02, rel = 0.08;
  // Must choose the release as envelope does, or the buffer would end before the fade does or run
  // on in silence.
  double tail = n.rel >= 0 ? n.rel : rel;
  long first = std::max(0L, long(std::lround(n.start * kRate)));
  long count = long(std::lround((n.dur + tail) * kRate));
  std::vector<double> out(std::size_t(first + count), 0.0);
  std::uniform_real_distribution<double> white(-1, 1);
  const auto& parts = partials(v);
  std::vector<double> phases(parts.size(), 0.0);
  double phase = 0, lp = 0;
  for (long i = 0; i < count; ++i) {
    double t = double(i) / kRate;
    double k = n.dur > 0 ? std::min(1.0, t / n.dur) : 1.0;
    // The glide is even in pitch, not in Hz: from 200 to 800 Hz the midpoint is 400. As k stops at
    // 1, the release stays on the target pitch.
    double f = n.freqTo > 0 ? n.freq * std::pow(n.freqTo / n.freq, k) : n.freq;
    if (n.vibRate > 0) f *= std::pow(2.0, n.vibDepth * std::sin(2 * kPi * n.vibRate * t) / 12.0);
    // Phase is counted in cycles and summed sample by sample, so the wave stays continuous while f
    // changes. Computing it from f * t would make it jump during glides and vibrato.
    phase += f / kRate;
    phase -= std::floor(phase);
    double s = 0;
    if (v == "noise") {
      // White noise through a one-pole low-pass whose cut-off follows the pitch glide.
      double cut = n.cut > 0 ? n.cut : f;
      // One-pole coefficient: a 1000 Hz cut-off gives about 0.25, so each sample moves lp a
      // quarter of the way to its input. The limit of 0.45 times the rate is 9922.5 Hz.
      double a = 1 - std::exp(-2 * kPi * std::min(cut, kRate * 0.45) / kRate);
      lp += a * (white(rng) - lp);
      s = lp * 2.5;
    } else if (v == "tri") {
      s = 4 * std::fabs(phase - 0.5) - 1;
    } else if (v == "square") {
      s = (phase < 0.5 ? 1 : -1) * 0.6;
    } else if (v == "saw" || v == "buzz") {
      s = (2 * phase - 1) * 0.6;
    } else {
      for (std::size_t p = 0; p < parts.size(); ++p) {
        auto [ratio, level] = parts[p];
        // The phase advances even for a partial skipped below, so it is in step if a glide or
        // vibrato brings it back under the limit.
        phases[p] += f * ratio / kRate;
        phases[p] -= std::floor(phases[p]);
        if (f * ratio >= kRate * 0.45) continue;  // above what the rate can hold
        // Higher partials die faster, as in struck metal.
        double fade = decay > 0 ? std::exp(-t * (ratio - 1) / (decay * 2)) : 1;
        s += level * fade * std::sin(2 * kPi * phases[p]);
      }
      s *= 0.6;
    }
    if (v != "noise" && n.cut > 0) {
      double a = 1 - std::exp(-2 * kPi * std::min(n.cut, kRate * 0.45) / kRate);
      lp += a * (s - lp);
      s = lp;
    }
    double e = envelope(n, t, att, rel, decay);
    if (v == "buzz") e *= 0.75 + 0.25 * std::sin(2 * kPi * 9 * t);
    // Swings the level between 1 and 1 - tremDepth, so tremolo with a depth from 0 to 1 only
    // lowers it.
    if (n.tremRate > 0) e *= 1 - n.tremDepth * (0.5 + 0.5 * std::sin(2 * kPi * n.tremRate * t));
    out[std::size_t(first + i)] = s * e * n.gain;
  }
  return out;
}

// Mixes the notes into one buffer of the clip's length, fades, normalises, then converts to 16
// bits. The fade precedes the peak search, so the peak is measured on what is written.
std::vector<std::int16_t> synthesise(const Clip& c) {
  std::size_t frames = std::size_t(std::lround(c.seconds * kRate));
  std::vector<double> buf(frames, 0.0);
  std::mt19937 rng(std::hash<std::string>{}(c.name) & 0xffffffffu);  // same bytes every build
  for (const Note& n : c.notes) {
    // All notes draw from one generator, so two equal noise notes differ, and adding a noise note
    // changes the noise of those after it.
    std::vector<double> part = render(n, rng);
    for (std::size_t i = 0; i < part.size(); ++i) {
      std::size_t at = i;
      if (at >= frames) {
        if (!c.loop) break;
        // In a loop of 22050 frames, sample 22060 is added to frame 10. A tail longer than the
        // clip wraps more than once.
        at %= frames;
      }
      buf[at] += part[i];
    }
  }
  // A short fade at both ends keeps one-shots from clicking; loops join seamlessly instead.
  if (!c.loop) {
    // At most 110 samples, about 5 ms, and no more than a quarter of the clip. The last sample is
    // multiplied by 0.
    std::size_t fade = std::min<std::size_t>(frames / 4, kRate / 200);
    for (std::size_t i = 0; i < fade; ++i) buf[frames - 1 - i] *= double(i) / double(fade);
  }
  double peak = 0;
  for (double s : buf) peak = std::max(peak, std::fabs(s));
  // Note gains matter only relative to each other: a mix peaking at 1.6 with peak 0.8 is halved. A
  // silent mix gets 0, which avoids dividing by zero.
  double g = peak > 0 ? c.peak / peak : 0;
  std::vector<std::int16_t> pcm(frames);
  for (std::size_t i = 0; i < frames; ++i)
    pcm[i] = std::int16_t(std::lround(std::clamp(buf[i] * g, -1.0, 1.0) * 32767));
  return pcm;
}

// Low byte first, as WAV requires, whatever the host's byte order: 22050 becomes 22 56 00 00 in
// hex.
void put32(std::string& s, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) s.push_back(char((v >> (8 * i)) & 0xff));
}
void put16(std::string& s, std::uint16_t v) {
  s.push_back(char(v & 0xff));
  s.push_back(char(v >> 8));
}

std::string wavBytes(const std::vector<std::int16_t>& pcm) {
  std::string s;
  std::uint32_t data = std::uint32_t(pcm.size() * 2);
  s += "RIFF";
  // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the fmt chunk and 8 for
  // the data header make 36, plus the samples.
  put32(s, 36 + data);
  s += "WAVEfmt ";
  put32(s, 16);
  put16(s, 1);  // PCM
  put16(s, 1);  // mono
  put32(s, kRate);
  // Bytes per second, then below it bytes per frame and bits per sample. All three follow from
  // mono 16-bit and must change together.
  put32(s, kRate * 2);
  put16(s, 2);
  put16(s, 16);
  s += "data";
  put32(s, data);
  for (auto v : pcm) put16(s, std::uint16_t(v));
  return s;
}

// Writes beside the target and then renames, so the bytes are not written under the final name.
// The inner block closes the stream first, which flushes its buffer before the rename.
bool writeFile(const std::filesystem::path& p, const std::string& bytes) {
  auto tmp = p;
  tmp += ".part";
  {
    std::ofstream o(tmp, std::ios::binary | std::ios::trunc);
    if (!o.write(bytes.data(), std::streamsize(bytes.size()))) return false;
  }
  std::error_code ec;
  std::filesystem::rename(tmp, p, ec);
  return !ec;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: soundgen RECIPES OUTDIR\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::cerr << "soundgen: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::vector<Clip> clips;
  try {
    clips = parse(in);
  } catch (const ParseError& e) {
    std::cerr << argv[1] << ": " << e.what() << "\n";
    return 1;
  }
  std::filesystem::path out(argv[2]);
  std::error_code ec;
  // The error code is not examined here; if the directory is missing, the first writeFile fails
  // and reports it.
  std::filesystem::create_directories(out, ec);
  for (const Clip& c : clips) {
    if (c.notes.empty()) {
      std::cerr << argv[1] << ": line " << c.line << ": clip '" << c.name << "' has no notes\n";
      return 1;
    }
    if (!writeFile(out / (c.name + ".wav"), wavBytes(synthesise(c)))) {
      std::cerr << "soundgen: cannot write " << (out / (c.name + ".wav")).string() << "\n";
      return 1;
    }
  }
  std::cout << "soundgen: " << clips.size() << " clips in " << out.string() << "\n";
  return 0;
}
