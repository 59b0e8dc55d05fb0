/*
 * Checks content packages, which are SQLite files holding sprites, sheets and animator
 * controllers, from writing to closing. Some tests open the shipped packages and compare them with
 * the manifest; others write a small package into the app's data folder and then read, damage or
 * edit it. Loading gives an entry with its stored data, while sprite() goes on to decode the
 * picture, and the tests keep these two steps apart. The later tests cover checksums and captions
 * that follow the current language.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <fstream>

#include "engine/content/ContentPackage.h"
#include "engine/anim/Animator.h"
#include "engine/content/PackageWriter.h"
#include "engine/core/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/render/Glyphs.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Sqlite.h"
#include "support/TestApp.h"

using namespace ov;
namespace fs = std::filesystem;

namespace {

// Makes a picture in one flat colour. The same size gives the same bytes each time, which the
// tests comparing whole packages and captioned pictures need.
std::vector<unsigned char> smallPng(int w = 8, int h = 6) {
  auto s = Glyphs::makeSurface(w, h);
  SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 200, 40, 40, 255));
  return Glyphs::encodePng(s.get());
}

// The result of the read is dropped, so a failed read shows up only in the caller's own checks on
// the bytes.
std::string readAll(const std::string& p) {
  std::string s;
  Paths::readFile(p, s);
  return s;
}

// The stream is a temporary, so the file is flushed and closed by the end of the statement and can
// be opened again straight away.
void writeAll(const std::string& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

class ContentPackageTest : public ::testing::Test {
 protected:
  // A small package of our own: two sprites, a sheet, a controller.
  std::string makePackage(const std::string& file, const std::string& name = "testpack") {
    std::string path = app.dataDir() + "/" + file;
    PackageWriter w(path, name, "2.5");
    // The scale of 50 and the pivot at the bottom differ from the defaults that "Wide" gets, so a
    // test can see that the stored values came through.
    w.addSprite("Red", smallPng(), 50, {0.5f, 0});
    w.addSprite("Wide", smallPng(20, 4));
    // The sheet lists its sprites against alphabetical order, so a reader that sorted by name
    // would be caught.
    w.addSheet("Both", {"Wide", "Red"});
    w.addController("Blink", {{"defaultState", "Idle"}, {"states", {{{"name", "Idle"}, {"frames", {"Red"}}}}}});
    // The package is finished before its path is handed out; callers open, copy or edit a complete
    // file.
    w.finish();
    return path;
  }
  ovtest::TestApp app{[](Engine&) {}};
};

TEST_F(ContentPackageTest, TheBuildShipsSixPackagesThatOpenByNameAndMatchTheirRecord) {
  const auto& record = PackageManifest::shipped();
  for (const char* name : {"uiasset", "vegshop", "animalshop", "fruitshop", "flowershop", "grainshop"}) {
    SCOPED_TRACE(name);
    std::string error;
    auto p = ContentPackage::open(ContentPackage::builtInPath(name), &error);
    ASSERT_TRUE(p) << error;
    EXPECT_EQ(p->name(), name);
    const PackageRecord* r = record.find(name);
    ASSERT_TRUE(r);
    EXPECT_EQ(p->version(), r->version);
    EXPECT_EQ(r->file, std::string(name) + ".ovpack");
    // The record is checked against the bytes on disk, not against the opened package, so any
    // change to the file counts.
    EXPECT_TRUE(record.verify(name, readAll(p->path()), &error)) << error;
    EXPECT_GT(p->spriteNames().size(), 20u);
    EXPECT_FALSE(p->controllerNames().empty());
    for (auto& c : p->controllerNames()) EXPECT_TRUE(p->animatorController(c)) << c << " plays in the animator";
  }
  // The six names above were each found, so a count of six means the record holds no others.
  EXPECT_EQ(record.packages().size(), 6u);
}

TEST_F(ContentPackageTest, ShippedPackagesHoldThePicturesTheGameAsksFor) {
  auto veg = ContentPackage::open(ContentPackage::builtInPath("vegshop"));
  auto ui = ContentPackage::open(ContentPackage::builtInPath("uiasset"));
  ASSERT_TRUE(veg && ui);
  for (const char* n : {"Tomato", "Cucumber", "Corn2", "TJ3", "CaJ0", "FF1", "Pop2", "CB3", "JM0", "FMO3", "FMC1",
                        "PMO2", "PMC0", "CP3", "EmptyProduct"})
    EXPECT_TRUE(veg->loadSprite(n)) << n;
  for (const char* n : {"d-active", "d-inactive", "animal_unlock_bg", "fruit_unlock_bg", "flower_unlock_bg",
                        "grain_unlock_bg", "levels_panel_star_fill", "levels_panel_empty_star",
                        "levels_panel_lock_button"})
    EXPECT_TRUE(ui->loadSprite(n)) << n;
  // A customer's expression sheet: four moods, each open-eyed then blinking, in stored order.
  auto faces = ui->loadSheet("Customer1");
  ASSERT_EQ(faces.size(), 8u);
  // The stored order matters because callers pick an expression by its index in the sheet.
  for (std::size_t i = 0; i < faces.size(); ++i) EXPECT_EQ(faces[i]->name, "Customer1_" + std::to_string(i));
  auto bg = ui->sprite("animal_unlock_bg");
  ASSERT_TRUE(bg);
  EXPECT_EQ(bg->rect.w, 480);
  EXPECT_EQ(bg->rect.h, 270);
  EXPECT_TRUE(ui->loadController("ToastMessage"));
}

TEST_F(ContentPackageTest, LooksUpByNameAndAMissingNameYieldsNothing) {
  auto p = ContentPackage::open(makePackage("own.ovpack"));
  ASSERT_TRUE(p);
  EXPECT_EQ(p->name(), "testpack");
  EXPECT_EQ(p->version(), "2.5");
  auto red = p->loadSprite("Red");
  ASSERT_TRUE(red);
  EXPECT_EQ(red->width, 8);
  EXPECT_EQ(red->height, 6);
  EXPECT_FLOAT_EQ(red->pixelsPerUnit, 50);
  EXPECT_FLOAT_EQ(red->pivot.y, 0);
  // Repeated loads share one object, so this compares pointers and not contents.
  EXPECT_EQ(p->loadSprite("Red"), red) << "the same name gives the same object";
  auto sheet = p->loadSheet("Both");
  ASSERT_EQ(sheet.size(), 2u);
  EXPECT_EQ(sheet[0]->name, "Wide");
  EXPECT_EQ(sheet[1]->name, "Red");
  auto ctl = p->loadController("Blink");
  ASSERT_TRUE(ctl);
  EXPECT_EQ(ctl->data["defaultState"], "Idle");
  // The same stored controller can be had in two forms: as raw JSON data above, and parsed into
  // states for the animator here.
  auto anim = p->animatorController("Blink");
  ASSERT_TRUE(anim);
  ASSERT_TRUE(anim->state("Idle"));
  EXPECT_EQ(anim->state("Idle")->frames, std::vector<std::string>{"Red"});

  EXPECT_FALSE(p->loadSprite("Blue"));
  EXPECT_FALSE(p->sprite("Blue"));
  EXPECT_TRUE(p->loadSheet("None").empty());
  EXPECT_FALSE(p->loadController("Walk"));
  EXPECT_FALSE(p->loadSprite("")) << "an empty name is just another missing name";
}

TEST_F(ContentPackageTest, ClosingUnloadsEverythingLoadedFromIt) {
  auto p = ContentPackage::open(makePackage("own.ovpack"));
  ASSERT_TRUE(p);
  // From here on the global sprite look-up also asks this package, until it is closed.
  p->addToSprites();
  // The entry and the drawn sprite are separate objects, the stored one and the decoded one, and
  // closing has to reach both.
  auto entry = p->loadSprite("Red");
  auto drawn = Sprites::find("Red");
  ASSERT_TRUE(drawn) << "the package answers the sprite look-up";
  ASSERT_TRUE(drawn->bitmap);
  EXPECT_EQ(drawn->pivot.y, 0);
  p->close();
  EXPECT_FALSE(p->isOpen());
  EXPECT_TRUE(entry->unloaded());
  EXPECT_FALSE(drawn->bitmap) << "an image still holding the sprite draws nothing";
  // Closing also takes the package out of the global look-up, so the name is no longer found
  // there.
  EXPECT_FALSE(Sprites::find("Red"));
  EXPECT_FALSE(p->loadSprite("Red"));
  EXPECT_TRUE(p->loadSheet("Both").empty());
  p->close();  // twice is harmless
}

TEST_F(ContentPackageTest, ReleasingLetsGoOnlyThePicturesNobodyHolds) {
  auto p = ContentPackage::open(makePackage("own.ovpack"));
  ASSERT_TRUE(p);
  SpriteRef held = p->sprite("Red");
  // The weak pointer doesn't keep the sprite alive. The reference returned here ends with the
  // statement, which leaves the package as the sole owner.
  std::weak_ptr<Sprite> dropped = p->sprite("Wide");
  ASSERT_TRUE(held && !dropped.expired());
  // The result is the number of pictures let go: "Wide" goes, while "Red" stays because the test
  // holds it.
  EXPECT_EQ(p->releaseUnused(), 1u);
  EXPECT_TRUE(dropped.expired()) << "only the package held it";
  EXPECT_EQ(p->sprite("Red"), held) << "a held picture stays the one handed out";
  SpriteRef again = p->sprite("Wide");
  ASSERT_TRUE(again) << "asked for again, it is decoded again";
  ASSERT_TRUE(again->bitmap && again->bitmap->surface());
  // A width of 20 shows that the right picture came back after being decoded a second time.
  EXPECT_EQ(again->bitmap->surface()->w, 20);
  EXPECT_EQ(p->releaseUnused(), 0u) << "both are held now";
  p->close();
  EXPECT_FALSE(held->bitmap) << "closing still reaches the pictures handed out";
}

TEST_F(ContentPackageTest, OpensAsynchronouslyAtAFrame) {
  auto op = ContentPackage::openAsync(makePackage("own.ovpack"));
  // Even a small file is not ready at once; the result arrives while frames run, so a caller has
  // to wait for isDone() before it asks for the package.
  EXPECT_FALSE(op->isDone());
  ASSERT_TRUE(app.runUntil([&] { return op->isDone(); }, 100000));
  ASSERT_TRUE(op->package()) << op->error();
  EXPECT_TRUE(op->package()->loadSprite("Wide"));

  auto bad = ContentPackage::openAsync(app.dataDir() + "/absent.ovpack");
  // A failed opening also becomes done. It then has no package, and its error names the file.
  ASSERT_TRUE(app.runUntil([&] { return bad->isDone(); }, 100000));
  EXPECT_FALSE(bad->package());
  EXPECT_NE(bad->error().find("absent.ovpack"), std::string::npos);
}

TEST_F(ContentPackageTest, ADamagedOrForeignFileFailsToOpenWithAMessage) {
  std::string good = readAll(makePackage("good.ovpack"));
  // The damage below needs this size: the flipped bytes end at 4696, and the half file must still
  // hold more than the first 4096 bytes.
  ASSERT_GT(good.size(), 8192u);
  auto variant = [&](const std::string& name, std::string bytes) {
    writeAll(app.dataDir() + "/" + name, bytes);
    return app.dataDir() + "/" + name;
  };
  std::string flipped = good;
  // Inverting a byte always changes it, whereas writing a fixed value could hit bytes that already
  // had it.
  for (std::size_t i = 4096; i < 4096 + 600; ++i) flipped[i] = char(~flipped[i]);  // a page of the file body
  std::string garbage(20000, '\0');
  // The bytes follow a fixed formula, so a failure can be repeated; real random bytes would differ
  // from run to run.
  for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = char(i * 31 + 7);

  std::string foreign = app.dataDir() + "/foreign.ovpack";
  {
    // The block closes the database before the cases below try to open the file as a package.
    sql::Database db(foreign);
    db.exec("CREATE TABLE t(x); INSERT INTO t VALUES(randomblob(2000));");
  }
  // Starts from a good package and changes one thing by SQL. The file stays a sound database, so
  // the refusal has to come from the package's own checks. The connection closes on return, before
  // the file is opened as a package.
  auto edited = [&](const std::string& name, const std::string& sqlText) {
    std::string path = makePackage(name);
    sql::Database db(path, false);
    db.exec(sqlText);
    return path;
  };
  struct Case {
    const char* what;
    std::string path;
  };
  std::vector<Case> cases = {
      {"no file", app.dataDir() + "/none.ovpack"},
      {"an empty file", variant("empty.ovpack", "")},
      {"random bytes", variant("garbage.ovpack", garbage)},
      {"a truncated download", variant("half.ovpack", good.substr(0, good.size() / 2))},
      {"a damaged page", variant("flipped.ovpack", flipped)},
      {"another SQLite file", foreign},
      {"another format", edited("format.ovpack", "UPDATE header SET format = 'zip'")},
      {"a newer format version", edited("future.ovpack", "UPDATE header SET formatVersion = 99")},
      {"two header rows", edited("twice.ovpack", "INSERT INTO header SELECT * FROM header")},
      {"no header row", edited("headless.ovpack", "DELETE FROM header")},
      {"a table missing", edited("nosheets.ovpack", "DROP TABLE sheets")},
      {"a folder", app.dataDir()},
  };
  // A refusal needs both halves: no package, and a message that can be shown or logged.
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_FALSE(ContentPackage::open(c.path, &error));
    EXPECT_FALSE(error.empty());
  }
}

TEST_F(ContentPackageTest, DamagedEntriesYieldNothingAndTheRestStillLoads) {
  std::string path = makePackage("entries.ovpack");
  {
    // The bad rows are written straight into the tables of a finished package. SQLite accepts text
    // in a number column unless the table is strict, so the reader can't count on the type of a
    // value.
    sql::Database db(path, false);
    db.exec(
        "INSERT INTO sprites VALUES('Junk', x'89504e470d0a1a0a0000000d4948445200000010', 100, 0.5, 0.5);"
        "INSERT INTO sprites VALUES('Huge', x'89504e470d0a1a0a0000000d49484452ffffffff00000001080600000000000000', 100, 0.5, 0.5);"
        "INSERT INTO sprites VALUES('Liar', x'89504e470d0a1a0a0000000d494844520000000400000004080600000000000000', 100, 0.5, 0.5);"
        "INSERT INTO sprites VALUES('Odd', x'89504e470d0a1a0a0000000d494844520000000400000004080600000000000000', 'many', 'x', 'y');"
        "INSERT INTO sheets VALUES('Mixed', 0, 'Red'), ('Mixed', 1, 'Gone'), ('Mixed', 2, 'Wide');"
        "INSERT INTO controllers VALUES('Broken', '{\"states\": [');");
  }
  auto p = ContentPackage::open(path);
  // Bad entries don't stop the package from opening; each one is found out when it is asked for.
  ASSERT_TRUE(p);
  EXPECT_FALSE(p->loadSprite("Junk")) << "bytes that are not a picture";
  EXPECT_FALSE(p->loadSprite("Huge")) << "a picture too large to be ours";
  ASSERT_TRUE(p->loadSprite("Liar")) << "a plausible header is handed on ...";
  EXPECT_FALSE(p->sprite("Liar")) << "... and fails harmlessly when decoded";
  auto odd = p->loadSprite("Odd");
  ASSERT_TRUE(odd);
  EXPECT_FLOAT_EQ(odd->pixelsPerUnit, 100) << "unusable numbers fall back to the defaults";
  auto mixed = p->loadSheet("Mixed");
  ASSERT_EQ(mixed.size(), 2u) << "a sheet skips a sprite the package lacks";
  // "Gone" at position 1 is left out and "Wide" moves up from 2 to 1, so an index in the result
  // need not match the stored position.
  EXPECT_EQ(mixed[1]->name, "Wide");
  EXPECT_FALSE(p->loadController("Broken"));
  // The good sprite is loaded and decoded after the bad ones, to show that their failures left the
  // package usable.
  EXPECT_TRUE(p->loadSprite("Red"));
  EXPECT_TRUE(p->sprite("Red"));
}

TEST_F(ContentPackageTest, TheSameEntriesGiveTheSameBytesAndTheRecordCatchesAnyChange) {
  // Two packages with equal entries but different file names must match byte for byte, which means
  // that neither the path nor the time of writing may get into the file.
  EXPECT_EQ(readAll(makePackage("a.ovpack")), readAll(makePackage("b.ovpack")));
  std::string bytes = readAll(ContentPackage::builtInPath("animalshop"));
  const auto& record = PackageManifest::shipped();
  std::string error;
  EXPECT_TRUE(record.verify("animalshop", bytes, &error)) << error;
  std::string changed = bytes;
  // One flipped bit in the middle is the smallest change there is, and it leaves the length as it
  // was.
  changed[changed.size() / 2] ^= 1;
  EXPECT_FALSE(record.verify("animalshop", changed, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(record.verify("animalshop", bytes.substr(0, bytes.size() - 1)));
  // A name that isn't in the record fails even though the bytes themselves are good.
  EXPECT_FALSE(record.verify("seashop", bytes));
  // The standard vectors, across the one- and two-block tails (55, 56 and 64 bytes).
  const std::pair<std::string, const char*> sums[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
      {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
      {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const auto& [text, sum] : sums) {
    EXPECT_EQ(sha256Hex(text), sum) << text.size() << " bytes";
    // SHA-256 works in blocks of 64 bytes. Pieces of 63 and 65 bytes make the block edge fall at a
    // different place in each piece, and 4096 gives many whole blocks at once.
    for (std::size_t piece : {1, 63, 65, 4096}) {  // the same sum, given a piece at a time
      Sha256 pieces;
      // The last piece is cut to what is left: 55 bytes in pieces of 63 are a single piece of 55.
      // An empty text adds nothing, and its sum must still be right.
      for (std::size_t at = 0; at < text.size(); at += piece) pieces.add(text.data() + at, std::min(piece, text.size() - at));
      EXPECT_EQ(pieces.hex(), sum) << text.size() << " bytes in pieces of " << piece;
    }
  }

  // A stored file is checked as its bytes are.
  std::string stored = app.dataDir() + "/stored.bin";
  writeAll(stored, bytes);
  EXPECT_TRUE(record.verifyFile("animalshop", stored, &error)) << error;
  writeAll(stored, changed);
  EXPECT_FALSE(record.verifyFile("animalshop", stored, &error));
  // The message must tell a file with the wrong contents from one that can't be read, which is
  // tested next.
  EXPECT_NE(error.find("checksum"), std::string::npos) << error;
  EXPECT_FALSE(record.verifyFile("animalshop", app.dataDir() + "/none.bin", &error));
  EXPECT_EQ(error, "it cannot be read");

  std::string broken = app.dataDir() + "/record.json";
  // The file name is a number here, so the record is sound JSON of the wrong shape. Loading then
  // gives an empty manifest and an error, not a partly filled one.
  writeAll(broken, "{\"packages\": {\"x\": {\"file\": 3}}}");
  auto m = PackageManifest::load(broken, &error);
  EXPECT_TRUE(m.packages().empty());
  EXPECT_FALSE(error.empty());
}

// A picture's caption is a term: drawn in the current language when the picture is decoded,
// and again, its grey copy too, at each language change, on the sprite the images already hold.
// A file made before pictures had captions opens with none.
TEST_F(ContentPackageTest, ACaptionIsDrawnInThePlayersLanguageAndAgainAtEachChange) {
  std::string error;
  // The terms have to be in place before the first picture is decoded, because the caption is
  // drawn at that moment.
  Localization::setTable(TermTable::parse(
      R"({"terms": {"Mixer": {"English": "Mixer", "French": "Mixeur"}}})", &error));
  ASSERT_TRUE(error.empty()) << error;
  std::string path = app.dataDir() + "/captions.ovpack";
  {
    PackageWriter w(path, "captions", "1");
    w.addSprite("JM0", smallPng(96, 96), 100, {0.5f, 0.5f}, "Mixer");
    w.addSprite("Red", smallPng(96, 96));
    w.finish();
  }
  auto pixels = [](const SpriteRef& s) {
    SDL_Surface* x = s && s->bitmap ? s->bitmap->surface() : nullptr;
    // Copies the rows with their padding, pitch x height bytes, so two results can be compared
    // only if their surfaces have the same layout. A sprite without a picture gives an empty
    // string.
    return x ? std::string(static_cast<const char*>(x->pixels), std::size_t(x->pitch * x->h)) : std::string();
  };
  // The plain picture with these words drawn over it.
  auto captioned = [&](const std::string& words) {
    // The two calls make equal pictures, so the size from one fits the data of the other. Both
    // temporaries last until decodeImage() has returned.
    auto s = Glyphs::decodeImage(smallPng(96, 96).data(), smallPng(96, 96).size());
    Glyphs::drawCaption(s.get(), words);
    return std::string(static_cast<const char*>(s->pixels), std::size_t(s->pitch * s->h));
  };
  auto p = ContentPackage::open(path, &error);
  ASSERT_TRUE(p) << error;
  // The entry keeps the term as stored; the decoded sprite below carries the words in the current
  // language.
  EXPECT_EQ(p->loadSprite("JM0")->caption, "Mixer");
  EXPECT_EQ(p->loadSprite("Red")->caption, "");
  SpriteRef s = p->sprite("JM0"), plain = p->sprite("Red");
  ASSERT_TRUE(s && plain);
  // The grey copy is made before the language changes, so the test can see it being redrawn and
  // not just made afresh.
  SpriteRef grey = s->grayscale();
  ASSERT_TRUE(grey);
  // Takes a copy of the bytes, because the change of language redraws the same sprite in place.
  std::string greyEnglish = pixels(grey);
  EXPECT_EQ(s->caption, "Mixer");
  EXPECT_EQ(pixels(s), captioned("Mixer"));
  EXPECT_NE(pixels(s), pixels(plain)) << "the words are on the picture";
  EXPECT_EQ(plain->caption, "");

  ASSERT_TRUE(Localization::setLanguage("French"));
  EXPECT_EQ(p->sprite("JM0"), s) << "the images keep their sprite";
  EXPECT_EQ(s->caption, "Mixeur");
  // The picture must equal a plain one with only the French words on it; drawing over the old
  // caption would leave traces of the English ones.
  EXPECT_EQ(pixels(s), captioned("Mixeur"));
  EXPECT_EQ(grey->caption, "Mixeur");
  EXPECT_NE(pixels(grey), greyEnglish) << "the grey copy is drawn again too";
  ASSERT_TRUE(Localization::setLanguage("English"));
  // Going back gives the first picture again bit for bit, so repeated changes don't build up on
  // the image.
  EXPECT_EQ(pixels(s), captioned("Mixer"));
  p->close();
  // The language can still be changed after the close, so the package must no longer be called
  // when that happens.
  EXPECT_TRUE(Localization::setLanguage("French")) << "a closed package hears nothing";

  std::string older = app.dataDir() + "/older.ovpack";
  fs::copy_file(path, older);
  // The temporary database closes at the end of this line, before the file is opened as a package.
  // Dropping the table gives the layout of a package without captions.
  sql::Database(older).exec("DROP TABLE captions");
  auto o = ContentPackage::open(older, &error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->loadSprite("JM0")->caption, "");
  ASSERT_TRUE(o->sprite("JM0"));
  // French is still the current language here, yet a sprite without a caption gets no words drawn
  // on it.
  EXPECT_EQ(o->sprite("JM0")->caption, "");
}

}  // namespace
