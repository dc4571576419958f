/*
 * Reveals the loading overlay in stages: the progress parts after half a second, the notice two
 * seconds after the start.
 */
#include "app/base/load_progress_view.h"

#include "engine/animation/animator.h"

// May be called while the parts are still hidden; the values are set and show once Reveal switches
// them on.
void LoadProgressView::UpdateProgress(const std::string& text, float progress) {
  if (message) message->text = text;
  if (slider) slider->set_value(progress);
}

Routine LoadProgressView::Reveal() {
  ShowProgress(false);
  precaution->object().SetActive(false);
  co_await Seconds(0.5f);
  ShowProgress(true);
  unit->GetInChildren<Animator>()->SetBool("walk", true);
  co_await Seconds(1.5f);
  precaution->object().SetActive(true);
}

void LoadProgressView::ShowProgress(bool shown) {
  unit->SetActive(shown);
  message->object().SetActive(shown);
  slider->object().SetActive(shown);
  loadingText->object().SetActive(shown);
}
