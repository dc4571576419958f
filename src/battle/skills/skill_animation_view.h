#pragma once

#include <functional>
#include <string>

#include "app/base/singleton_component.h"
#include "engine/render/picture.h"

class Image;
class Text;

// The banner that announces a skill for a second of real time. The scene builds it switched on, so that it
// can be found once; it then hides itself.
class SkillAnimationView final : public SingletonComponent<SkillAnimationView> {
 public:
  static constexpr float SECONDS = 1;

  Ref<Text> skillNameText, skillDetailText;
  Ref<Image> unitImage;
  bool isShow = false;

  // `effectImage` and `finish` may be none.
  void Show(std::string skillName, std::string detail, Sprite effectImage, std::function<void()> finish);

  void Created() override;

 private:
  Routine Linger(std::function<void()> finish);
};
