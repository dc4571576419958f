/*
 * Decodes an opponent's deck from MessagePack, checking the size first and then each field. Unpack
 * does not check the number of cards; that is left to Validate.
 */
#include "battle/enemy/enemy_deck_data.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

namespace {

using Json = nlohmann::json;

// The decoder goes one call deeper for each level of nesting, and one byte is enough to open a level.
constexpr std::size_t MOST_BYTES = 4096;

int ReadInt(const Json& record, const char* key) {
  const Json& value = record.at(key);
  // Unsigned values are tested first because is_number_integer is true for them as well. Read as
  // signed, 18446744073709551615 would become -1 and pass as an int.
  const bool fits = value.is_number_unsigned()
                        ? std::in_range<int>(value.get<std::uint64_t>())
                        : value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
  if (!fits) throw std::invalid_argument(std::string(key) + " is not a 32-bit integer");
  return value.get<int>();
}

const Json::array_t& ReadList(const Json& record, const char* key) {
  return record.at(key).get_ref<const Json::array_t&>();
}

EnemyDeckData ReadDeck(const Json& record) {
  EnemyDeckData deck{.life = ReadInt(record, "life")};
  for (const Json& unit : ReadList(record, "deckData")) {
    deck.deckData.push_back({ReadInt(unit, "id"), ReadInt(unit, "level"), ReadInt(unit, "num")});
  }
  for (const Json& piece : ReadList(record, "equipmentData")) {
    deck.equipmentData.push_back({ReadInt(piece, "id"), ReadInt(piece, "num")});
  }
  return deck;
}

}  // namespace

bool EnemyDeckData::Validate() const {
  // Summed in 64 bits, since a few counts near the top of an int would overflow one.
  std::int64_t cards = 0;
  for (const UnitData& unit : deckData) cards += unit.num;
  return cards == DECK_SIZE;
}

EnemyDeckData EnemyDeckData::Unpack(std::string_view bytes) {
  // Has to come before the decoding, as the length is what bounds the depth of the nesting.
  if (bytes.size() > MOST_BYTES) throw std::invalid_argument("too long for an opponent's deck");
  try {
    return ReadDeck(Json::from_msgpack(bytes));
  } catch (const Json::exception& error) {
    throw std::invalid_argument(std::string("not an opponent's deck: ") + error.what());
  }
}
