// The page of one collar-beam joint (see joint_layout_sheet.h).
#include "views/joint_layout_sheet.h"

#include <cmath>

#include "host/out_printf.h"
#include "views/joint_sketch.h"
#include "views/sheet_items.h"

namespace kv {
namespace {

// Shows one joint's layout as an editable page and designs it anew on every round. The run
// function keeps a working copy, builds the sheet from it, lets the host run it and reads the
// edits back into the copy. Verdict and sketch come from the same design result, so they agree
// with each other. The caller's layout is written only on OK.
constexpr int kWidth = 640, kHeight = 570;
constexpr int kSketchW = 600, kSketchH = 330;

SheetItem Field(int id, const char* label, double value, const char* format, const char* unit, int x, int y,
                double min, double max) {
  SheetItem it = Sheet_Item(id, ItemKind::NumberField, label, x, y, 56, 24);
  it.value = Format_Number(format, value);
  it.format = format;
  it.unit = unit;
  it.range = NumberRange{min, max};
  return it;
}

SheetItem Check(int id, const char* label, bool on, int x, int y) {
  SheetItem it = Sheet_Item(id, ItemKind::CheckBox, label, x, y, 200, 20);
  it.value = on ? "1" : "0";
  return it;
}

// A negative utilisation means there is no result, and the failure text is shown instead. The
// limit 1.0 itself passes. The comparison uses the unrounded value, so 1.004 prints as 1.00 but
// reads "nicht erfüllt".
std::string Verdict(const JointDesign& d) {
  if (d.utilisation < 0) return "Kein Nachweis: " + d.failure;
  std::string s;
  Out_Printf(s, "Ausnutzung U = %.2f %s", d.utilisation, d.utilisation <= 1.0 ? "(erfüllt)" : "(nicht erfüllt)");
  // A negative index means no governing case; without this test it would be used to index `cases`.
  if (d.governing >= 0) {
    const JointCase& c = d.cases[static_cast<std::size_t>(d.governing)];
    Out_Printf(s, ";  F_d = %.2f kN, F_v,Rd = %.2f kN, n_ef = %.2f", c.F_d, c.F_v_Rd, c.n_ef);
  }
  return s;
}

// Starts from the old layout, so whatever the sheet does not supply keeps its value. The kind is
// read as a list index and cast straight to the enum.
JointLayout Edited_Layout(const Sheet& sheet, const JointLayout& old) {
  JointLayout l = old;
  l.kind = static_cast<FastenerKind>(Item_Index(sheet, JL_KIND, static_cast<int>(old.kind)));
  l.d = Item_Number(sheet, JL_DIAMETER, old.d);
  // Number items yield a double, and rounding rather than truncating keeps a value just below a
  // whole number, such as 2.9999, at 3.
  l.rows = static_cast<int>(std::lround(Item_Number(sheet, JL_ROWS, old.rows)));
  l.columns = static_cast<int>(std::lround(Item_Number(sheet, JL_COLUMNS, old.columns)));
  for (const SheetItem& it : sheet.items) {
    if (it.id == JL_DOUBLE) l.double_collar = it.value == "1";
    if (it.id == JL_PREDRILLED) l.predrilled = it.value == "1";
  }
  return l;
}

}  // namespace

Sheet Build_Joint_Layout_Sheet(const JointInput& in, const JointLayout& layout, int joint, int screen_w,
                               int screen_h) {
  JointDesign design;
  static_cast<void>(Design_Joint(in, layout, design));  // a misfit is shown as the verdict
  Sheet s;
  s.title = joint == 1 ? "Kehlbalkenanschluss (links)" : "Kehlbalkenanschluss (rechts)";
  s.w = kWidth;
  s.h = kHeight;
  s.x = (screen_w - kWidth) / 2;
  s.y = (screen_h - kHeight) / 2;
  s.ok_id = JL_OK;
  s.cancel_id = JL_CANCEL;
  s.unattended_id = JL_CANCEL;
  SheetItem kind = Sheet_Item(JL_KIND, ItemKind::ChoiceList, "Verbindungsmittel", 16, 36, 160, 24);
  // Filled in enum order, so that the list index equals the FastenerKind value; Edited_Layout
  // relies on this when it casts back.
  for (int k = 0; k < N_FASTENER_KINDS; ++k) kind.choices.push_back(Fastener_Name(static_cast<FastenerKind>(k)));
  kind.value = std::to_string(static_cast<int>(layout.kind));
  s.items.push_back(kind);
  s.items.push_back(Field(JL_DIAMETER, "Durchmesser d", layout.d, "%.1f", "mm", 360, 36, 2, 30));
  s.items.push_back(Field(JL_ROWS, "Reihen", layout.rows, "%.0f", "", 16, 72, 1, 10));
  s.items.push_back(Field(JL_COLUMNS, "Spalten", layout.columns, "%.0f", "", 200, 72, 1, 10));
  s.items.push_back(Check(JL_DOUBLE, "Doppelzange (beidseitig)", layout.double_collar, 360, 76));
  s.items.push_back(Check(JL_PREDRILLED, "vorgebohrt (Nägel)", layout.predrilled, 16, 108));
  s.items.push_back(Sheet_Item(JL_PROPOSE, ItemKind::Button, "Vorschlag", 520, 104, 100, 24));
  SheetItem sketch = Sheet_Item(JL_SKETCH, ItemKind::Drawing, "Skizze des Anschlusses", 20, 140, kSketchW, kSketchH);
  sketch.shapes = Joint_Sketch(in, design, joint, kSketchW, kSketchH);
  s.items.push_back(sketch);
  SheetItem verdict = Sheet_Item(0, ItemKind::Text, "", 16, 480, 608, 40);
  verdict.text = Verdict(design);
  verdict.bold = true;
  s.items.push_back(verdict);
  s.items.push_back(Sheet_Item(JL_CANCEL, ItemKind::Button, "Abbrechen", 16, 534, 96, 24));
  s.items.push_back(Sheet_Item(JL_OK, ItemKind::Button, "OK", 528, 534, 96, 24));
  return s;
}

bool Run_Joint_Layout_Sheet(Host& host, const JointInput& in, int joint, JointLayout& layout, int screen_w,
                            int screen_h) {
  // Edits and proposals go into this copy, which is why a cancel leaves `layout` untouched.
  JointLayout shown = layout;
  for (;;) {
    Sheet sheet = Build_Joint_Layout_Sheet(in, shown, joint, screen_w, screen_h);
    const int event = host.Run_Sheet(sheet);
    if (event == JL_CANCEL || event <= 0) return false;  // cancel, closed window, unattended
    // Taken over before the event is examined, so that both the proposal and OK work with what was
    // just entered.
    shown = Edited_Layout(sheet, shown);
    if (event == JL_PROPOSE) {
      // Only the kind and the single or double collar steer the search; a hit replaces the whole
      // working layout, including diameter, rows and columns. Without a hit the entered layout
      // stays.
      if (const auto proposal = Propose_Layout(in, shown.kind, shown.double_collar)) shown = *proposal;
      else host.Show_Message({"Vorschlag", {"Keine Anordnung bis 36 Verbindungsmittel dieser Art erfüllt den Nachweis."}});
    }
    // Any other event, such as an edited field, falls through to the next round, where the rebuilt
    // sheet shows the new design.
    if (event == JL_OK) {
      layout = shown;
      return true;
    }
  }
}

}  // namespace kv
