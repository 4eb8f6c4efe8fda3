// The project block of the "System" page (see project_page.h).
#include "views/project_page.h"

#include <string>

#include "views/sheet_items.h"

namespace kv {
namespace {

// Lays out the project and office texts as labelled fields and copies typed text back into the two
// records. Field ids tie both directions together: PROJECT_FIELD + i stands for entry i of the
// project field table, in drawing as in Handle_Project_Event. Saving the office defaults is not
// done here but handed to the caller as a result.
constexpr int kLabelX = 16, kFieldX = 130, kRowH = 30;

void Add_Text_Row(int id, const char* label, const std::string& value, std::size_t max_chars, int y, int w,
                  std::vector<SheetItem>& items) {
  items.push_back(Page_Text(label, kLabelX, y + 4, kFieldX - kLabelX - 8));
  SheetItem field;
  field.id = id;
  field.kind = ItemKind::TextField;
  field.value = value;
  field.max_length = static_cast<int>(max_chars);
  field.tooltip = label;
  field.area = PAGE_AREA;
  field.x = kFieldX; field.y = y; field.w = w; field.h = 24;
  items.push_back(field);
}

// Returns the first item with this id, or null if the sheet has none. The pointer leads into the
// sheet, so it is valid only as long as the sheet's items stay unchanged.
const std::string* Typed_Text(const Sheet& sheet, int id) {
  for (const SheetItem& it : sheet.items)
    if (it.id == id) return &it.value;
  return nullptr;
}

}  // namespace

void Add_Project_Items(const ProjectData& project, const OfficeData& office, int top, std::vector<SheetItem>& items) {
  int y = top;
  items.push_back(Page_Text("Projekt", kLabelX, y, 300));
  y += 26;
  // Label, value and length limit are all taken by the same index, so a further entry in the table
  // needs no change here; the office block below moves down by 30 for each.
  for (std::size_t i = 0; i < N_PROJECT_FIELDS; ++i, y += kRowH)
    Add_Text_Row(PROJECT_FIELD + static_cast<int>(i), kProjectFields[i].label, Project_Field(project, i),
                 kProjectFields[i].max_chars, y, 440, items);
  y += 12;
  items.push_back(Page_Text("B\u00FCro (Voreinstellung des Schreibtischs)", kLabelX, y, 400));
  y += 26;
  Add_Text_Row(PROJECT_OFFICE_NAME, "Name", office.name, PROJECT_TEXT_MAX, y, 440, items);
  Add_Text_Row(PROJECT_OFFICE_ADDRESS, "Anschrift", office.address, PROJECT_NOTE_MAX, y + kRowH, 440, items);
  SheetItem save = Sheet_Item(PROJECT_OFFICE_SAVE, ItemKind::Button, "als Voreinstellung speichern", kFieldX,
                              y + 2 * kRowH + 6, 220, 28);
  save.tooltip = "Name und Anschrift des B\u00FCros f\u00FCr jedes neue Bauteil dieses Schreibtischs";
  save.area = PAGE_AREA;
  items.push_back(save);
}

ProjectEvent Handle_Project_Event(ProjectData& project, OfficeData& office, const Sheet& sheet, int event) {
  if (event == PROJECT_OFFICE_SAVE) return ProjectEvent::SaveOffice;
  std::string* target = nullptr;
  std::size_t max_chars = PROJECT_TEXT_MAX;
  if (event >= PROJECT_FIELD && event < PROJECT_FIELD + static_cast<int>(N_PROJECT_FIELDS)) {
    const auto i = static_cast<std::size_t>(event - PROJECT_FIELD);
    target = &Project_Field(project, i);
    max_chars = kProjectFields[i].max_chars;
  } else if (event == PROJECT_OFFICE_NAME) {
    target = &office.name;
  } else if (event == PROJECT_OFFICE_ADDRESS) {
    target = &office.address;
    max_chars = PROJECT_NOTE_MAX;
  } else {
    return ProjectEvent::NotMine;
  }
  // Text passes through Project_Text with the limit of its own field before it is stored. If the
  // sheet lacks the item, the old text stays, yet the event still reports Changed.
  if (const std::string* typed = Typed_Text(sheet, event)) *target = Project_Text(*typed, max_chars);
  return ProjectEvent::Changed;
}

}  // namespace kv
