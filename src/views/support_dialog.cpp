// The support dialog "neues Lager erzeugen" / "definiertes Lager bearbeiten"
// (see system_tab.h): the two horizontal lengths beside the support, their
// sum and the support type; editing one length sets the other to the sum
// minus it, keeping at least 0.2 m on either side.
#include <algorithm>
#include <optional>

#include "views/sheet_items.h"
#include "views/system_tab.h"

namespace kv {
namespace {

// Lets the user place a new support in a field or change an existing one. Edit_Support_Dialog
// keeps the two lengths and the type in local variables, rebuilds the sheet from them after each
// edit and leaves the segment alone until OK. The sum of the lengths is fixed at the start, so one
// length determines the other. The type is written to the segment after Insert_Support or
// Move_Support has succeeded.
enum SupportDialogId { SD_BEFORE = 1, SD_AFTER, SD_SUM, SD_TYPE, SD_OK = 10, SD_CANCEL = 11 };
constexpr double LEAST_FIELD = 0.2;  // [m]

Sheet Build_Support_Dialog(bool is_new, double a, double b, int type) {
  Sheet s;
  s.title = is_new ? "neues Lager erzeugen" : "definiertes Lager bearbeiten";
  s.help = "zwischenlager#lager";
  s.w = 420; s.h = 260;
  s.ok_id = SD_OK;
  s.cancel_id = SD_CANCEL;
  s.unattended_id = SD_CANCEL;
  // The Page_ builders assign PAGE_AREA; this sheet is a dialog of its own, so its items go back
  // to area 0.
  auto place = [](SheetItem it) { it.area = 0; return it; };
  s.items.push_back(place(Within(Page_Number(SD_BEFORE, "Länge vor dem Lager:", a, "%5.2f", "m", 16, 16),
                                 kRangeLength)));
  s.items.push_back(place(Within(Page_Number(SD_AFTER, "Länge nach dem Lager:", b, "%5.2f", "m", 16, 50),
                                 kRangeLength)));
  SheetItem sum;
  sum.id = SD_SUM;
  sum.kind = ItemKind::ReadOnlyValue;
  sum.text = "Summe:";
  sum.value = Format_Number("%5.2f", a + b);
  sum.format = "%5.2f";
  sum.unit = "m";
  sum.x = 16; sum.y = 84; sum.w = 64; sum.h = 24;
  s.items.push_back(sum);
  s.items.push_back(place(Page_Picture_Strip(SD_TYPE, "Lagerart:", "support_", 4, type, 16, 118, 48)));
  for (auto [id, text, x] : {std::tuple{SD_OK, "OK", 220}, std::tuple{SD_CANCEL, "Abbrechen", 310}}) {
    SheetItem button;
    button.id = id;
    button.kind = ItemKind::Button;
    button.text = text;
    button.x = x; button.y = 210; button.w = 84; button.h = 28;
    s.items.push_back(button);
  }
  return s;
}

}  // namespace

bool Edit_Support_Dialog(Segment& segment, int k, bool is_new, Host& host) {
  double a = 0, b = 0;
  int type = 2;
  if (is_new) {
    // A new support starts in the middle of field k: 4.00 m gives 2.00 and 2.00.
    a = b = segment.fields[k].dx / 2;
  } else {
    // An existing support k stands between fields k - 1 and k, so k must be at least 1 here.
    a = segment.fields[k - 1].dx;
    b = segment.fields[k].dx;
    type = segment.fields[k].support_flags;
  }
  const double sum = a + b;
  // Below 0.4 m the two least lengths do not fit, and the bounds of the clamp further down would
  // cross, which std::clamp does not allow.
  if (sum < 2 * LEAST_FIELD) {
    host.Show_Message({"", {"Das Feld ist zu kurz für ein weiteres Lager."}});
    return false;
  }
  for (;;) {
    Sheet sheet = Build_Support_Dialog(is_new, a, b, type);
    const int event = host.Run_Sheet(sheet);
    // Read before the event is examined, so a type already chosen survives the rebuild after a
    // length was edited.
    type = std::clamp(Item_Index(sheet, SD_TYPE, type), 0, 3);
    if (event == SD_BEFORE || event == SD_AFTER) {
      // With a sum of 5.00, typing 4.95 gives 4.80 and leaves 0.20 for the other side. An
      // unreadable entry keeps the old length.
      const double typed = std::clamp(Item_Number(sheet, event, event == SD_BEFORE ? a : b), LEAST_FIELD,
                                      sum - LEAST_FIELD);
      a = event == SD_BEFORE ? typed : sum - typed;
      b = sum - a;
      continue;
    }
    if (event == SD_TYPE) continue;
    if (event != SD_OK) return false;
    if (!is_new) {
      // Type 0 stands for no support, so choosing it for an existing one removes it.
      if (type == 0) return Remove_Support(segment, k);
      if (!Move_Support(segment, k, a, b)) return false;
      segment.fields[k].support_flags = type;
      return true;
    }
    if (type == 0) return false;  // a new support of no type creates nothing
    const std::optional<int> added = Insert_Support(segment, k, a, b);
    if (!added) {
      host.Show_Message({"", {"In diesem Abschnitt ist kein weiteres Lager möglich."}});
      return false;
    }
    // The new support's index comes from Insert_Support and is not assumed to be k.
    segment.fields[static_cast<std::size_t>(*added)].support_flags = type;
    return true;
  }
}

}  // namespace kv
