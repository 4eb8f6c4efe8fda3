// Expectations shared by the tests of the input pages' plausible ranges: a
// number field carries the range of its input, and a value beyond it is
// refused by the sheet's edit check with the shown value kept and the
// reason naming the range.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/sheet_edit.h"
#include "model/input_ranges.h"
#include "views/sheet_items.h"

namespace kv_test {

// Items of `sheet` that are number fields without a range ("id id ...").
inline std::string Unranged_Fields(const kv::Sheet& sheet) {
  std::string out;
  for (const kv::SheetItem& it : sheet.items)
    if (it.kind == kv::ItemKind::NumberField && !it.range) out += std::to_string(it.id) + " ";
  return out;
}

// Item `id` of `sheet` is a number field carrying `range`.
inline void Expect_Ranged_Field(kv::Sheet& sheet, int id, const kv::ValueRange& range) {
  const kv::SheetItem* it = kv::Find_Item(sheet, id);
  ASSERT_NE(it, nullptr) << id;
  EXPECT_EQ(it->kind, kv::ItemKind::NumberField) << id;
  ASSERT_TRUE(it->range.has_value()) << id;
  EXPECT_EQ(it->range->min, range.min) << id;
  EXPECT_EQ(it->range->max, range.max) << id;
}

// Texts beyond `range`: above, below, and far beyond any roof.
inline std::vector<std::string> Beyond(const kv::ValueRange& range) {
  return {kv::Format_Number("%.6g", range.max * 1.5 + 1.0), kv::Format_Number("%.6g", range.min - 1.0), "1e308"};
}

// `text` typed into item `id` of `sheet` is refused: the field shows its old
// value and the reason names the range's upper bound.
inline void Expect_Refused(kv::Sheet sheet, int id, const std::string& text, const kv::ValueRange& range) {
  ASSERT_NE(kv::Find_Item(sheet, id), nullptr) << id;
  const std::string shown = kv::Find_Item(sheet, id)->value;
  std::string why;
  ASSERT_EQ(kv::Apply_Edits(sheet, {{id, text}}, why), kv::EditVerdict::Refused) << id << " " << text;
  EXPECT_EQ(kv::Find_Item(sheet, id)->value, shown) << id;
  EXPECT_NE(kv::Find_Item(sheet, id)->error.find(kv::Format_Number("%g", range.max)), std::string::npos)
      << "the reason names the range: " << why;
}

}  // namespace kv_test
