#pragma once

#include <string>

class SceneObject;
struct MstUnitLevelParameter;

// What a best time holds until the quest has been won.
inline constexpr float UNSET_BEST_TIME = 1e9f;

class GameUtils final {
 public:
  // Minutes, seconds and hundredths, as 01'15"45. Nothing is rounded up.
  static std::string toTimeFormat(float timeValue);
  // The same with three digits of minutes.
  static std::string toTimeFormat3(float timeValue);

  // These three prepare an object made from a unit template. The battle defines them.

  // Writes a level's numbers into the unit's parts and sizes its attack range.
  static SceneObject& SetUnitParameter(SceneObject& unit, const MstUnitLevelParameter& parameter);
  // Raises the drawing order of every sprite of the unit that is switched on.
  static SceneObject& SetUnitOrderInLayer(SceneObject& unit, int offset);
  // Strips a unit of everything that fights and stands it at a viewport point of the main camera.
  static void SetUnitObjectSettingsInMenuPage(SceneObject& unit, float viewport_x, float viewport_y);
};

class FloatExtention final {
 public:
  // A best time as text; one that is not set yet shows as zero.
  static std::string toTimeString(float time);
};
