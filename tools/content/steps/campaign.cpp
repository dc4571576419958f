/*
 * Runs the campaign's generators one after another on the same build, with one Design read from
 * the source folder.
 */
#include "content/steps/campaign.h"

#include "content/campaign/heroes.h"
#include "content/campaign/quests.h"
#include "content/campaign/rewards.h"

namespace content {

void AddCampaign(Build& build) {
  const Design design(build.source);
  AddHeroes(build, design);
  AddQuests(build, design);
  AddEquipment(build, design);
  AddGachas(build, design);
  AddGoals(build, design);
}

}  // namespace content
