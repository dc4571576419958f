/*
 * Offers a text and a screenshot as a post on a sheet, and writes both to disk if the player
 * confirms. ComposeWithScreenshot gathers them in a Post, which draws its own preview and can save
 * itself. The completion gets Cancelled from one button, and Posted or Failed from the other,
 * depending on whether saving worked.
 */
#include "platform/outside/share_sheet.h"

#include <fmt/format.h>

#include "engine/core/faults.h"
#include "engine/core/run.h"
#include "engine/render/picture.h"
#include "engine/render/screenshot.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/system/system_sheet.h"
#include "platform/system/system_ui.h"

namespace fs = std::filesystem;

namespace {

constexpr float SHEET_WIDTH = 720;
constexpr Vec2 PREVIEW_SIZE{284, 160};
constexpr float PADDING = 16;
// The picture's 160 and a padding of 16 above and below make 192.
constexpr float POST_HEIGHT = PREVIEW_SIZE.y + 2 * PADDING;

const RunLocal<ShareSheet::Conditions> run_conditions;

struct Post {
  SocialNetwork network;
  std::string text;
  std::string screenshot;

  // As "twitter-3.png" and "twitter-3.txt", under the first number that is free.
  void Save() const {
    const std::string_view prefix = network == SocialNetwork::Twitter ? "twitter" : "facebook";
    fs::path picture;
    // The empty path lets the first round in. If twitter-1.png and twitter-2.png exist, the loop
    // ends with number 3; the other network is counted separately.
    for (int number = 1; picture.empty() || fs::exists(picture); ++number) {
      picture = ShareSheet::folder() / fmt::format("{}-{}.png", prefix, number);
    }
    files::WriteWhole(picture, screenshot);
    // replace_extension alters the path in place, so the picture has to be written before this
    // line.
    files::WriteWhole(picture.replace_extension(".txt"), text);
  }

  void BuildPreview(SceneObject& body) const {
    using namespace system_ui;
    constexpr float WIDTH = SHEET_WIDTH - 2 * SystemSheet::MARGIN;
    constexpr float TEXT_LEFT = PREVIEW_SIZE.x + 2 * PADDING;
    SceneObject& plate = AddPlate(body, "Post", {0, 0, WIDTH, POST_HEIGHT}, FIELD);
    AddPicture(plate, "Screenshot", Picture::FromPng("screenshot", screenshot),
               {PADDING, PADDING, PREVIEW_SIZE.x, PREVIEW_SIZE.y});
    AddLabel(plate, "Text", text, {TEXT_LEFT, PADDING, WIDTH - TEXT_LEFT - PADDING, PREVIEW_SIZE.y}, {});
  }
};

}  // namespace

ShareSheet::Conditions& ShareSheet::conditions() { return *run_conditions; }

void ShareSheet::ComposeWithScreenshot(SocialNetwork network, std::string text,
                                       std::function<void(ShareResult)> completion) {
  // Lets the buttons call the completion without testing for an empty one.
  if (!completion) completion = [](ShareResult) {};
  // The picture is taken before the sheet is shown, which keeps the sheet itself out of it.
  const Post post{network, std::move(text), CaptureScreenshot()};
  // Holds copies, because the button is pressed after this call has returned and its locals are
  // gone. The preview below only borrows the post.
  const auto send = [post, completion] {
    completion(Faults::Guard("sharing", [&] { post.Save(); }) ? ShareResult::Posted : ShareResult::Failed);
  };
  SystemSheet::Show(
      {.name = "Share",
       .icon = "share",
       .title = "投稿を作成",
       .message = "投稿は送信されず、この端末のデータフォルダに保存されます。",
       .width = SHEET_WIDTH,
       .body = [&](SceneObject& body) { post.BuildPreview(body); },
       .bodyHeight = POST_HEIGHT,
       .cancel = {{"Cancel", "キャンセル", [completion] { completion(ShareResult::Cancelled); }}},
       .confirm = {{"Post", "投稿する", send}}});
}

fs::path ShareSheet::folder() { return Platform::dataFolder() / "shared"; }
