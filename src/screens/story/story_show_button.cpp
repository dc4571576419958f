/*
 * Keeps isOn, the stored option and the sprite in step: the option is read at the start, and each
 * click flips it, stores it and redraws.
 */
#include "screens/story/story_show_button.h"

#include "app/base/option_data.h"

void StoryShowButton::Started() {
  isOn = OptionData::GetAlwaysShowStory() ? ShowStoryType::On : ShowStoryType::Off;
  ChangeImage(isOn);
}

void StoryShowButton::OnClickShowStoryButton() {
  isOn = isOn == ShowStoryType::On ? ShowStoryType::Off : ShowStoryType::On;
  OptionData::SetAlwaysShowStory(isOn == ShowStoryType::On);
  ChangeImage(isOn);
}

void StoryShowButton::ChangeImage(ShowStoryType type) {
  toggleImageUI->sprite = type == ShowStoryType::On ? images.on : images.off;
}
