// The saved nail design of a finger as the editor writes and reads it: the data file's exact
// keys and number formats, loading the pieces back (also from damaged files), the pictures,
// the whole-hand save, and a save that is cut short.
#include "scenes/editor/FingerDesign.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include "bridge/bridge_fixture.h"
#include "engine/file_utils.h"
#include "engine/image.h"
#include "engine/plist.h"
#include "engine/scene.h"
#include "scenes/editor/PlayArea1.h"

namespace {

using namespace FingerDesign;
using engine::FileUtils;
using engine::Value;
using engine::ValueMap;

// Each argument is already text, so a test states the exact characters a file holds and can also
// pass text that is no number. The order of arguments is the order of key1 to key11.
ValueMap recordOf(const std::string& image, const std::string& tag, const std::string& x,
                  const std::string& y, const std::string& rotation, const std::string& scale,
                  const std::string& z, const std::string& pinned, const std::string& r,
                  const std::string& g, const std::string& b) {
  return ValueMap{{"key1", Value(image)}, {"key2", Value(tag)},     {"key3", Value(x)},
                  {"key4", Value(y)},     {"key5", Value(rotation)}, {"key6", Value(scale)},
                  {"key7", Value(z)},     {"key8", Value(pinned)},   {"key9", Value(r)},
                  {"key10", Value(g)},    {"key11", Value(b)}};
}

// The last digit of the tag picks the image, so 5003 gets theme_1_diamond_3.png. The x stays text:
// a well-formed call passes "100.000000", a damaged one "12abc".
ValueMap sticker(int tag, const std::string& x, bool pinned = false) {
  return recordOf("theme_1_diamond_" + std::to_string(tag % 10) + ".png", std::to_string(tag), x,
                  "590.000000", "30", "0.500000", "6", pinned ? "1" : "0", "0", "0", "0");
}

// Rotation 45 and pin 1 differ from what an untouched piece has, so a load that applied either of
// them to a print would be noticed.
ValueMap print(int tag) {
  return recordOf("greyscaleImage_flowerPrint_2.png", std::to_string(tag), "380.000000",
                  "600.000000", "45", "0.750000", "5", "1", "200", "100", "50");
}

class FingerDesignTest : public bridgesupport::BridgeTest {
 protected:
  // A failed ASSERT inside a void helper returns from the helper alone; the test that called it
  // records the failure but runs on.
  void writeData(int finger, const ValueMap& root) {
    ASSERT_TRUE(FileUtils::getInstance()->writeValueMapToFile(root, dir.file(dataFileName(finger))));
  }
  void writeText(int finger, const std::string& text) {
    ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile(text, dir.file(dataFileName(finger))));
  }
  // Goes through the plist reader rather than readRecords, so comparisons see the stored strings
  // themselves and a record the loader would skip still shows up.
  ValueMap readData(int finger) { return engine::plist::readDictionary(dir.file(dataFileName(finger))); }

  // The editor for `finger`, running.
  PlayArea1* open(int finger) {
    // Finger and hand are globals shared with the editor, so they are set before the scene is
    // created. Fingers up to kLeftHandLast give hand 0 and higher ones hand 1.
    isPlayarea_finger_1 = finger;
    WhichHand = finger <= kLeftHandLast ? 0 : 1;
    engine::Scene* scene = PlayArea1::scene();
    // The cast is unchecked and relies on the editor layer being the scene's first child.
    editor = static_cast<PlayArea1*>(scene->getChildren()[0]);
    world.director()->runWithScene(scene);
    world.frames(1);
    return editor;
  }

  // A placed piece, as the editor's tools make one.
  engine::Sprite* place(int tag, const std::string& image, engine::Vec2 at, int z,
                        engine::Color3B tint = {0, 0, 0}) {
    // The sprite alone is not enough: setPieceLook also tells the editor the image name and tint
    // under the same tag. The tag counters and pins are left as they were, so a test that saves
    // sets those itself. The default tint of 0, 0, 0 matches the zeros in a sticker's record.
    engine::Sprite* s = engine::Sprite::create(image);
    s->setPosition(at);
    editor->addChild(s, z, tag);
    editor->setPieceLook(tag, image, tint);
    return s;
  }

  // Searching backwards from position 0 can match only at the start of a line, so this is a prefix
  // test. Lines of the plist reader begin with "W plist" and are not counted.
  size_t warnings() const {
    size_t n = 0;
    for (const std::string& line : logs) n += line.rfind("W NailPaintData", 0) == 0;
    return n;
  }

