// Sheets to JSON and replies back (see sheet_json.h).
#include "host/sheet_json.h"

#include "host/help_topics.h"

namespace kv {
namespace {

using nlohmann::json;

// Turns a sheet into a JSON object for the front end and brings the front end's reply back into
// the sheet. On the way out Sheet_To_Json builds each item with Item_To_Json, which in turn builds
// drawings with Shape_To_Json; optional keys are left out when they hold nothing, so a reader must
// supply the defaults. On the way back Apply_Sheet_Reply checks the ending event, then the form of
// the edits, and only then calls Apply_Edits on the sheet. No state is kept between calls.
const char* Kind_Name(ItemKind kind) {
  switch (kind) {
    case ItemKind::Text: return "text";
    case ItemKind::Button: return "button";
    case ItemKind::NumberField: return "number_field";
    case ItemKind::TextField: return "text_field";
    case ItemKind::CheckBox: return "check_box";
    case ItemKind::ChoiceList: return "choice_list";
    case ItemKind::Register: return "register";
    case ItemKind::RegisterMember: return "register_member";
    case ItemKind::Area: return "area";
    case ItemKind::Picture: return "picture";
    case ItemKind::TreeGroup: return "tree_group";
    case ItemKind::TreeLeaf: return "tree_leaf";
    case ItemKind::PictureStrip: return "picture_strip";
    case ItemKind::RadioGroup: return "radio_group";
    case ItemKind::MultiLineText: return "multi_line_text";
    case ItemKind::ReadOnlyValue: return "read_only_value";
    case ItemKind::Drawing: return "drawing";
  }
  // Reached only by a value outside the cases above; without a default label a compiler can warn
  // when a new kind is not listed.
  return "text";
}

const char* Shape_Name(Shape::Kind kind) {
  switch (kind) {
    case Shape::Kind::Line: return "line";
    case Shape::Kind::Polyline: return "polyline";
    case Shape::Kind::Polygon: return "polygon";
    case Shape::Kind::Text: return "text";
    case Shape::Kind::Arc: return "arc";
    case Shape::Kind::Circle: return "circle";
  }
  return "line";
}

json Shape_To_Json(const Shape& s) {
  json j = {{"kind", Shape_Name(s.kind)}, {"points", s.points}, {"stroke", s.stroke},
            {"fill", s.fill}, {"width", s.width}};
  if (!s.text.empty()) j["text"] = s.text;
  if (s.anchor) j["anchor"] = s.anchor;
  if (s.bold) j["bold"] = true;
  // Hit 0 is a real hit and is sent; only a negative one is left out, unlike `anchor`, which is
  // dropped at 0.
  if (s.hit >= 0) j["hit"] = s.hit;
  if (!s.tooltip.empty()) j["tooltip"] = s.tooltip;
  if (!s.help.empty()) j["help"] = Help_Address(s.help);
  return j;
}

json Item_To_Json(const SheetItem& it) {
  // These keys are present in every item, even when empty or 0.
  json j = {{"id", it.id}, {"kind", Kind_Name(it.kind)}, {"text", it.text},
            {"value", it.value}, {"x", it.x}, {"y", it.y}, {"w", it.w}, {"h", it.h},
            {"active", it.active}};
  if (!it.tooltip.empty()) j["tooltip"] = it.tooltip;
  if (!it.format.empty()) j["format"] = it.format;
  if (!it.choices.empty()) j["choices"] = it.choices;
  if (!it.choice_pictures.empty()) j["choice_pictures"] = it.choice_pictures;
  if (it.selected) j["selected"] = true;
  if (it.bold) j["bold"] = true;
  if (it.area) j["area"] = it.area;
  if (!it.unit.empty()) j["unit"] = it.unit;
  if (it.max_length) j["max_length"] = it.max_length;
  if (it.level) j["level"] = it.level;
  if (!it.error.empty()) j["error"] = it.error;
  if (it.fit_width) j["fit_width"] = true;
  if (!it.shortcuts.empty()) j["shortcuts"] = it.shortcuts;
  if (it.opens_document) j["opens_document"] = true;
  if (!it.help.empty()) j["help"] = Help_Address(it.help);
  // Both bounds are sent or neither, so a minimum of 0 still reaches the reader.
  if (it.range) {
    j["min"] = it.range->min;
    j["max"] = it.range->max;
  }
  if (!it.shapes.empty()) {
    json shapes = json::array();
    for (const Shape& s : it.shapes) shapes.push_back(Shape_To_Json(s));
    j["shapes"] = std::move(shapes);
  }
  return j;
}

// Judges by kind and id alone; whether the item is active is tested by the caller.
bool Ends_Sheet(const SheetItem& it) {
  switch (it.kind) {
    case ItemKind::Text: case ItemKind::Register: case ItemKind::Picture: case ItemKind::ReadOnlyValue:
      return false;
    case ItemKind::TreeGroup:
      return it.id != 0;  // a group with a page of its own opens it
    default:
      return true;  // buttons, tabs, areas, tree leaves, drawings and committed fields
  }
}

}  // namespace

json Sheet_To_Json(const Sheet& sheet) {
  // Made an array explicitly, so a sheet without items gives [] and not null.
  json items = json::array();
  for (const SheetItem& it : sheet.items) items.push_back(Item_To_Json(it));
  json j = {{"title", sheet.title}, {"x", sheet.x}, {"y", sheet.y}, {"w", sheet.w}, {"h", sheet.h},
            {"frameless", sheet.frameless}, {"ok_id", sheet.ok_id},
            {"cancel_id", sheet.cancel_id}, {"outside_cancels", sheet.outside_cancels},
            {"items", std::move(items)}};
  if (!sheet.help.empty()) j["help"] = Help_Address(sheet.help);
  return j;
}

EditVerdict Apply_Sheet_Reply(Sheet& sheet, const json& reply, int& event, std::string& error) {
  // The order matters: a const json may not be indexed by a key it lacks.
  if (!reply.is_object() || !reply.contains("id") || !reply["id"].is_number_integer()) {
    error = "reply without an event id";
    return EditVerdict::Malformed;
  }
  const int id = reply["id"].get<int>();
  const SheetItem* ender = Find_Item(sheet, id);
  // With a cancel_id of 0, a reply with id 0 does not count as cancel. A nonzero ok or cancel id
  // passes even if no item carries it.
  const bool is_ok_or_cancel = id != 0 && (id == sheet.ok_id || id == sheet.cancel_id);
  if (!is_ok_or_cancel && (!ender || !ender->active || !Ends_Sheet(*ender))) {
    error = "unknown event " + std::to_string(id);
    return EditVerdict::Malformed;
  }
  // Edits are gathered first, so a malformed third one leaves the first two unapplied.
  std::vector<std::pair<int, std::string>> edits;
  if (reply.contains("edits")) {
    const json& list = reply["edits"];
    // A sheet of 3 items refuses a list of 4 edits before reading them.
    if (!list.is_array() || list.size() > sheet.items.size()) {
      error = "malformed edits";
      return EditVerdict::Malformed;
    }
    for (const json& e : list) {
      if (!e.is_array() || e.size() != 2 || !e[0].is_number_integer() || !e[1].is_string()) {
        error = "malformed edit";
        return EditVerdict::Malformed;
      }
      edits.emplace_back(e[0].get<int>(), e[1].get<std::string>());
    }
  }
  const EditVerdict verdict = Apply_Edits(sheet, edits, error);
  // On any other verdict the caller's `event` keeps its old value.
  if (verdict == EditVerdict::Applied) event = id;
  return verdict;
}

}  // namespace kv
