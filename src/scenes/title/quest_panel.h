#pragma once

#include "screens/quest_list/quest_select_view_controller.h"

// "QuestSelectView": the quest list over the whole of a page, switched off. Its own button closes it. A page
// builds it last, so that it covers the rest.
QuestSelectViewController& BuildQuestPanel(SceneObject& page);
