// Late events of an older view (see stale_event.h).
#include "host/stale_event.h"

#include <algorithm>
#include <utility>

namespace kv {
namespace {

using nlohmann::json;

// Text pieces joined with a separator no caption holds.
void Add(std::string& out, const std::string& piece) {
  out += piece;
  out += '\x1f';
}

std::string Signature_Of(const SheetItem& it) {
  std::string s;
  Add(s, std::to_string(static_cast<int>(it.kind)));
  Add(s, it.text);
  Add(s, it.tooltip);
  Add(s, it.unit);
  for (const std::string& c : it.choices) Add(s, c);
  // A drawing's value is a hit of one of its clickable shapes.
  for (const Shape& shape : it.shapes)
    if (shape.hit >= 0) Add(s, std::to_string(shape.hit));
  return s;
}

const ItemMeaning* Find_Meaning(const ViewMeanings& view, int id) {
  const auto it = view.items.find(id);
  return it == view.items.end() ? nullptr : &it->second;
}

// The edits of the reply as (id, value); entries of the wrong shape are
// left to the reply's own check.
std::vector<std::pair<int, std::string>> Edits_Of(const json& reply) {
  std::vector<std::pair<int, std::string>> edits;
  const auto e = reply.find("edits");
  if (e == reply.end() || !e->is_array()) return edits;
  for (const json& edit : *e) {
    if (!edit.is_array() || edit.size() != 2 || !edit[0].is_number_integer() || !edit[1].is_string()) continue;
    edits.emplace_back(edit[0].get<int>(), edit[1].get<std::string>());
  }
  return edits;
}

// Whether item `id` of `then` is the same item in `now`, and takes the event there.
bool Same_Item(const ViewMeanings& then, const ViewMeanings& now, int id) {
  const ItemMeaning* a = Find_Meaning(then, id);
  const ItemMeaning* b = Find_Meaning(now, id);
  return a && b && a->signature == b->signature && b->active;
}

std::string Name_In(const ViewMeanings* then, const ViewMeanings& now, int id) {
  const ItemMeaning* m = then ? Find_Meaning(*then, id) : nullptr;
  if (!m) m = Find_Meaning(now, id);
  return m ? m->name : std::string();
}

}  // namespace

ViewMeanings View_Meanings(int seq, const Sheet& sheet) {
  ViewMeanings v;
  v.seq = seq;
  for (const SheetItem& it : sheet.items) {
    if (it.id == 0) continue;
    v.items[it.id] = ItemMeaning{it.text.empty() ? it.tooltip : it.text, Signature_Of(it), it.active};
  }
  // The confirming and cancelling ids of a dialog mean what the dialog means.
  for (const int id : {sheet.ok_id, sheet.cancel_id})
    if (id != 0 && !v.items.count(id)) v.items[id] = ItemMeaning{sheet.title, "sheet\x1f" + sheet.title, true};
  return v;
}

void Remember_View(std::deque<ViewMeanings>& recent, ViewMeanings view) {
  recent.push_back(std::move(view));
  while (recent.size() > kViewsRemembered) recent.pop_front();
}

LateEventCheck Check_Late_Event(const std::deque<ViewMeanings>& recent, const ViewMeanings& current,
                                const json& reply) {
  const int seen = reply.contains("seq") && reply["seq"].is_number_integer() ? reply["seq"].get<int>() : -1;
  const auto then = std::find_if(recent.begin(), recent.end(), [seen](const ViewMeanings& v) { return v.seq == seen; });
  const ViewMeanings* old = then == recent.end() ? nullptr : &*then;
  const auto edits = Edits_Of(reply);
  for (const auto& [id, value] : edits)
    if (!old || !Same_Item(*old, current, id)) return {false, Name_In(old, current, id), value};
  const int event = reply.contains("id") && reply["id"].is_number_integer() ? reply["id"].get<int>() : 0;
  if (!old || !Same_Item(*old, current, event)) return {false, Name_In(old, current, event), ""};
  return {true, "", ""};
}

}  // namespace kv