  // Null until open() has run, and place() needs it. Each further open() points it at the new
  // editor.
  PlayArea1* editor = nullptr;
};

TEST_F(FingerDesignTest, RecordsUseTheirExactKeysAndFormats) {
  open(2);
  // Positions and scale are written with six decimals, rotation, z and tint as whole numbers and
  // the pin as 1 or 0. The fractions used, such as 590.5 and -12.125, are exact in binary, so the
  // expected text involves no rounding.
  editor->setData(2, "theme_1_diamond_3.png", 5001, {384, 590.5f}, 45, 1.25f, 7, true, 0, 0, 0);
  editor->setData(2, "greyscaleImage_flowerPrint_4.png", 10000, {-12.125f, 3}, 0, 0.5f, 2, false,
                  255, 16, 1);
  const ValueMap expected{
      {"image5001", Value(recordOf("theme_1_diamond_3.png", "5001", "384.000000", "590.500000",
                                   "45", "1.250000", "7", "1", "0", "0", "0"))},
      {"image10000", Value(recordOf("greyscaleImage_flowerPrint_4.png", "10000", "-12.125000",
                                    "3.000000", "0", "0.500000", "2", "0", "255", "16", "1"))},
  };
  EXPECT_EQ(readData(2), expected);
  // The values are strings in the file itself, not plist numbers.
  const std::string xml = FileUtils::getInstance()->getStringFromFile(dir.file(dataFileName(2)));
  EXPECT_NE(xml.find("<string>384.000000</string>"), std::string::npos) << xml;

  // Same tag again: replaced, and the file holds all that saveDictionary holds.
  editor->setData(2, "theme_1_diamond_3.png", 5001, {1, 2}, -90, 2, 7, false, 0, 0, 0);
  ValueMap again = readData(2);
  // Still two records: the second call for 5001 replaced its own record and left that of 10000 in
  // place.
  ASSERT_EQ(again.size(), 2u);
  EXPECT_EQ(again["image5001"].asValueMap().at("key5").asString(), "-90");
}

TEST_F(FingerDesignTest, RecordsReadBackAsTheyWereWritten) {
  // No editor or file takes part here; the record goes through makeRecord and parseRecord in
  // memory. Position and scale are values that six decimals show exactly, so they can be compared
  // without a tolerance.
  Record r;
  r.image = "theme_1_polymerClay_9.png";
  r.tag = 10007;
  r.position = {12.5f, 1000.25f};
  r.rotation = -33;
  r.scale = 0.125f;
  r.zOrder = 11;
  r.red = 1, r.green = 2, r.blue = 254;
  auto back = parseRecord(Value(makeRecord(r)));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->image, r.image);
  EXPECT_EQ(back->tag, r.tag);
  EXPECT_EQ(back->position, r.position);
  EXPECT_EQ(back->rotation, r.rotation);
  EXPECT_EQ(back->scale, r.scale);
  EXPECT_EQ(back->zOrder, r.zOrder);
  EXPECT_FALSE(back->isSticker());
  EXPECT_EQ(back->blue, 254);
}

// A file from another version may hold numbers six decimals cannot show: saved again they
// must not turn into 0 (a scale of 0 marks a deleted piece).
TEST_F(FingerDesignTest, NumbersBelowAMillionthSaveAndLoadTheSame) {
  // With six decimals both 0.0000001 and 1e-9 would be written as 0.000000, which would move the
  // piece and make its scale look deleted.
  writeData(1, ValueMap{{"image5000", Value(recordOf("theme_1_diamond_1.png", "5000", "0.0000001",
                                                     "590.000000", "0", "1e-9", "6", "0", "0",
                                                     "0", "0"))}});
  const std::vector<Record> first = readRecords(dir.file(dataFileName(1)));
  ASSERT_EQ(first.size(), 1u);
  // Stops the test unless the first load kept the tiny scale; otherwise two loads that both gave 0
  // would agree and prove nothing.
  ASSERT_EQ(first[0].scale, 1e-9f);
  writeData(1, ValueMap{{recordKey(first[0].tag), Value(makeRecord(first[0]))}});
  const std::vector<Record> second = readRecords(dir.file(dataFileName(1)));
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].position, first[0].position);
  EXPECT_EQ(second[0].scale, first[0].scale);
  // What six decimals show exactly keeps the editor's format.
  EXPECT_EQ(makeRecord(first[0]).at("key4").asString(), "590.000000");
}

