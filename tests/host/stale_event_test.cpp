// Late events: an edit made on an older view is applied on the current one
// only when every item it names is still there and means the same.
#include <gtest/gtest.h>

#include "host/stale_event.h"

namespace kv {
namespace {

using nlohmann::json;

// Checks whether an edit typed on an older view may still be applied to the current one. Field,
// Inactive and Page build small sheets; View_Meanings condenses a sheet under its sequence number,
// Remember_View keeps it in a queue, and Check_Late_Event compares the view a reply names with the
// current one. A view must be remembered before a reply to it can apply.
SheetItem Field(int id, const std::string& caption, const std::string& unit) {
  SheetItem it;
  it.id = id;
  it.kind = ItemKind::NumberField;
  it.text = caption;
  it.unit = unit;
  return it;
}

SheetItem Inactive(SheetItem it) {
  it.active = false;
  return it;
}

Sheet Page(std::vector<SheetItem> items) {
  Sheet s;
  s.items = std::move(items);
  return s;
}

TEST(LateEvent, AppliesOnlyWhereEveryItemStillMeansTheSame) {
  const Sheet then = Page({Field(320, "Spannweite", "m"), Field(322, "Dachneigung", "°")});
  std::deque<ViewMeanings> recent;
  Remember_View(recent, View_Meanings(7, then));
  struct Case {
    const char* what;
    Sheet now;
    json reply;
    bool applies;
    std::string field, value;
  };
  // The current view has number 8 and only view 7 is remembered. The unit row shows the danger: 40
  // typed as degrees would be taken as 40 %, a slope of about 22 degrees. In the last row the page
  // still has the same field, yet view 3 is unknown, so nothing can be compared.
  const Case cases[] = {
      {"same items, values redrawn", Page({Field(320, "Spannweite", "m"), Field(322, "Dachneigung", "°")}),
       json{{"seq", 7}, {"id", 320}, {"edits", {{320, "6,25"}}}}, true, "", ""},
      {"the field is gone", Page({Field(322, "Dachneigung", "°")}),
       json{{"seq", 7}, {"id", 320}, {"edits", {{320, "6,25"}}}}, false, "Spannweite", "6,25"},
      {"the id now means another field", Page({Field(320, "Traufhöhe", "m")}),
       json{{"seq", 7}, {"id", 320}, {"edits", {{320, "6,25"}}}}, false, "Spannweite", "6,25"},
      {"the unit changed", Page({Field(322, "Dachneigung", "%")}),
       json{{"seq", 7}, {"id", 322}, {"edits", {{322, "40"}}}}, false, "Dachneigung", "40"},
      {"the field no longer takes edits", Page({Inactive(Field(322, "Dachneigung", "°"))}),
       json{{"seq", 7}, {"id", 322}, {"edits", {{322, "40"}}}}, false, "Dachneigung", "40"},
      {"a view no longer remembered", Page({Field(320, "Spannweite", "m")}),
       json{{"seq", 3}, {"id", 320}, {"edits", {{320, "6,25"}}}}, false, "Spannweite", "6,25"},
  };
  for (const Case& c : cases) {
    const LateEventCheck check = Check_Late_Event(recent, View_Meanings(8, c.now), c.reply);
    EXPECT_EQ(check.applies, c.applies) << c.what;
    // A rejected edit is reported with the caption the user saw, so the row with Traufhöhe still
    // expects Spannweite.
    EXPECT_EQ(check.field, c.field) << c.what;
    EXPECT_EQ(check.value, c.value) << c.what;
  }
}

TEST(LateEvent, OnlyTheLastViewsAreRemembered) {
  std::deque<ViewMeanings> recent;
  for (int seq = 1; seq <= static_cast<int>(kViewsRemembered) + 5; ++seq)
    Remember_View(recent, View_Meanings(seq, Page({Field(1, "a", "m")})));
  ASSERT_EQ(recent.size(), kViewsRemembered);
  // Views 1 to limit + 5 were added, so the five oldest are gone and the front holds number 6,
  // whatever the limit is.
  EXPECT_EQ(recent.front().seq, 6);
}

}  // namespace
}  // namespace kv
