// Sheets to JSON and replies back (see sheet_json.h).
#include "host/sheet_json.h"

#include <charconv>
#include <cmath>

namespace kv {
namespace {

using nlohmann::json;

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
  if (s.hit >= 0) j["hit"] = s.hit;
  if (!s.tooltip.empty()) j["tooltip"] = s.tooltip;
  return j;
}

json Item_To_Json(const SheetItem& it) {
  json j = {{"id", it.id}, {"kind", Kind_Name(it.kind)}, {"text", it.text},
            {"value", it.value}, {"x", it.x}, {"y", it.y}, {"w", it.w}, {"h", it.h},
            {"active", it.active}};
  if (!it.tooltip.empty()) j["tooltip"] = it.tooltip;
  if (!it.format.empty()) j["format"] = it.format;
  if (!it.choices.empty()) j["choices"] = it.choices;
  if (!it.choice_pictures.empty()) j["choice_pictures"] = it.choice_pictures;
  if (it.selected) j["selected"] = true;
  if (it.area) j["area"] = it.area;
  if (!it.unit.empty()) j["unit"] = it.unit;
  if (it.max_length) j["max_length"] = it.max_length;
  if (it.level) j["level"] = it.level;
  if (!it.error.empty()) j["error"] = it.error;
  if (!it.shapes.empty()) {
    json shapes = json::array();
    for (const Shape& s : it.shapes) shapes.push_back(Shape_To_Json(s));
    j["shapes"] = std::move(shapes);
  }
  return j;
}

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

std::size_t Utf8_Length(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

// Checks one edited value against its item; empty string when it is fine.
std::string Check_Value(const SheetItem& it, const std::string& value) {
  switch (it.kind) {
    case ItemKind::NumberField: {
      double v = 0;
      return Parse_User_Number(value, v) ? "" : "keine gültige Zahl";
    }
    case ItemKind::CheckBox:
      return value == "0" || value == "1" ? "" : "ungültiger Wert";
    case ItemKind::ChoiceList: case ItemKind::PictureStrip: case ItemKind::RadioGroup: {
      int index = -1;
      const auto r = std::from_chars(value.data(), value.data() + value.size(), index);
      const bool ok = r.ec == std::errc() && r.ptr == value.data() + value.size() && index >= 0 &&
                      index < static_cast<int>(it.choices.size());
      return ok ? "" : "kein Eintrag der Liste";
    }
    case ItemKind::TextField: case ItemKind::MultiLineText: {
      const std::size_t limit = it.max_length > 0 ? static_cast<std::size_t>(it.max_length) : SHEET_TEXT_LIMIT;
      return Utf8_Length(value) <= limit ? "" : "Text zu lang";
    }
    case ItemKind::Drawing: {
      for (const Shape& s : it.shapes)
        if (s.hit >= 0 && std::to_string(s.hit) == value) return "";
      return "kein Element der Zeichnung";
    }
    default:
      return "nicht editierbar";
  }
}

}  // namespace

int Parse_User_Number(const std::string& text, double& out) {
  std::string t;
  for (char c : text) {
    if (c == ' ' || c == '\t') continue;
    t += c == ',' ? '.' : c;
  }
  if (t.empty() || t.size() > 64) return 0;
  double v = 0;
  const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
  if (r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(v)) return 0;
  out = v;
  return 1;
}

json Sheet_To_Json(const Sheet& sheet) {
  json items = json::array();
  for (const SheetItem& it : sheet.items) items.push_back(Item_To_Json(it));
  return {{"title", sheet.title}, {"x", sheet.x}, {"y", sheet.y}, {"w", sheet.w}, {"h", sheet.h},
          {"frameless", sheet.frameless}, {"ok_id", sheet.ok_id},
          {"cancel_id", sheet.cancel_id}, {"items", std::move(items)}};
}

int Apply_Sheet_Reply(Sheet& sheet, const json& reply, int& event, std::string& error) {
  if (!reply.is_object() || !reply.contains("id") || !reply["id"].is_number_integer()) {
    error = "reply without an event id";
    return 0;
  }
  const int id = reply["id"].get<int>();
  const SheetItem* ender = Find_Item(sheet, id);
  const bool is_ok_or_cancel = id != 0 && (id == sheet.ok_id || id == sheet.cancel_id);
  if (!is_ok_or_cancel && (!ender || !ender->active || !Ends_Sheet(*ender))) {
    error = "unknown event " + std::to_string(id);
    return 0;
  }
  std::vector<std::pair<SheetItem*, std::string>> edits;
  if (reply.contains("edits")) {
    const json& list = reply["edits"];
    if (!list.is_array() || list.size() > sheet.items.size()) {
      error = "malformed edits";
      return 0;
    }
    for (const json& e : list) {
      if (!e.is_array() || e.size() != 2 || !e[0].is_number_integer() || !e[1].is_string()) {
        error = "malformed edit";
        return 0;
      }
      SheetItem* item = Find_Item(sheet, e[0].get<int>());
      if (!item || !item->active) {
        error = "unknown item " + std::to_string(e[0].get<int>());
        return 0;
      }
      const std::string value = e[1].get<std::string>();
      if (const std::string why = Check_Value(*item, value); !why.empty()) {
        error = "item " + std::to_string(item->id) + ": " + why;
        return 0;
      }
      edits.emplace_back(item, value);
    }
  }
  for (auto& [item, value] : edits) item->value = value;
  event = id;
  return 1;
}

}  // namespace kv