// Stickers, prints and strokes count from separate bases, 5000, 10000 and 20000, and a selected
// tag of 0 means that no piece is selected.
TEST_F(FingerDesignTest, NoDataFileKeepsTheStartCounters) {
  open(4);
  EXPECT_EQ(editor->stickerTag, 5000);
  EXPECT_EQ(editor->printTag, 10000);
  EXPECT_EQ(editor->strokeTag, 20000);
  EXPECT_EQ(editor->selectedTag, 0);
}

TEST_F(FingerDesignTest, LoadingContinuesTheCountersAboveTheLoadedTags) {
  // The sticker tags leave a gap at 5001 and 5002. The counter goes on from the highest tag, not
  // from the number of records, so the next sticker is 5004 rather than 5002 and cannot collide
  // with 5003.
  writeData(3, ValueMap{{"image5000", Value(sticker(5000, "100.000000"))},
                        {"image5003", Value(sticker(5003, "200.000000", true))},
                        {"image10002", Value(print(10002))}});
  open(3);
  EXPECT_EQ(editor->stickerTag, 5004);
  EXPECT_EQ(editor->printTag, 10003);
  EXPECT_EQ(editor->selectedTag, 5003);
  EXPECT_EQ(editor->maxLoadedStickerTag, 5003);
  EXPECT_EQ(editor->maxLoadedPrintTag, 10002);

  auto* newest = dynamic_cast<engine::Sprite*>(editor->getChildByTag(5003));
  ASSERT_NE(newest, nullptr);
  EXPECT_EQ(newest->getPosition(), (engine::Vec2{200, 590}));
  EXPECT_EQ(newest->getRotation(), 30.0f);
  EXPECT_EQ(newest->getScaleX(), 0.5f);
  EXPECT_EQ(newest->getLocalZOrder(), 6);
  // Pin states differ between the two stickers, which shows that they are kept per tag. The
  // selected sticker 5003 is the pinned one, so the lock button must show the locked picture.
  EXPECT_TRUE(editor->pinnedByTag[5003]);
  EXPECT_FALSE(editor->pinnedByTag[5000]);
  EXPECT_EQ(editor->selectionPreview->getTexture(), newest->getTexture());
  EXPECT_EQ(editor->lockButton->getTexture(),
            engine::TextureCache::getInstance()->getTextureForKey("theme_1_Locked.png"));

  // A print takes its tint, and neither its rotation nor its pin.
  auto* p = dynamic_cast<engine::Sprite*>(editor->getChildByTag(10002));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->getColor(), (engine::Color3B{200, 100, 50}));
  EXPECT_EQ(p->getRotation(), 0.0f);
  // The print 10002 has pin 1 in its record; that must not surface under the sticker tag 5002,
  // which no record uses.
  EXPECT_FALSE(editor->pinnedByTag[5002]);
  EXPECT_EQ(warnings(), 0u);
}

TEST_F(FingerDesignTest, DamagedRecordsAreSkippedAndLogged) {
  // Three kinds of damage to single fields: text after a number, a key that is gone, and a tint
  // above 255. The file below adds two tags outside the known ranges and an entry that is no
  // dictionary, next to two whole records.
  ValueMap unreadable = sticker(5002, "12abc");
  ValueMap noScale = sticker(5004, "1.000000");
  noScale.erase("key6");
  ValueMap badTint = print(10001);
  badTint["key9"] = Value("300");
  writeData(5, ValueMap{{"image3", Value(sticker(3, "10.000000"))},
                        {"image5001", Value(sticker(5001, "50.000000"))},
                        {"image5002", Value(unreadable)},
                        {"image5004", Value(noScale)},
                        {"image10001", Value(badTint)},
                        {"image10005", Value(print(10005))},
                        {"image99999", Value(print(99999))},
                        {"junk", Value("not a record")}});
  open(5);
  EXPECT_NE(editor->getChildByTag(5001), nullptr);
  EXPECT_NE(editor->getChildByTag(10005), nullptr);
  for (int tag : {3, 5002, 5004, 10001, 99999}) EXPECT_EQ(editor->getChildByTag(tag), nullptr) << tag;
  // Skipped records do not move the counters: 5002 and 5004 are in the file, yet 5001 is the
  // highest sticker loaded, so the next tag is 5002. In the same way 10005 gives 10006.
  EXPECT_EQ(editor->stickerTag, 5002);
  EXPECT_EQ(editor->printTag, 10006);
  // One line for each skipped entry: image3, image5002, image5004, image10001, image99999 and
  // junk.
  EXPECT_EQ(warnings(), 6u);
}

