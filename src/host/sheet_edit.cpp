// Checked edits of a running sheet (see sheet_edit.h).
#include "host/sheet_edit.h"

#include "host/codec_cp850.h"
#include "host/out_printf.h"
#include "host/text_scan.h"

namespace kv {
namespace {

// A typed number: unreadable or outside the item's range is the user's
// slip (Refused), not a fault of the page.
EditVerdict Check_Number(const SheetItem& it, const std::string& value, std::string& why) {
  double v = 0;
  if (!Parse_User_Number(value, v)) {
    why = "keine g\u00FCltige Zahl";
    return EditVerdict::Refused;
  }
  // The negated form also refuses a NaN, which fails both comparisons. The bounds themselves pass:
  // with 0 to 50, 50 is applied and 50.5 refused.
  if (it.range && !(v >= it.range->min && v <= it.range->max)) {
    why = Describe_Refused_Number(v, *it.range, it.unit.empty() ? it.range->unit : it.unit);
    return EditVerdict::Refused;
  }
  return EditVerdict::Applied;
}

// Checks one edited value against its item; Applied when it is fine.
EditVerdict Check_Value(const SheetItem& it, const std::string& value, std::string& why) {
  // Several cases below set `why` even when the value is fine; Apply_Edits reads it only for a
  // verdict other than Applied.
  bool ok = false;
  switch (it.kind) {
    case ItemKind::NumberField:
      return Check_Number(it, value, why);
    case ItemKind::CheckBox:
      ok = value == "0" || value == "1";
      why = "ung\u00FCltiger Wert";
      break;
    case ItemKind::ChoiceList: case ItemKind::PictureStrip: case ItemKind::RadioGroup: {
      int index = -1;
      // The number must span the whole text, so "2x" fails. With three choices "0" to "2" pass and
      // "3" does not; an empty list accepts nothing.
      ok = !value.empty() && Read_Int_Prefix(value, index) == value.size() && index >= 0 &&
           index < static_cast<int>(it.choices.size());
      why = "kein Eintrag der Liste";
      break;
    }
    case ItemKind::TextField: case ItemKind::MultiLineText: {
      const std::size_t limit = it.max_length > 0 ? static_cast<std::size_t>(it.max_length) : SHEET_TEXT_LIMIT;
      // The limit counts characters of the UTF-8 text, not bytes, so an umlaut uses up one.
      ok = Utf8_Length(value) <= limit;
      why = "Text zu lang";
      break;
    }
    case ItemKind::Drawing:
      // Shapes with the default hit of -1 never match. The comparison is by text, so "07" does not
      // select hit 7.
      for (const Shape& s : it.shapes) ok |= s.hit >= 0 && std::to_string(s.hit) == value;
      why = "kein Element der Zeichnung";
      break;
    default:
      why = "nicht editierbar";
      break;
  }
  return ok ? EditVerdict::Applied : EditVerdict::Malformed;
}

}  // namespace

std::string Describe_Refused_Number(double value, const NumberRange& range, const std::string& unit) {
  // A degree sign follows the number directly; other units after a space.
  const char* space = unit.empty() || unit == "\u00B0" ? "" : " ";
  std::string out;
  Out_Printf(out, "%g%s%s liegt au\u00DFerhalb des zul\u00E4ssigen Bereichs %g bis %g%s%s", value, space,
             unit.c_str(), range.min, range.max, space, unit.c_str());
  return out;
}

EditVerdict Apply_Edits(Sheet& sheet, const std::vector<std::pair<int, std::string>>& edits, std::string& error) {
  // Holds pointers into `sheet.items` and `edits`; neither may grow or shrink before the final
  // loop writes through them.
  std::vector<std::pair<SheetItem*, const std::string*>> checked;
  SheetItem* refused = nullptr;
  std::string refusal;
  for (const auto& [id, value] : edits) {
    SheetItem* item = Find_Item(sheet, id);
    if (!item || !item->active) {
      error = "unknown item " + std::to_string(id);
      return EditVerdict::Malformed;
    }
    std::string why;
    const EditVerdict verdict = Check_Value(*item, value, why);
    if (verdict == EditVerdict::Malformed) {
      error = "item " + std::to_string(id) + ": " + why;
      return EditVerdict::Malformed;
    }
    // A refusal does not end the loop, because a later malformed edit must still take precedence
    // and leave the sheet untouched. Of several refusals the first is reported.
    if (verdict == EditVerdict::Refused && !refused) {
      refused = item;
      refusal = why;
    }
    checked.emplace_back(item, &value);
  }
  // Old messages go only after every edit has been checked, so a Malformed return keeps them.
  for (SheetItem& it : sheet.items) it.error.clear();
  if (refused) {
    refused->error = refusal;
    error = refusal;
    return EditVerdict::Refused;
  }
  // Written in the order given: if an id occurs twice, its last value stays. `error` is not
  // touched on this path.
  for (auto& [item, value] : checked) item->value = *value;
  return EditVerdict::Applied;
}

}  // namespace kv
