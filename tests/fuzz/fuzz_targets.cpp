/*
 * Hands raw bytes to the game's readers, one function for each kind of input, and checks that
 * whatever a reader accepts keeps its rules. The table ties each function to the name by which
 * FindFuzzTarget finds it, and FuzzWorld::Read calls it. Some readers write into the platform's
 * folders or put a unit on the loaded lane, so a FuzzWorld has to exist before they run, and what
 * they leave behind is still there for the next input.
 */
#include "fuzz/fuzz_targets.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "battle/battle_readers.h"
#include "battle/enemy/enemy_deck_data.h"
#include "battle/enemy/enemy_script_parser.h"
#include "data/crypt.h"
#include "data/user_data.h"
#include "engine/core/faults.h"
#include "engine/frame_loop.h"
#include "engine/render/markup.h"
#include "engine/render/picture.h"
#include "engine/render/text_layout.h"
#include "engine/scene/scenes.h"
#include "engine/templates/template_reader.h"
#include "platform/bundles/asset_bundle.h"
#include "platform/bundles/asset_bundle_manifest.h"
#include "platform/files.h"
#include "platform/net/sntp.h"
#include "platform/platform.h"
#include "screens/story/story_script.h"
#include "support/bare_lane.h"

namespace {

// Stops the fuzzer on a result that should not be, as a crash does.
void Expect(bool holds, std::string_view what) {
  if (!holds) {
    fmt::print(stderr, "Broken: {}\n", what);
    // An exception would not do here: FuzzWorld::Read would swallow it as if the bytes had been
    // refused.
    std::abort();
  }
}

void ReadEnemyScript(std::string_view bytes) {
  const EnemyScriptData script = EnemyScriptParser::Parse(bytes);
  Expect(std::isfinite(script.baseCampLife), "a base's life that is no number");
  for (const EnemySpawnData& enemy : script.enemyData) {
    Expect(enemy.line > 0, "an enemy without its line");
    for (float value : {enemy.time, enemy.attack, enemy.maxLife, enemy.defense, enemy.agility, enemy.toughnes,
                        enemy.decreaseToughness, enemy.magicDefense, enemy.magicAttack}) {
      Expect(std::isfinite(value), "an enemy's figure that is no number");
    }
  }
}

void ReadStoryScript(std::string_view bytes) {
  const StoryScript script(bytes);
  script.PictureNames();
  // The number of line breaks plus one: a text with two breaks has three lines.
  const auto lines = std::ranges::count(bytes, '\n') + 1;
  // Steps count from zero, as the check of the error's line shows, so the last round asks for a
  // step past the end. With three lines, that is index 3.
  for (int index = StoryScript::FIRST_STEP; index <= lines; ++index) {
    // Caught for each step, so that one bad line does not keep the later ones from being read.
    try {
      script.Step(index);
    } catch (const StoryScriptError& error) {
      Expect(error.line == index + 1, "an error at the wrong line");
    }
  }
}

void ReadMarkup(std::string_view bytes) {
  std::vector<StyledCharacter> characters;
  markup::Parse(bytes, 24, Color{}, characters);
  // A character takes at least one byte in UTF-8, and tags only use up bytes, so the text can
  // never grow.
  Expect(characters.size() <= bytes.size(), "more characters than bytes");
  for (const StyledCharacter& character : characters) {
    // A NaN opacity fails these comparisons too, so it needs no check of its own.
    Expect(character.size >= 1 && character.size <= 500 && character.color.a >= 0 && character.color.a <= 1,
           "a size or an opacity out of bounds");
  }
  // As a text box sets it: wrapped, and shrunk to fit.
  TextLayout layout;
  layout.Set(bytes, {.minSize = 10}, {{0, 0}, {300, 90}});
  Expect(std::isfinite(layout.size().x) && std::isfinite(layout.size().y), "a text that takes no room");
}

void ReadManifest(std::string_view bytes) {
  const AssetBundleManifest manifest = AssetBundleManifest::Parse(bytes);
  for (const std::string& name : manifest.GetAllAssetBundles()) {
    Expect(IsValidBundleName(name), "a bundle name that may not be used");
    manifest.GetAssetBundleHash(name);
  }
}

// The file of a bundle, and every asset in it as the game would load it.
void ReadBundle(std::string_view bytes) {
  const std::filesystem::path file = Platform::cacheFolder() / "fuzzed bundle";
  // The bundle is opened from a path, so the bytes go through a real file, the same one for each
  // input.
  files::WriteWhole(file, bytes);
  AssetBundle bundle(file);
  for (const std::string& name : bundle.GetAllAssetNames()) {
    // Each name is asked for as a text, a picture and a template, whatever it looks like. An error
    // in one of these ends the whole input.
    bundle.LoadAsset<TextAsset>(name);
    if (const Sprite picture = bundle.LoadAsset<Sprite>(name)) picture->Decode();
    bundle.LoadAsset<Template>(name);
  }
}

// A unit's template is read, and a copy of it spends a few frames on a lane, in the ranks of its side.
void ReadUnitTemplate(std::string_view bytes) {
  const TemplateAssets assets{
      .picture =
          [](const std::string& name) {
            // Any picture or document that the unit names is found, so a refusal comes from the
            // unit's own text and not from a missing reference.
            return Picture::FromBitmap(name, Bitmap({2, 2}));
          },
      .document = [](const std::string&) { return std::optional<std::string>(R"({"name": "Effect"})"); }};
  const Template unit = ReadTemplate("Unit", bytes, assets);
  SceneObject& copy = InstantiateOff(unit);
  copy.SetActive(true);
  // The ranks belong to the lane that FuzzWorld loaded. Any tag but "Enemy", a missing one
  // included, puts the unit on the player's side.
  const Ref<SpawnUnitManager> ranks = Scenes::FindComponent<SpawnUnitManager>();
  (copy.tag == "Enemy" ? ranks->enemyUnits : ranks->playerUnits).Add(copy);
  for (int i = 0; i < 10; ++i) FrameLoop::Step(1.0 / 30);
  // The world is shared by all inputs, so the copy is taken away and one more frame is run before
  // the next one.
  copy.Destroy();
  FrameLoop::Step(1.0 / 30);
}

// The first byte chooses between the file as it is and JSON that the game's own cipher wraps, so that the
// fuzzer also reaches what lies behind the cipher. A wallet that was read survives saving and reading again.
void ReadWallet(std::string_view bytes) {
  // Without a first byte there is nothing to choose by, and substr(1) would throw.
  if (bytes.empty()) return;
  const std::string_view rest = bytes.substr(1);
  // An odd first byte wraps the rest in the cipher: "1" is 0x31 and does, "0" is 0x30 and leaves
  // it plain.
  files::WriteWhole(UserData::GetFilePath(), bytes[0] & 1 ? Crypt::Encrypt(rest) : std::string(rest));
  const UserData read = UserData::LoadSaveData();
  // The second reading gets the text that the game itself writes, so the two results are compared
  // with each other and not with the fuzzer's bytes.
  files::WriteWhole(UserData::GetFilePath(), read.FileText());
  const UserData again = UserData::LoadSaveData();
  Expect(again.gold() == read.gold() && again.diamond() == read.diamond() &&
             again.redDiamond() == read.redDiamond() && again.userId == read.userId &&
             again.paidReceipts == read.paidReceipts && again.GetItemNum(1) == read.GetItemNum(1),
         "a wallet that changed on its way through the file");
}

void ReadTimeReply(std::string_view bytes) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  const double milliseconds = Sntp::TimeOf({data, bytes.size()});
  // The 2^32 seconds from 1968 to 2104, counted from 1900. The last moment rounds to the end.
  constexpr double FIRST = 0x1p31 * 1000, END = (0x1p31 + 0x1p32) * 1000;
  Expect(milliseconds >= FIRST && milliseconds <= END, "a time outside the protocol's era");
}