TEST_F(FingerDesignTest, ASkippedRecordSaysWhy) {
  ValueMap noImage = sticker(5002, "1.000000");
  noImage.erase("key1");
  ValueMap badX = sticker(5002, "12abc");
  ValueMap noScale = sticker(5002, "1.000000");
  noScale.erase("key6");
  ValueMap badTint = print(10001);
  badTint["key9"] = Value("300");
  // Each record has a single defect, so the reason logged does not depend on the order in which
  // the fields are checked.
  const std::pair<Value, std::string> cases[] = {
      {Value("not a record"), "not a dictionary"},
      {Value(noImage), "key1 is not an image name"},
      {Value(badX), "key3 is missing or not a number"},
      {Value(noScale), "key6 is missing or not a number"},
      {Value(badTint), "key9 is missing or not a whole number from 0 to 255"},
      {Value(print(99999)), "tag 99999 is no piece's tag"},
  };
  const std::string path = dir.file(dataFileName(5));
  for (const auto& [record, why] : cases) {
    SCOPED_TRACE(why);
    // The key image7 matches none of the tags inside the records. The log line has to name the key
    // under which the entry stands in the file, while the tag is taken from key2.
    writeData(5, ValueMap{{"image7", record}});
    // Cleared after the write, so the comparison below covers what readRecords logs and nothing
    // earlier. The whole list is compared, which means exactly one line per skipped record.
    logs.clear();
    EXPECT_TRUE(readRecords(path).empty());
    EXPECT_EQ(logs, std::vector<std::string>{"W NailPaintData: skipped record image7 of " + path +
                                             ": " + why});
  }
}

// The plist reader's complaint about a damaged data file names that file, not "(in memory)".
TEST_F(FingerDesignTest, ADamagedDataFileIsNamedInTheReadersLines) {
  const std::string xml = engine::plist::toXml(
      ValueMap{{"image5000", Value(sticker(5000, "1.000000"))},
               {"image5001", Value(sticker(5001, "2.000000"))}});
  std::string scrambled = xml;
  // The key element is 20 characters long, so offset 40 lies 20 characters past its end, inside
  // the record of 5000. The record of 5001 stays untouched.
  scrambled.replace(xml.find("<key>image5000</key>") + 40, 12, "<<&&>>garbage");
  const std::string path = dir.file(dataFileName(4));
  const std::pair<const char*, std::string> cases[] = {
      {"garbage only", "\x01\x02 this is no plist <<<"},
      {"garbage inside one record", scrambled},
  };
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(name);
    writeText(4, text);
    logs.clear();
    readRecords(path);
    int plistLines = 0;
    for (const std::string& line : logs) {
      // Lines with another prefix, such as those about skipped records, are passed over here.
      if (line.rfind("W plist ", 0) != 0) continue;
      ++plistLines;
      EXPECT_EQ(line.rfind("W plist " + path + " ", 0), 0u) << line;
      EXPECT_NE(line.find("; its contents are dropped"), std::string::npos) << line;
    }
    // Without this the loop would also pass when the reader logged nothing.
    EXPECT_GE(plistLines, 1);
    if (text == scrambled) {
      EXPECT_EQ(readRecords(path).size(), 1u) << "the whole record loads";
    }
  }
}

