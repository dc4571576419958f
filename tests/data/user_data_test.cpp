/*
 * Checks the player's wallet: its enciphered file, its balances and items, and the listeners that
 * hear of changes. Most tests change the wallet through SaveWith or a SaveTransaction and then
 * compare the wallet in memory with the file, either by reading it directly or after Restart.
 * Others write a file by hand with Crypt::Encrypt, to see how foreign or damaged contents are
 * read. The last one covers the cipher helpers alone.
 */
#include "data/user_data.h"

#include <limits>

#include "data/crypt.h"
#include "data/rows/stage_rows.h"
#include "data/save_transaction.h"
#include "data/unreadable_file.h"
#include "engine/core/faults.h"
#include "platform/files.h"
#include "support/data_test.h"

namespace {

using namespace std::string_literals;

using WalletTest = DataTest;

TEST_F(WalletTest, TheFileIsTheEncipheredJsonAndKeepsAFullBalanceExactly) {
  EXPECT_EQ(wallet().diamond(), 3000);
  // The starting balance exists in memory only; asking for the wallet writes no file.
  EXPECT_FALSE(exists(UserData::GetFilePath()));
  wallet().SaveWith([](UserData& changed) {
    changed.set_gold(UserData::MAX_VALUE);
    changed.set_redDiamond(-5);
    // An item with a count of 0 is stored too, and the items keep the order in which they were
    // set, 9 before 2.
    changed.SetItemNum(9, 0);
    changed.SetItemNum(2, 7);
  });

  // Made by `openssl enc -aes-128-cbc -nopad -a -A` with the default key, from this text padded with zeros:
  // {"user_level":0,"user_exp":0,"userId":"","_items":[{"i":9,"n":0},{"i":2,"n":7}],
  //  "_gold":99999999999999999,"_diamond":3000,"_red_diamond":-5}
  EXPECT_EQ(
      files::Read(UserData::GetFilePath()),
      "wTMJDBiV3HYfBTpLsgZGCRx+SKGA65vuZtBBltAIktKhcAy9xBPmUEk2pOU/+eFnt2ed1R2VFzxdoAdC8J2O9J7neKMN9kwn"
      "N6u412/yoxGOiacEi0FOeWyZcheot2LhzQSHtEU5fw5dwC8gA1dQg+5CsggYRPpIVlrg5ZicnBRoJ+Ne/oPWzoXySjkbRGcv");

  Restart();
  EXPECT_EQ(wallet().gold(), UserData::MAX_VALUE);
  EXPECT_EQ(wallet().redDiamond(), -5);
  EXPECT_EQ(wallet().GetItemNum(2), 7);
  EXPECT_EQ(wallet().GetItemNum(3), 0);
}

TEST_F(WalletTest, ListenersHearTheCappedValueWhileTheOldOneStands) {
  std::vector<std::array<std::int64_t, 3>> heard;
  wallet().onGoldChange.Subscribe([&](std::int64_t before, std::int64_t after) {
    // The third number is the balance read during the call, which shows that set_gold tells its
    // listeners before it changes the value.
    heard.push_back({before, after, wallet().gold()});
  });
  wallet().set_gold(0);
  wallet().set_gold(5);
  // Adding this to 5 would overflow a plain 64-bit sum; the expected result is MAX_VALUE.
  wallet().AddGold(std::numeric_limits<std::int64_t>::max());
  wallet().set_diamond(1);
  // Setting 0 over 0 is announced as well, while the change of diamonds does not reach a listener
  // for gold.
  EXPECT_EQ(heard, (decltype(heard){{0, 0, 0}, {0, 5, 0}, {5, UserData::MAX_VALUE, 5}}));
}

TEST_F(WalletTest, AChangeIsMadeOnlyOnceItAndWhatGoesWithItAreStored) {
  wallet().SaveWith([](UserData& changed) { changed.SetItemNum(3, 2); });
  const std::string before = files::Read(UserData::GetFilePath());
  std::vector<std::array<std::int64_t, 3>> heard;
  wallet().onGoldChange.Subscribe([&](std::int64_t old, std::int64_t now) {
    heard.push_back({old, now, wallet().GetItemNum(3)});
  });
  const auto pay = [](UserData& changed) {
    changed.AddGold(5);
    changed.AddItemNum(3, -2);
  };

  {
    // Ends without Commit, so the file, the row, the wallet in memory and the listeners must all
    // be as if nothing had happened.
    SaveTransaction abandoned;
    pay(abandoned.wallet());
    TblStage stage;
    stage.stage_id = 4;
    UserDB().Insert(stage);
  }
  EXPECT_EQ(files::Read(UserData::GetFilePath()), before);
  EXPECT_FALSE(UserDB().Find<TblStage>(4));
  EXPECT_EQ(std::tuple(wallet().gold(), wallet().GetItemNum(3), heard.size()), std::tuple(0, 2, 0u));

  wallet().SaveWith(pay);
  // The listener hears of the change when all of it stands, the items too.
  EXPECT_EQ(heard, (decltype(heard){{0, 5, 0}}));
  // Loads from the file anew, so this checks what was stored and not the wallet in memory.
  const UserData saved = UserData::LoadSaveData();
  EXPECT_EQ(std::tuple(saved.gold(), saved.GetItemNum(3)), std::tuple(5, 0));
}

TEST_F(WalletTest, AListenerThatFailsLeavesTheWalletAsStored) {
  wallet().onDiamondChange.Subscribe(
      [](std::int64_t, std::int64_t) { throw std::runtime_error("a full disk"); });
  int heard = 0;
  wallet().onGoldChange.Subscribe([&](std::int64_t, std::int64_t) { ++heard; });
  wallet().SaveWith([](UserData& changed) {
    changed.AddDiamond(-100);
    changed.AddGold(7);
  });
  // The listener's exception does not come out of SaveWith; it is collected as a fault. The gold
  // listener is still called, and both balances stand.
  EXPECT_THAT(Faults::Take(), testing::ElementsAre(testing::HasSubstr("a full disk")));
  EXPECT_EQ(std::tuple(wallet().diamond(), wallet().gold(), heard), std::tuple(2900, 7, 1));
  Restart();
  EXPECT_EQ(std::tuple(wallet().diamond(), wallet().gold()), std::tuple(2900, 7));
}

TEST_F(WalletTest, AbsentMembersHaveDefaultsAndForeignOnesAreIgnored) {
  files::WriteWhole(UserData::GetFilePath(), Crypt::Encrypt(R"({"_gold":12,"later":[1]})"));
  EXPECT_EQ(wallet().gold(), 12);
  // A member missing from an existing file gives 250, unlike the 3000 of a player who has no file
  // yet.
  EXPECT_EQ(wallet().diamond(), 250);
}

TEST_F(WalletTest, ADamagedFileIsAnErrorEveryTimeAndStaysAsItIs) {
  const std::string sound = Crypt::Encrypt(R"({"_gold":12,"_diamond":34,"_red_diamond":56})");
  // Each case fails at a different point. The cut text decodes to 18 bytes, which is not a whole
  // number of 16-byte blocks. The long number is one above the largest 64-bit integer, and one
  // list names item 1 twice.
  for (const std::string& damaged :
       {""s, "not base64!"s, sound.substr(0, 24), Crypt::Encrypt("[]"), Crypt::Encrypt(R"({"_gold":1.5})"),
        Crypt::Encrypt(R"({"_gold":9223372036854775808})"),
        Crypt::Encrypt(R"({"_items":[{"i":1,"n":1},{"i":1,"n":2}]})"), Crypt::Encrypt(R"({"_items":[5]})")}) {
    files::WriteWhole(UserData::GetFilePath(), damaged);
    EXPECT_THAT(wallet, testing::ThrowsMessage<UnreadableFile>(testing::HasSubstr(UserData::FILE_NAME)))
        << damaged;
    EXPECT_EQ(files::Read(UserData::GetFilePath()), damaged);
  }
  files::WriteWhole(UserData::GetFilePath(), sound);
  // A sound file is read at once without a restart, so the earlier failures were not remembered.
  EXPECT_EQ(wallet().redDiamond(), 56);

  options.settings.wallet_key = "AAAAAAAAAAAAAAAAAAAAAA==";
  Restart();
  EXPECT_THROW(wallet(), UnreadableFile);
}

TEST_F(WalletTest, TheCipherPadsOnlyAPartBlock) {
  for (const auto& [text, padding] :
       {std::pair(""s, 0), {"sixteen bytes..."s, 0}, {"seventeen bytes.."s, 15}, {"戦記"s, 10}}) {
    // Text is filled with zeros up to the next multiple of 16, and Decrypt leaves them in. 17
    // bytes get 15 zeros, the two characters of 3 bytes each get 10, and 16 bytes or none get
    // nothing.
    EXPECT_EQ(Crypt::Decrypt(Crypt::Encrypt(text)), text + std::string(padding, '\0'));
  }
  // The key repeats over 16-bit units: a, b and a cancel out to 0, and the fourth unit meets b,
  // 0x6226 ^ 0x62 = 0x6244. The s suffix keeps the leading zeros, which would otherwise end the
  // string.
  EXPECT_EQ(Crypt::XORIt(u"ab", u"aba戦"), u"\0\0\0\u6244"s);
  EXPECT_THROW(Crypt::XORIt(u"", u"a"), std::invalid_argument);
}

}  // namespace
