// The project block on the "System" page, below the page's other items:
// Bauvorhaben, Position, Bauherr, Aufsteller and Bemerkung of the component,
// then the office's name and address with the button that saves them as the
// desk's defaults.
#pragma once
#include <vector>

#include "host/sheet.h"
#include "model/project_data.h"

namespace kv {

// Event ids of the block's items.
enum ProjectItemId {
  PROJECT_FIELD = 410,        // 410 + field index (kProjectFields)
  PROJECT_OFFICE_NAME = 420, PROJECT_OFFICE_ADDRESS, PROJECT_OFFICE_SAVE,
};

// Appends the block's items from `top` down. Cannot fail.
void Add_Project_Items(const ProjectData& project, const OfficeData& office, int top, std::vector<SheetItem>& items);

enum class ProjectEvent { NotMine, Changed, SaveOffice };

// Takes the typed text of a field into `project` or `office` (one line, cut
// to the field's length); "SaveOffice" asks the caller to store the office's
// defaults.
[[nodiscard]] ProjectEvent Handle_Project_Event(ProjectData& project, OfficeData& office, const Sheet& sheet,
                                                int event);

}  // namespace kv