// A hand-edited or merged file can hold two records of one tag. Both on the nail, the next
// save would keep one: the later one (keys are read last to first) is not loaded at all.
TEST_F(FingerDesignTest, SecondRecordOfATagIsSkippedAndLogged) {
  // The twins have different keys but the same tag in key2: image5009 holds tag 5001 and
  // image10001 holds tag 10000. Their x values, 300 and 1, tell which record was loaded.
  ValueMap twin = sticker(5001, "300.000000");
  ValueMap printTwin = print(10000);
  printTwin["key3"] = Value("1.000000");
  writeData(6, ValueMap{{"image5001", Value(sticker(5001, "100.000000"))},
                        {"image5009", Value(twin)},
                        {"image10000", Value(print(10000))},
                        {"image10001", Value(printTwin)}});
  open(6);
  // The children are counted one by one because getChildByTag returns a single node and would hide
  // a second piece with the same tag.
  int stickers = 0, prints = 0;
  for (engine::Node* child : editor->getChildren()) {
    stickers += child->getTag() == 5001;
    prints += child->getTag() == 10000;
  }
  EXPECT_EQ(stickers, 1);
  EXPECT_EQ(prints, 1);
  // "image5009" comes first from the end, so its sticker is the one on the nail.
  EXPECT_EQ(editor->getChildByTag(5001)->getPosition().x, 300);
  EXPECT_EQ(editor->getChildByTag(10000)->getPosition().x, 1);
  // The counter follows the tag in the record, not the number in the key: image5009 holds tag
  // 5001, so the next tag is 5002 and not 5010.
  EXPECT_EQ(editor->stickerTag, 5002);
  EXPECT_EQ(editor->printTag, 10001);
  ASSERT_EQ(warnings(), 2u);
  bool named = false;
  for (const std::string& line : logs)
    named |= line.find("image5001") != std::string::npos && line.find("tag 5001") != std::string::npos;
  EXPECT_TRUE(named);
}

