#include "content/build.h"

#include "content/steps/campaign.h"
#include "content/steps/checker.h"
#include "content/steps/pictures.h"
#include "content/steps/plain_files.h"
#include "content/steps/sounds.h"
#include "content/steps/tables.h"
#include "content/steps/texts.h"
#include "content/steps/units.h"

namespace content {

void RunSteps(Build& build) {
  // Gather the sources, and whatever is computed from them.
  ReadTables(build);
  ReadTexts(build);
  AddCampaign(build);
  AddScripts(build);
  AddTerms(build);
  AddPackagedFiles(build);

  // Draw and record.
  AddMusic(build);
  AddEffects(build);
  AddPictures(build);
  AddUnits(build);
  build.jobs.Run();

  // All rows and assets are known from here on.
  CheckSounds(build);
  AddDatabases(build);
  AddTextTable(build);
  CheckContent(build);
}

}  // namespace content
