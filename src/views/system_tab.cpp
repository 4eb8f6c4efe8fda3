// The system tab: tree, pages "System", "Material", "Einkerbungen" and the
// dispatch of the tab's events (see system_tab.h). The drawn pages
// "Geometrie" and "Zwischenlager" are in geometry_pages.cpp.
#include "views/system_tab.h"

#include <algorithm>

#include "design/material.h"
#include "model/purlin_positions.h"
#include "views/geometry_pages.h"
#include "views/purlin_pages.h"
#include "views/sheet_items.h"

namespace kv {
namespace {

// Builds the sheet items of the System tab and turns the events of those items into changes of the
// roof. Drawing starts in Add_System_Tab_Items, which settles the page number, appends the tree
// and then the items of one page. Handle_System_Tab_Event goes the other way: it picks a handler
// by the range the event id lies in and writes accepted values straight into the RoofSystem. Ids
// are computed from page, member or notch numbers while drawing and decoded with the same
// arithmetic on the way back, so both sides must change together.
SheetItem Tree_Entry(ItemKind kind, int id, const std::string& text, int level, int y, bool selected) {
  SheetItem it;
  it.id = id;
  it.kind = kind;
  it.text = text;
  it.level = level;
  it.selected = selected;
  it.area = NAV_AREA;
  it.x = 8 + 16 * level; it.y = y; it.w = 170; it.h = 22;
  return it;
}

void Add_Tree(const RoofSystem& roof, int page, std::vector<SheetItem>& items) {
  int y = 8;
  auto add = [&](ItemKind kind, int id, const std::string& text, int level) {
    // Only a leaf can be highlighted, and its id must match the page: page 3 gives 203, which is
    // "Material".
    items.push_back(Tree_Entry(kind, id, text, level, y, kind == ItemKind::TreeLeaf && id == SYS_TREE + page));
    y += 24;
  };
  add(ItemKind::TreeLeaf, SYS_TREE + PAGE_SYSTEM, "System", 0);
  add(ItemKind::TreeGroup, 0, "Sparren", 0);
  add(ItemKind::TreeLeaf, SYS_TREE + PAGE_GEOMETRY, "Geometrie", 1);
  add(ItemKind::TreeLeaf, SYS_TREE + PAGE_SUPPORTS, "Zwischenlager", 1);
  add(ItemKind::TreeLeaf, SYS_TREE + PAGE_MATERIAL, "Material", 1);
  add(ItemKind::TreeLeaf, SYS_TREE + PAGE_NOTCHES, "Einkerbungen", 1);
  add(ItemKind::TreeGroup, 0, "Pfetten", 0);
  const int supports = static_cast<int>(Collect_Supports(roof).size());
  // Purlin i gets page 6 + i, so i = 2 is shown as "Pfette C" with id 208. The limit keeps the
  // entries in step with the last page that Shown_System_Page accepts.
  for (int i = 0; i < std::min(supports, N_PURLINS); ++i) {
    items.push_back(Tree_Entry(ItemKind::TreeLeaf, SYS_TREE + 6 + i,
                               std::string("Pfette ") + static_cast<char>('A' + i), 1, y, page == 6 + i));
    y += 24;
  }
  if (supports > N_PURLINS) {  // only the first 20 supports carry a purlin record
    // Id 0 lies below SYS_TREE, so this row belongs to no page and Handle_System_Tab_Event would
    // not claim it.
    SheetItem none = Tree_Entry(ItemKind::TreeLeaf, 0, Supports_Without_Purlin_Text(supports), 1, y, false);
    none.active = false;
    items.push_back(none);
  }
}

// DIN is tested first, so the annex name has no influence under that standard. The number of lines
// matters as well as their text: Add_System_Page and System_Page_Bottom both derive heights from
// it, and the empty string in the German list counts as one line.
std::vector<std::string> Standards_In_Force(const RoofSystem& roof, const std::string& nad_name) {
  if (roof.design_standard == STANDARD_DIN)
    return {"DIN 1055-100 (Lastfaktoren)", "DIN 1055-4+5 (Wind und Schnee, Lastannahmen)",
            "DIN 1052 (Holzbaunachweise)"};
  if (nad_name == NAD_GERMANY_NAME)
    return {"DIN EN 1990 + DIN EN 1990/NA (Lastfaktoren)",
            "DIN EN 1991 + DIN EN 1991/NA (Wind und Schnee, Lastannahmen)",
            "DIN EN 1995 + DIN EN 1995/NA (Holzbaunachweise)", "",
            "beachte: Die Regelungen aus DIN 1055-1:2002-06 und DIN 1055-3:2006-03 wurden gemäß",
            "DIN EN 1991-1-1/NA zur nationalen Anwendung von DIN EN 1991-1-1 übernommen."};
  return {"DIN EN 1990 (Lastfaktoren)", "DIN EN 1991 (Wind und Schnee, Lastannahmen)",
          "DIN EN 1995 (Holzbaunachweise)"};
}

void Add_System_Page(const RoofSystem& roof, const std::string& nad_name, std::vector<SheetItem>& items) {
  items.push_back(Page_Picture_Strip(SYS_ROOF_TYPE, "Dachform", "roof_", 3, Choice_Index(roof.roof_type, kRoofTypes), 16, 16, 120));
  SheetItem standard;
  standard.id = SYS_STANDARD;
  standard.kind = ItemKind::RadioGroup;
  standard.text = "Basisnorm";
  standard.choices = {"DIN", "Eurocode"};
  standard.value = std::to_string(roof.design_standard == STANDARD_DIN ? 0 : 1);
  standard.area = PAGE_AREA;
  standard.x = 16; standard.y = 176; standard.w = 240; standard.h = 24;
  items.push_back(standard);
  if (roof.design_standard != STANDARD_DIN) {
    SheetItem nad;
    nad.id = SYS_NAD;
    nad.kind = ItemKind::Button;
    nad.text = "NAD: " + nad_name;
    nad.tooltip = "Nationale Anwendungsdokumente";
    nad.area = PAGE_AREA;
    nad.x = 330; nad.y = 174; nad.w = 220; nad.h = 26;
    items.push_back(nad);
  }
  int y = 224;
  for (const std::string& line : Standards_In_Force(roof, nad_name)) {
    // An empty line creates no item but still advances y by 22. That leaves the visible gap and
    // keeps the layout equal to System_Page_Bottom, which multiplies the full line count by 22.
    if (!line.empty()) items.push_back(Page_Text(line, 16, y, 640));
    y += 22;
  }
  // The offset 12 and the height 28 appear again in System_Page_Bottom and must be changed there
  // too. With three lines of standards the button starts at 224 + 66 + 12 = 302 and ends at 330.
  SheetItem design = Sheet_Item(SYS_DESIGN, ItemKind::Button, "Bemessen", 16, y + 12, 120, 28);
  design.tooltip = "die leichtesten Querschnitte des Katalogs, die alle Nachweise erfüllen";
  design.area = PAGE_AREA;
  items.push_back(design);
}

// The cross-section fields of the members the roof has.
std::vector<int> Shown_Members(const RoofSystem& roof) {
  // The numbers index roof.members and also form the field ids, so a mono-pitch roof gets just the
  // ids 353 and 354.
  if (Is_Mono_Pitch(roof)) return {0};
  if (Has_Collar_Beam(roof)) return {0, 1, 2};
  return {0, 1};
}

const char* Member_Caption(const RoofSystem& roof, int m) {
  if (m == 2) return "Kehlbalken:";
  if (Is_Mono_Pitch(roof)) return "Sparren:";
  return m == 0 ? "linker Sparren:" : "rechter Sparren:";
}

std::vector<std::string> Selection_Texts(const std::vector<SelectionEntry>& list) {
  std::vector<std::string> out;
  for (const SelectionEntry& e : list) out.push_back(e.text);
  return out;
}

void Add_Material_Page(const RoofSystem& roof, std::vector<SheetItem>& items) {
  items.push_back(Page_Choice(MAT_FAMILY, "Material:", Selection_Texts(Family_Selection_List()),
                              Enum_Int(roof.material_family), 16, 16));
  items.push_back(Page_Choice(MAT_GRADE, "Holzgüte:", Selection_Texts(Grade_Selection_List(roof.material_family)),
                              roof.grade, 16, 52));
  if (roof.material_family == FAMILY_HARDWOOD)
    items.push_back(Page_Choice(MAT_BEECH, "Typ:", {"keine Buche", "Buche"}, roof.beech, 16, 88));
  // The start is fixed whether or not the beech choice at y = 88 is present, so the section fields
  // do not jump when the family changes.
  int y = 136;
  for (int m : Shown_Members(roof)) {
    items.push_back(Page_Text(Member_Caption(roof, m), 16, y, 140));
    // Each member takes two consecutive ids, h first and then b. Member 1 has 353 + 2 = 355 for h
    // and 356 for b; Handle_Material reverses this by division and remainder.
    items.push_back(Within(Page_Number(MAT_SECTION + 2 * m, "h =", roof.members[m].h, "%4.1f", "cm", 160, y),
                           kRangeSection));
    items.push_back(Within(Page_Number(MAT_SECTION + 2 * m + 1, "b =", roof.members[m].b, "%4.1f", "cm", 300, y),
                           kRangeSection));
    y += 36;
  }
}

// The notch depth of every support in letter order: the field whose start
// it is, and the right-hand end support's own depth.
// A notch at a support in letter order: the field it starts (member,
// segment, field), or the right-hand end support (member -1).
struct NotchRef {
  int m = -1, s = -1, k = -1;
};

// The position in this list is the identity of a notch: it gives the letter, the field id and the
// depth that an event writes to. Drawing and event handling each build the list anew, so the order
// must depend on the roof alone. Fields without support flags start at no support and are skipped.
std::vector<NotchRef> Notch_Refs(const RoofSystem& roof) {
  std::vector<NotchRef> out;
  auto fields = [&](int m) {
    const Member& member = roof.members[m];
    for (int s = 0; s < member.segment_count; ++s)
      for (int k = 0; k < member.segments[s].field_count; ++k)
        if (member.segments[s].fields[k].support_flags != 0) out.push_back({m, s, k});
  };
  fields(MEMBER_LEFT_RAFTER);
  fields(MEMBER_RIGHT_RAFTER);
  // The empty braces make a NotchRef with member -1, the mark for the end support. It stands
  // before the collar beam, so collar-beam notches move up one position when the right eaves are
  // not free.
  if (roof.eaves_right != EAVES_FREE) out.push_back({});
  fields(MEMBER_COLLAR_BEAM);
  return out;
}

// The result refers into the given roof, so writing to it changes that roof. The reference must
// come from Notch_Refs for the same state of the roof, because its indices are not checked here.
double& Notch_Depth(RoofSystem& roof, const NotchRef& n) {
  return n.m < 0 ? roof.end_notch_depth : roof.members[n.m].segments[n.s].fields[n.k].notch_depth;
}

// A null result means that the calculation uses the typed depth unchanged; Add_Notch_Page then
// writes no note.
const InputClamp* Notch_Clamp(const std::vector<InputClamp>& clamps, const NotchRef& n) {
  return n.m < 0 ? Find_Clamp(clamps, ClampedInput::EndNotchDepth)
                 : Find_Clamp(clamps, ClampedInput::NotchDepth, n.m, n.s, n.k);
}

void Add_Notch_Page(const RoofSystem& roof, const std::vector<InputClamp>& clamps, std::vector<SheetItem>& items) {
  SheetItem picture;
  picture.kind = ItemKind::Picture;
  picture.text = "notches";
  picture.area = PAGE_AREA;
  picture.x = 16; picture.y = 16; picture.w = 320; picture.h = 160;
  items.push_back(picture);
  RoofSystem copy = roof;  // Notch_Depth hands out references; reading needs no change
  const std::vector<NotchRef> notches = Notch_Refs(roof);
  const int y = 192;
  // Thirty fields use the ids 360 to 389 and stay below SYS_LAST. They stand three to a row, and
  // the notes start below the last row, which may be partly filled: four notches need (4 + 2) / 3
  // = 2 rows, so the notes begin at 192 + 72 + 8 = 272.
  const std::size_t shown = std::min<std::size_t>(notches.size(), 30);
  for (std::size_t i = 0; i < shown; ++i) {
    const std::string label = std::string("Lager ") + Support_Letter(i) + ":";
    // For i = 4 the column is 1 and the row is 1, which puts the field with id 364 at x = 236, y =
    // 228.
    items.push_back(Within(Page_Number(NOTCH_FIRST + static_cast<int>(i), label, Notch_Depth(copy, notches[i]),
                                       "%4.1f", "cm", 16 + 220 * static_cast<int>(i % 3), y + 36 * static_cast<int>(i / 3)),
                           kRangeNotchDepth));
  }
  // Below the fields: every notch the calculation takes shallower than typed, and why.
  int note_y = y + 36 * static_cast<int>((shown + 2) / 3) + 8;
  for (std::size_t i = 0; i < shown; ++i)
    if (const InputClamp* c = Notch_Clamp(clamps, notches[i])) {
      const std::string label = std::string("Lager ") + Support_Letter(i) + ": ";
      items.push_back(Page_Text(label + Clamp_Note_Text(*c, "%.1f", "cm"), 16, note_y, 640));
      note_y += 22;
    }
}

bool Handle_Material(RoofSystem& roof, const Sheet& sheet, int event) {
  if (event == MAT_FAMILY) {
    roof.material_family = Item_Choice(sheet, MAT_FAMILY, roof.material_family, kMaterialFamilies);
    // The grade is an index into the list of the current family. If the new family has fewer
    // grades, the old index would point past its list, so the first grade is taken; otherwise the
    // same index stays and now names an entry of the new family.
    if (roof.grade >= Grade_Count(roof.material_family)) roof.grade = 0;
  } else if (event == MAT_GRADE) {
    const int grade = Item_Index(sheet, MAT_GRADE, roof.grade);
    if (grade >= 0 && grade < Grade_Count(roof.material_family)) roof.grade = grade;
  } else if (event == MAT_BEECH) {
    roof.beech = Item_Index(sheet, MAT_BEECH, roof.beech) ? 1 : 0;
  } else {
    // Event 356 gives (356 - 353) / 2 = 1 with remainder 1, which is the width b of member 1.
    const int m = (event - MAT_SECTION) / 2;
    if (m < 0 || m >= N_MEMBERS) return false;
    double& value = (event - MAT_SECTION) % 2 ? roof.members[m].b : roof.members[m].h;
    const double typed = Item_Number(sheet, event, value);
    // A number outside the range leaves the old value, whereas one inside it but below 3 is raised
    // to 3.
    if (In_Range(typed, kRangeSection)) value = std::max(3.0, typed);  // no section below 3 cm
  }
  return true;
}

bool Handle_System_Page(SystemTabContext& ctx, Host& host, const Sheet& sheet, int event) {
  RoofSystem& roof = ctx.roof;
  if (event == SYS_ROOF_TYPE) {
    roof.roof_type = Item_Choice(sheet, SYS_ROOF_TYPE, roof.roof_type, kRoofTypes);
  } else if (event == SYS_STANDARD) {
    // Index 0 is DIN and every other index Eurocode, matching the order of the choices in
    // Add_System_Page.
    roof.design_standard = Item_Index(sheet, SYS_STANDARD, 1) == 0 ? STANDARD_DIN : STANDARD_EUROCODE;
    // A missing table or set keeps the values in use; Nad_Set reports its own failure.
    if (roof.design_standard == STANDARD_DIN) static_cast<void>(Nad_Load_Din_Wind_Tables(ctx.nad));
    else static_cast<void>(Nad_Set(ctx.nad, host, Nad_Active_Name(ctx.nad)));
  } else if (event == SYS_NAD) {
    static_cast<void>(Nad_Select(ctx.nad, host));  // a cancelled choice keeps the set
  }
  return true;
}

}  // namespace

int System_Page_Bottom(const RoofSystem& roof, const std::string& nad_name) {
  return 224 + 22 * static_cast<int>(Standards_In_Force(roof, nad_name).size()) + 12 + 28;
}

// Pages 1 to 5 exist for every roof, and the purlin pages follow as far as there are supports.
// With two supports the last page is 7, so a remembered page 8 falls back to 1 after a support is
// removed.
int Shown_System_Page(const RoofSystem& roof, int page) {
  const int last = 5 + std::min(static_cast<int>(Collect_Supports(roof).size()), N_PURLINS);
  return page < 1 || page > last ? 1 : page;
}

void Add_System_Tab_Items(const RoofSystem& roof, const std::vector<InputClamp>& clamps,
                          const std::string& nad_name, int page, std::vector<SheetItem>& items) {
  // This must come before the tree and the switch, so that the highlighted entry and the drawn
  // page agree. It also ensures that the default branch sees only purlin pages that exist.
  page = Shown_System_Page(roof, page);
  Add_Tree(roof, page, items);
  switch (page) {
    case PAGE_SYSTEM: Add_System_Page(roof, nad_name, items); break;
    case PAGE_GEOMETRY: Add_Geometry_Page(roof, clamps, items); break;
    case PAGE_SUPPORTS: Add_Supports_Page(roof, items); break;
    case PAGE_MATERIAL: Add_Material_Page(roof, items); break;
    case PAGE_NOTCHES: Add_Notch_Page(roof, clamps, items); break;
    default: Add_Purlin_Page(roof, page - PURLIN_PAGE_FIRST, items); break;
  }
}

bool Handle_System_Tab_Event(SystemTabContext& ctx, Host& host, const Sheet& sheet, int event) {
  // The result says whether the id belongs to the tab, not whether a value changed. Ids within the
  // range that no branch below handles, such as SYS_DESIGN, still return true and leave the roof
  // alone.
  if (event < SYS_TREE || event > SYS_LAST) return false;
  RoofSystem& roof = ctx.roof;
  if (event < SYS_TREE + 100) {
    // The number is stored without a check, since Add_System_Tab_Items corrects it when drawing.
    // Event 207 selects page 7, the second purlin.
    ctx.page = event - SYS_TREE;
    return true;
  }
  // Each page's handler tells whether the input changed; the page is redrawn either way.
  if (event >= SYS_ROOF_TYPE && event <= SYS_NAD) static_cast<void>(Handle_System_Page(ctx, host, sheet, event));
  else if (event >= GEO_SPAN_LEFT && event <= GEO_COLLAR_RIGHT) Handle_Geometry_Event(roof, sheet, event);
  else if (event == SUP_DRAWING) static_cast<void>(Handle_Supports_Click(roof, host, Item_Index(sheet, SUP_DRAWING, -1)));
  else if (event >= MAT_FAMILY && event < NOTCH_FIRST) static_cast<void>(Handle_Material(roof, sheet, event));
  else if (event >= NOTCH_FIRST) {
    const std::vector<NotchRef> notches = Notch_Refs(roof);
    const std::size_t i = static_cast<std::size_t>(event - NOTCH_FIRST);
    // The range up to SYS_LAST admits more ids than the roof may have notches, so the index is
    // checked before it is used.
    if (i < notches.size()) {
      double& depth = Notch_Depth(roof, notches[i]);
      // The present depth is passed along as the old value, and a number outside the range does
      // not replace it.
      const double typed = Item_Number(sheet, event, depth);
      if (In_Range(typed, kRangeNotchDepth)) depth = typed;
    }
  }
  return true;
}

}  // namespace kv