TEST_F(FingerDesignTest, DamagedFilesLoadWhatTheyCan) {
  const ValueMap whole{{"image5000", Value(sticker(5000, "1.000000"))},
                       {"image5001", Value(sticker(5001, "2.000000"))},
                       {"image5002", Value(sticker(5002, "3.000000"))}};
  const std::string xml = engine::plist::toXml(whole);
  const std::size_t third = xml.find("<key>image5002</key>");
  const std::size_t second = xml.find("<key>image5001</key>");
  ASSERT_NE(third, std::string::npos);

  struct Case {
    const char* name;
    std::string text;
    std::vector<int> loaded;
  };
  // The replaced characters begin 20 past the end of the key element, within the middle record.
  // Loading 5000 and 5002 shows that the reader picks up again after the damage.
  std::string scrambled = xml;
  scrambled.replace(second + 40, 12, "<<&&>>garbage");
  // The first cut falls 40 characters past the key of 5002, so that record is incomplete and is
  // lost. The second removes the last closing tag, which belongs to the outer dictionary; the
  // three records are closed by then and load.
  const Case cases[] = {
      {"cut inside the last record", xml.substr(0, third + 60), {5000, 5001}},
      {"cut after the last record", xml.substr(0, xml.rfind("</dict>")), {5000, 5001, 5002}},
      {"garbage inside one record", scrambled, {5000, 5002}},
      {"garbage only", "\x01\x02 this is no plist <<<", {}},
      {"empty", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeText(1, c.text);
    open(1);
    std::vector<int> loaded;
    // Tags are tried in ascending order, so the result can be compared directly with the lists
    // above.
    for (int tag = 5000; tag < 5003; ++tag)
      if (editor->getChildByTag(tag)) loaded.push_back(tag);
    EXPECT_EQ(loaded, c.loaded);
    // Each case needs a fresh director, since open() starts a scene from the beginning.
    world.director()->popToRootScene();
    engine::Director::reset();
  }
}

TEST_F(FingerDesignTest, RemoveDataDropsOneRecord) {
  writeData(6, ValueMap{{"image5000", Value(sticker(5000, "1.000000"))},
                        {"image10000", Value(print(10000))}});
  open(6);
  // The finger is an argument and need not be the open one: the later call works on finger 9 while
  // the editor shows finger 6.
  editor->removeData(6, 5000);
  EXPECT_EQ(readData(6), (ValueMap{{"image10000", Value(print(10000))}}));
  // An absent file loads as empty and is written back so.
  editor->removeData(9, 5000);
  EXPECT_TRUE(exists(dataFileName(9)));
  EXPECT_TRUE(readData(9).empty());
}

TEST_F(FingerDesignTest, SavingAFingerWritesItsLivePiecesAndPictures) {
  isIphone5 = true;  // the layer is squeezed; the pictures are not
  open(2);
  // The four pieces cover a plain sticker, a turned and pinned one, one with scale 0 and a tinted
  // print. A rotation of -45.7 is saved as -45, cut towards zero; rounding would give -46.
  place(5000, "theme_1_diamond_1.png", {200, 700}, 6);
  place(5001, "theme_1_diamond_2.png", {300, 500}, 7)->setRotation(-45.7f);
  place(5002, "theme_1_diamond_3.png", {400, 400}, 6)->setScale(0);  // deleted
  place(10000, "greyscaleImage_flowerPrint_1.png", {500, 300}, 5, {10, 20, 30});
  editor->pinnedByTag[5001] = true;
  // place() does not count, so the counters are raised past the highest tags used, as they would
  // stand after the editor's own tools.
  editor->stickerTag = 5003;
  editor->printTag = 10001;

  editor->saveDesign();
  const ValueMap saved = readData(2);
  EXPECT_EQ(saved,
            (ValueMap{
                {"image5000", Value(recordOf("theme_1_diamond_1.png", "5000", "200.000000",
                                             "700.000000", "0", "1.000000", "6", "0", "0", "0", "0"))},
                {"image5001", Value(recordOf("theme_1_diamond_2.png", "5001", "300.000000",
                                             "500.000000", "-45", "1.000000", "7", "1", "0", "0", "0"))},
                {"image10000",
                 Value(recordOf("greyscaleImage_flowerPrint_1.png", "10000", "500.000000",
                                "300.000000", "0", "1.000000", "5", "0", "10", "20", "30"))},
            }));
  EXPECT_FALSE(exists(dataFileName(1)));

  // Stickers only in the sticker picture; the print only in the photo; paint alone is empty.
  auto pixelAlpha = [&](const std::string& name, engine::Vec2 at) {
    engine::RefPtr<engine::Image> image = engine::adopt(new engine::Image());
    // These are EXPECT checks because ASSERT needs a function that returns void, and this lambda
    // returns a value.
    EXPECT_TRUE(image->initWithImageFile(dir.file(name))) << name;
    EXPECT_EQ(image->getWidth(), 768);
    EXPECT_EQ(image->getHeight(), 1024);
    // Image rows run from the top while node positions run from the bottom, so y 700 is row 324.
    // With four bytes per pixel, alpha is the last of each group: for x 200 the index is (324 *
    // 768 + 200) * 4 + 3 = 996131. A y of 0 would lie one row past the end.
    const int row = 1024 - static_cast<int>(at.y);
    return image->getData()[(row * 768 + static_cast<int>(at.x)) * 4 + 3];
  };
  EXPECT_EQ(pixelAlpha(stickerImageName(2), {200, 700}), 255);
  EXPECT_EQ(pixelAlpha(stickerImageName(2), {500, 300}), 0);
  EXPECT_EQ(pixelAlpha(stickerImageName(2), {400, 400}), 0);
  EXPECT_EQ(pixelAlpha(photoImageName(2), {500, 300}), 255);
  EXPECT_EQ(pixelAlpha(photoImageName(2), {200, 700}), 0);
  EXPECT_EQ(pixelAlpha(paintImageName(2), {500, 300}), 0);

  // Twice in a row with no change: the same records.
  editor->saveDesign();
  EXPECT_EQ(readData(2), saved);
}

TEST_F(FingerDesignTest, ApplyToAllWritesTheWholeHand) {
  // The paint number is stored for finger 7 alone; the checks below find it under the keys of
  // fingers 6 to 10, so the save has to copy it along with the files.
  settings()->setIntegerForKey(nailPaintKey(7), 30004);
  open(7);
  place(5000, "theme_1_diamond_1.png", {200, 700}, 6);
  place(5001, "theme_1_diamond_2.png", {250, 650}, 6);
  editor->stickerTag = 5002;
  isApplyToAll = true;
  editor->saveDesign();

  const ValueMap first = readData(6);
  EXPECT_EQ(first.size(), 2u);
  // Read as raw bytes, so the other fingers must hold an identical file and not merely a similar
  // picture.
  const std::string picture =
      FileUtils::getInstance()->getStringFromFile(dir.file(stickerImageName(7)));
  EXPECT_FALSE(picture.empty());
  for (int f = 6; f <= 10; ++f) {
    SCOPED_TRACE(f);
    EXPECT_EQ(readData(f), first);
    EXPECT_EQ(settings()->getIntegerForKey(nailPaintKey(f)), 30004);
    EXPECT_EQ(FileUtils::getInstance()->getStringFromFile(dir.file(stickerImageName(f))), picture);
    EXPECT_TRUE(exists(paintImageName(f)));
    EXPECT_TRUE(exists(photoImageName(f)));
  }
  // Applying to all stops at the open finger's hand: from finger 7 nothing is written for 1 to 5.
  for (int f = 1; f <= 5; ++f) EXPECT_FALSE(exists(dataFileName(f))) << f;
}

// The data file of placeFourPieces() as the save wrote it when it rewrote the file after every
// record (its last write); a save must still produce exactly these bytes.
const std::string kSavedDesign =
    std::string(HC_TEST_FIXTURES) + "/editor/NailPaintData_four_records.plist";
// Compares as bytes rather than as a parsed dictionary, so key order and whitespace count too.
std::string savedDesignBytes() { return FileUtils::getInstance()->getStringFromFile(kSavedDesign); }

// The writable folder's changes of each file name: every file written in place or renamed
// onto the name counts once.
class FolderWatch {
 public:
  // Non-blocking, so that reading an empty queue returns at once instead of waiting for the next
  // change.
  explicit FolderWatch(const std::string& dir) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    // A rename onto a name arrives as IN_MOVED_TO and a file written in place as IN_CLOSE_WRITE. A
    // temporary file that is written and then renamed counts once under its own name and once
    // under the final one.
    if (fd_ >= 0) inotify_add_watch(fd_, dir.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE);
  }
  ~FolderWatch() {
    if (fd_ >= 0) close(fd_);
  }
  bool ok() const { return fd_ >= 0; }
  // Reading takes the events off the queue, so a second call reports only what happened since the
  // first.
  std::map<std::string, int> replacements() {
    std::map<std::string, int> out;
    alignas(inotify_event) char buf[16384];
    // Ends when the queue is empty, because read then returns -1.
    for (ssize_t n; (n = read(fd_, buf, sizeof buf)) > 0;) {
      for (char* p = buf; p < buf + n;) {
        auto* e = reinterpret_cast<inotify_event*>(p);
        // Events differ in size: the fixed part is followed by len bytes holding the name, padded
        // with zeros. An event with len 0 has no name to count, but the pointer must still move
        // past it.
        if (e->len) ++out[e->name];
        p += sizeof(inotify_event) + e->len;
      }
    }
    return out;
  }

 private:
  int fd_;
};

