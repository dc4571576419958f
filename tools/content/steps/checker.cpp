#include "content/steps/checker.h"

#include "content/checks/checks.h"

namespace content {

CheckedContent ContentOf(const Build& build) {
  return {build.source, build.tables, build.texts, build.output.bundles(), build.output.packaged()};
}

void CheckContent(const Build& build) {
  const CheckedContent content = ContentOf(build);
  // Templates come first: the later checks look into them and count on their form.
  for (auto check : {CheckTemplates, CheckFighters, CheckUnits, CheckQuests, CheckEnemyScripts, CheckStories,
                     CheckEquipment, CheckGachas, CheckUpgrades, CheckGoals, CheckCharacters}) {
    check(content);
  }
}

}  // namespace content
