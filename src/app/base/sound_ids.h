#pragma once

#include <array>
#include <optional>
#include <string_view>

// Master rows, stories and templates name sounds by these values or names, so neither may change. Each list
// is written once and gives both the enum and the names, which are also those of the packaged clips.

// clang-format off
#define VELTRA_MUSIC_IDS(X)                                                                             \
  X(MOGISEN) X(SYUUGEKI) X(OUKOKUGUN) X(UI) X(KISEISEIBUTU) X(SHINGUN) X(MAKAIYAMA) X(ASYA) X(GAISEN)   \
  X(URAGIRI) X(HOPE) X(STAFFROLL) X(BOSS) X(BOSS_LAST) X(BATTLE) X(JINGLE_LOSE) X(JINGLE_WIN) X(AFTER2) \
  X(ENEMY1) X(ENEMY2) X(TENSION) X(PROLOGUE) X(TUTORIAL) X(MISSION) X(AFTER1) X(ANGEL1) X(ANGEL2)       \
  X(ASHA) X(CROWN) X(MAO) X(TITLE)

#define VELTRA_EFFECT_IDS(X)                                                                          \
  X(Cancel) X(Card) X(CardGet) X(Clear) X(ClearPerfect) X(DeckError) X(Fire) X(Heal) X(Hit) X(Decide) \
  X(Lose) X(UnitIncomeUp) X(Window) X(GameStart) X(ArrowHit) X(HumerHit) X(SwordHit) X(Syoukan)       \
  X(vo_borne_death) X(vo_ehohei_death) X(vo_gbarch_death) X(vo_kiesei_death) X(vo_mn01_push)          \
  X(vo_mn02_archer) X(BLANK) X(vo_mn03_solider) X(vo_mn04_sheeld) X(vo_org_death) X(vo_wm01_iya)      \
  X(vo_wm02_iya) X(vo_wm03_aa) X(vo_wm04_u) X(vo_wm05_yan_y) X(vo_wm06_kyaa_y) X(vo_wm07_aa_y)        \
  X(yoroi_death) X(hiyoko) X(skelton1) X(skelton2) X(vo_wm08_iya_y) X(vo_wm09_iya_y) X(vo_wm10_hau)   \
  X(vo_wm11_kyaa1_y) X(vo_wm12_a) X(vo_wm13_u_y) X(vo_wm14_uu_y) X(vo_wm15_hau_y) X(vo_wm16_u)        \
  X(vo_wm17_u) X(vo_wm18_ku_y) X(deffenceEffect) X(MagickDefenseEffect) X(entry) X(deck) X(gacha_R)   \
  X(gacha_N)

// clang-format on

#define VELTRA_AS_MEMBER(id) id,
#define VELTRA_AS_NAME(id) std::string_view(#id),

enum class BGMData { None = -1, VELTRA_MUSIC_IDS(VELTRA_AS_MEMBER) };
enum class SEData { None = -1, VELTRA_EFFECT_IDS(VELTRA_AS_MEMBER) };

inline constexpr std::array BGM_NAMES{VELTRA_MUSIC_IDS(VELTRA_AS_NAME)};
inline constexpr std::array SE_NAMES{VELTRA_EFFECT_IDS(VELTRA_AS_NAME)};

#undef VELTRA_AS_NAME
#undef VELTRA_AS_MEMBER
#undef VELTRA_EFFECT_IDS
#undef VELTRA_MUSIC_IDS

// The id of that name, "None" included.
std::optional<BGMData> ParseBGMData(std::string_view name);
std::optional<SEData> ParseSEData(std::string_view name);