// Writes beyond `bytes` fail (EFBIG) while it lives, as on a full card.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    // Must come before the limit is lowered. By default SIGXFSZ ends the process at the first
    // write beyond the limit; when it is ignored, the write fails with an error that the save can
    // handle.
    oldSignal_ = signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. The hard limit stays, since an ordinary process could not
    // raise it again and the destructor could not restore the old value.
    rlimit limit{bytes, saved_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    // The reverse order of the constructor: the limit goes back up while the signal is still
    // ignored.
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, oldSignal_);
  }

 private:
  rlimit saved_{};
  sighandler_t oldSignal_;
};

class DesignSaveTest : public FingerDesignTest {
 protected:
  // A gem (turned and pinned), a clay piece and two tinted prints.
  void placeFourPieces() {
    // The fractions 200.25, 480.5 and 420.125 are exact in binary and in six decimals, so the
    // saved bytes do not depend on rounding.
    place(5000, "theme_1_diamond_1.png", {200.25f, 700}, 6)->setRotation(-45.7f);
    place(5001, "theme_1_polymerClay_3.png", {310, 480.5f}, 7)->setScale(0.75f);
    place(10000, "greyscaleImage_flowerPrint_1.png", {500, 300}, 5, {10, 20, 30});
    place(10001, "greyscaleImage_flowerPrint_4.png", {420.125f, 610}, 5, {255, 0, 128});
    editor->pinnedByTag[5000] = true;
    editor->stickerTag = 5002;
    editor->printTag = 10002;
  }
  // An earlier design with a piece the new one lacks, on disk when the save starts.
  const ValueMap previous{{"image5000", Value(sticker(5000, "100.000000"))},
                          {"image5003", Value(sticker(5003, "150.000000", true))},
                          {"image10004", Value(print(10004))}};
};

