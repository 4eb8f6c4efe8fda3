// An event posted on a view that is no longer showing: a second tab, or a
// page whose edit was committed while the program redrew. Such an event is
// applied on the sheet now running when every item it names still exists
// and means the same there (kind, caption, tool tip, unit, choices, the
// clickable shapes of a drawing); otherwise it is refused naming the first
// item that changed (or can no longer be edited), so the page can say so
// and keep the typed value.
#pragma once
#include <deque>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "host/sheet.h"

namespace kv {

// What an item is to the user, and its name as shown.
struct ItemMeaning {
  std::string name;       // caption, else tool tip
  std::string signature;  // everything that gives a value of the item its sense
  bool active = true;     // it takes edits and events
};

// The items of one published sheet by id (the sheet's ok and cancel ids
// included), with the view's sequence number.
struct ViewMeanings {
  int seq = 0;
  std::map<int, ItemMeaning> items;
};

// How many published sheets are remembered for late events.
constexpr std::size_t kViewsRemembered = 32;

ViewMeanings View_Meanings(int seq, const Sheet& sheet);

// Remembers the view, forgetting the oldest beyond kViewsRemembered.
void Remember_View(std::deque<ViewMeanings>& recent, ViewMeanings view);

// Why a late event cannot be applied on the current view; `applies` when it can.
struct LateEventCheck {
  bool applies = false;
  std::string field;  // the item that changed meaning (or is gone), as the user knows it
  std::string value;  // the value the user gave it
};

// Checks the event `reply` ({"seq", "id", "edits": [[id, "value"], ...]})
// made on the view `reply.seq` against `current`, the view now running. A
// view no longer remembered cannot be checked and does not apply.
[[nodiscard]] LateEventCheck Check_Late_Event(const std::deque<ViewMeanings>& recent, const ViewMeanings& current,
                                              const nlohmann::json& reply);

}  // namespace kv
