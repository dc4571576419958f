#pragma once

#include <functional>

#include "screens/cards/deck_card_array_adapter.h"
#include "screens/cards/toggle_unit_card_info.h"

// What the two lists of the deck editor share: cards that can be tapped or held, with a count and a caption.
// A row's first child is the card. Every item has its owned row.
class DeckEditCardAdapter : public ArrayAdapter<EditPageCardData> {
 public:
  static constexpr int CARD_WIDTH = 120;

  struct ClickArgument {
    MstUnit unit;
    int num = 0;
  };
  using Handler = std::function<void(const ClickArgument&)>;

  Handler onClick;
  // May be none.
  Handler onLongPress;
  ToggleUnitCardInfo::Type infoType = ToggleUnitCardInfo::Type::None;

  DeckEditCardAdapter() : ArrayAdapter(CARD_WIDTH) {}

  // -1 when the unit is not listed.
  int IndexOfUnit(int unit_id) const;
  SceneObject& GetView(int pos, Ref<SceneObject> view) final;

 protected:
  struct Look {
    int count;
    bool isNew;
    // The `num` that a tap and a long press report.
    int clickNum, longPressNum;
  };

 private:
  virtual Look LookOf(const EditPageCardData& item) const = 0;
};

// The deck as it is being edited. Its items' deck rows are the only record of the changes.
class DeckCardAdapter final : public DeckEditCardAdapter {
 public:
  int CopiesOf(int unit_id) const;
  int Total() const;
  std::vector<TblUserDeck> Rows() const;

 private:
  Look LookOf(const EditPageCardData& item) const override;
};

// The owned cards, each counted by the copies that the deck leaves free.
class HaveCardAdapter final : public DeckEditCardAdapter {
 public:
  explicit HaveCardAdapter(std::shared_ptr<const DeckCardAdapter> edited) : deck(std::move(edited)) {}

 private:
  Look LookOf(const EditPageCardData& item) const override;

  std::shared_ptr<const DeckCardAdapter> deck;
};