TEST_F(DesignSaveTest, EachTargetsDataFileIsReplacedOnceWithTheWholeDesign) {
  const std::string expected = savedDesignBytes();
  ASSERT_FALSE(expected.empty());
  struct Case {
    const char* name;
    int finger;
    bool wholeHand;
    std::vector<int> targets;
  };
  const Case cases[] = {
      {"one finger", 2, false, {2}},
      {"the whole right hand", 8, true, {6, 7, 8, 9, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(c.finger);
    placeFourPieces();
    // Written after open(), so the editor never loads this design; it just lies on disk. Written
    // earlier, its pieces would be on the nail too, and tag 5000 would be there twice.
    for (int f : c.targets) writeData(f, previous);
    isApplyToAll = c.wholeHand;
    // Created after the earlier designs are written, so those writes are not counted and the save
    // is the only one watched.
    FolderWatch watch(dir.path());
    ASSERT_TRUE(watch.ok());
    editor->saveDesign();
    std::map<std::string, int> replaced = watch.replacements();
    for (int f : c.targets) {
      SCOPED_TRACE(f);
      // A save killed at any moment leaves either the earlier design or this one, whole.
      EXPECT_EQ(replaced[dataFileName(f)], 1);
      EXPECT_EQ(FileUtils::getInstance()->getStringFromFile(dir.file(dataFileName(f))), expected);
    }
    world.director()->popToRootScene();
    engine::Director::reset();
    // The flag is a global and would otherwise carry over into the next case.
    isApplyToAll = false;
  }
}

TEST_F(DesignSaveTest, ASaveCutShortAfterItsFirstRecordLeavesTheEarlierDesign) {
  open(2);
  placeFourPieces();
  writeData(2, previous);
  const std::string before =
      FileUtils::getInstance()->getStringFromFile(dir.file(dataFileName(2)));
  ValueMap saved = engine::plist::readDictionary(kSavedDesign);
  ASSERT_EQ(saved.count("image5000"), 1u);
  // Measured from the expected first record, so the limit follows the format. A save that wrote
  // the file after each record would get its first write through and lose the earlier design; the
  // complete design is larger and cannot be written.
  const std::size_t oneRecord =
      engine::plist::toXml(ValueMap{{"image5000", saved["image5000"]}}).size();
  {
    // Room for a file of the first record alone, not for two.
    FileSizeLimit full(oneRecord);
    editor->saveDesign();
  }
  EXPECT_EQ(FileUtils::getInstance()->getStringFromFile(dir.file(dataFileName(2))), before);
  world.director()->popToRootScene();
  engine::Director::reset();

  open(2);
  std::vector<int> loaded;
  for (int tag : {5000, 5001, 5003, 10000, 10001, 10004})
    if (editor->getChildByTag(tag)) loaded.push_back(tag);
  // The list tries the tags of both designs. 5001, 10000 and 10001 belong to the new one alone and
  // must be missing; 5003 and 10004 exist only in the earlier one.
  EXPECT_EQ(loaded, (std::vector<int>{5000, 5003, 10004}));
  ASSERT_NE(editor->getChildByTag(5000), nullptr);
  // Both designs have a piece 5000, so its place decides: x is 100 in the earlier design and
  // 200.25 in the new one.
  EXPECT_EQ(editor->getChildByTag(5000)->getPosition().x, 100);
  EXPECT_TRUE(editor->pinnedByTag[5003]);
}

TEST_F(FingerDesignTest, ApplyToAllWithoutPiecesLeavesEmptyDataFiles) {
  open(3);
  isApplyToAll = true;
  editor->saveDesign();
  for (int f = 1; f <= 5; ++f) {
    EXPECT_TRUE(exists(dataFileName(f))) << f;
    EXPECT_TRUE(readData(f).empty()) << f;
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(settings()->getIntegerForKey(nailPaintKey(f), -1), 0) << f;
  }
}

TEST_F(FingerDesignTest, ASavedFingerOpensWithItsPaintPrintAndPieces) {
  settings()->setIntegerForKey(nailPaintKey(8), 30003);
  // An unusual size marks this image, so the size check below shows that the print sprite carries
  // the picture that belongs to 30003.
  engine::TextureCache::getInstance()->setPlaceholderSize("theme_1_fingerPrint_3.png", 33, 44);
  open(8);
  place(5000, "theme_1_diamond_1.png", {200, 700}, 6);
  editor->stickerTag = 5001;
  editor->saveDesign();
  // The first editor is taken down completely, so what the second one shows has to come from the
  // saved files and settings.
  world.director()->popToRootScene();
  engine::Director::reset();

  open(8);
  ASSERT_NE(editor->savedPaintSprite, nullptr);
  EXPECT_TRUE(editor->nailPrintSprite->isVisible());
  EXPECT_EQ(editor->nailPrintValue, 30003);
  EXPECT_EQ(editor->nailPrintSprite->getContentSize(), (engine::Size{33, 44}));
  EXPECT_NE(editor->getChildByTag(5000), nullptr);
  EXPECT_EQ(editor->stickerTag, 5001);
}

}  // namespace