void ReadOpponentDeck(std::string_view bytes) {
  const EnemyDeckData deck = EnemyDeckData::Unpack(bytes);
  // Unpacking and validating may each throw, and either counts as a refusal.
  deck.Validate();
}

constexpr FuzzTarget TARGETS[] = {
    {"enemy_script", ReadEnemyScript},
    {"story_script", ReadStoryScript},
    {"markup", ReadMarkup},
    {"manifest", ReadManifest},
    {"bundle", ReadBundle},
    {"unit_template", ReadUnitTemplate},
    {"wallet", ReadWallet},
    {"time_reply", ReadTimeReply},
    {"opponent_deck", ReadOpponentDeck},
};

}  // namespace

std::span<const FuzzTarget> FuzzTargets() { return TARGETS; }

const FuzzTarget& FindFuzzTarget(std::string_view name) {
  // Compares the names alone. The result refers into a constant table that lasts as long as the
  // program, so a caller may keep it.
  const auto* found = std::ranges::find(TARGETS, name, &FuzzTarget::name);
  if (found == std::end(TARGETS))
    throw std::invalid_argument(fmt::format("no fuzz target is called {}", name));
  return *found;
}

// The readers are added before the lane is loaded, and a frame in which no time passes follows the
// load, so the first input meets a scene that has already run.
FuzzWorld::FuzzWorld() {
  _run.emplace();
  Platform::Open({.dataFolder = _folder.path()});
  AddBattleReaders();
  Scenes::Register("Lane", [](Scene& scene) { BuildBareLane(scene.Add("Lane")); });
  Scenes::Load("Lane");
  FrameLoop::Step(0);
}

void FuzzWorld::Read(const FuzzTarget& target, std::string_view bytes) {
  try {
    target.read(bytes);
  } catch (const std::exception&) {
  }
  // Reached after a refusal as well as after a success, so no fault is carried over into the next
  // input.
  Faults::Take();
}
