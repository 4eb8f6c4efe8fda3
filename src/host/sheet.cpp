// Sheet description helpers (see sheet.h).
#include "host/sheet.h"

namespace kv {

SheetItem* Find_Item(Sheet& sheet, int id) {
  for (SheetItem& item : sheet.items)
    if (item.id == id) return &item;
  return nullptr;
}

}  // namespace kv
