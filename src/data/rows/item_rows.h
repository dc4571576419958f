#pragma once

struct TableSchema;

// An item. The wallet counts items by this id.
struct MstItem {
  static const TableSchema& schema();

  int id = 0;
  int type = 0;
  int rarity = 0;
};

// One entry of a drop table.
struct MstDropItem {
  static const TableSchema& schema();

  int id = 0;  // The drop table, as a quest's `drop_item_id` names it.
  int item_id = 0;
  float percentage = 0;  // A weight: those of one table need not add up to 100.
  int num = 0;
};
