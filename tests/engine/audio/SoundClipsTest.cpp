/*
 * Checks the generated sound files against the recipe text that lists their names and lengths. One
 * test reads the header of each listed file field by field and scans its samples; the other checks
 * that the recipe lists the clip names the game needs. Both start from recipeClips(), and the
 * small readers u32() and u16() decode the header numbers.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "engine/storage/Paths.h"

namespace {

// WAV numbers are stored lowest byte first: 22050 is 0x5622, stored as 22 56 00 00. Each char is
// made unsigned before it is widened, because a signed char of 0x80 or more would fill the upper
// bits with ones. The caller must make sure that four bytes exist at this place.
std::uint32_t u32(const std::string& b, std::size_t at) {
  return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
         std::uint32_t(std::uint8_t(b[at + 2])) << 16 | std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}
std::uint16_t u16(const std::string& b, std::size_t at) {
  return std::uint16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
}

// Clip names and lengths as the recipe file gives them.
std::map<std::string, double> recipeClips() {
  // A file that can't be opened gives an empty map and no error, so the callers have to notice
  // that themselves.
  std::ifstream in(std::string(ORCHAVA_SOURCE_DIR) + "/data/sounds/clips.txt");
  std::map<std::string, double> out;
  for (std::string line; std::getline(in, line);) {
    std::istringstream ls(line);
    std::string word, name;
    double seconds = 0;
    // Lines that don't start with "clip", or lack a name or number, are passed over. If a name
    // comes twice, the later length counts.
    if (ls >> word && word == "clip" && ls >> name >> seconds) out[name] = seconds;
  }
  return out;
}

}  // namespace

TEST(SoundClipsTest, EveryRecipeIsAValidPcmWavInTheDataFolder) {
  auto clips = recipeClips();
  // Without this check an empty recipe would pass, as the loop below would have nothing to test.
  ASSERT_GT(clips.size(), 40u);
  for (auto& [name, seconds] : clips) {
    SCOPED_TRACE(name);
    std::string b;
    ASSERT_TRUE(ov::Paths::readFile(std::string(ORCHAVA_DEFAULT_DATA_DIR) + "/sounds/" + name + ".wav", b));
    ASSERT_GE(b.size(), 44u);
    EXPECT_EQ(b.substr(0, 4), "RIFF");
    // The RIFF size leaves out the mark and the size field itself, 8 bytes; the data size below
    // leaves out the whole 44-byte header.
    EXPECT_EQ(u32(b, 4), b.size() - 8);
    EXPECT_EQ(b.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(u32(b, 16), 16u);     // plain PCM format block
    EXPECT_EQ(u16(b, 20), 1);       // PCM
    EXPECT_EQ(u16(b, 22), 1);       // mono
    std::uint32_t rate = u32(b, 24);
    EXPECT_EQ(rate, 22050u);
    EXPECT_EQ(u32(b, 28), rate * 2);  // bytes a second
    EXPECT_EQ(u16(b, 32), 2);         // bytes a frame
    EXPECT_EQ(u16(b, 34), 16);        // bits
    EXPECT_EQ(b.substr(36, 4), "data");
    std::uint32_t data = u32(b, 40);
    EXPECT_EQ(data, b.size() - 44);
    // Two bytes make a sample, so 22050 data bytes are 11025 samples or 0.5 s. The length may be
    // off by one sample, since it had to be rounded to whole samples.
    EXPECT_NEAR(double(data) / 2 / rate, seconds, 1.0 / rate);
    // Not silent, and normalised below full scale.
    int peak = 0;
    // The sample is widened to int before abs(), as 32768 doesn't fit in 16 bits; a sample of
    // -32768 therefore counts as a peak of 32768 and fails the upper limit.
    for (std::size_t i = 44; i + 1 < b.size(); i += 2) peak = std::max(peak, std::abs(int(std::int16_t(u16(b, i)))));
    EXPECT_GT(peak, 3000);
    EXPECT_LT(peak, 32767);
  }
}

TEST(SoundClipsTest, EveryClipTheSoundPlayersNameIsMade) {
  auto clips = recipeClips();
  const char* needed[] = {
      "buttonClickSound", "targetClip", "dustbinClip", "runningMixerClip", "runningCornPeelerClip", "friesClip",
      "runningPopClip", "farmSelectClip", "seedsPlacingClip", "cropCuttingClip", "balloonBlast", "readyBell",
      "coinsColectClip", "coinsDropClip", "basketClickClip", "gameWinClip", "gameFailClip", "tablePlacing",
      "choppingFish", "milkShakeRoate", "iceMahineRotate", "sewingClip", "panFryClip", "rocketClip",
      "foodAcceptSound", "cowSound", "henSound", "sheepSound", "flowerCutClip", "breadMakerMachine",
      "popCornMachineClip", "coffeeMachineClip", "sunflowerMachineClip", "sauceClip", "alertBell",
      "stars0", "stars1", "stars2",
      "bgmClipVeg", "bgmClipAnimal", "bgmClipFruit", "bgmClipFlower", "bgmClipGrain"};
  // This looks only at the names in the recipe; whether the files exist is left to the test above.
  for (const char* n : needed) EXPECT_TRUE(clips.count(n)) << n;
  for (const char* set : {"maleIndicateClip", "maleAngryClip", "maleHappyClip", "femaleIndicateClip",
                          "femaleAngryClip", "femaleHappyClip"})
    for (int i : {1, 2}) EXPECT_TRUE(clips.count(set + std::to_string(i))) << set << i;
}
