// The system tab's pages: each event changes the roof as the page says and
// the derived geometry follows.
#include "model/input_clamps.h"
#include "calculation/derived_inputs.h"
#include "views/system_tab.h"

#include <gtest/gtest.h>

#include <cmath>

#include "design/material.h"
#include "host/headless_host.h"
#include "host/sheet_edit.h"
#include "model/input_ranges.h"
#include "views/geometry_pages.h"
#include "views/sheet_items.h"
#include "range_expectations.h"

namespace kv {
namespace {

// The tab as the main menu runs it: the pages show and edit the inputs as
// shown (typed values, derived geometry), and the edit becomes the input.
struct Tab {
  RoofSystem roof;
  NadStore nad;
  int page = PAGE_SYSTEM;
  HeadlessHost host;
  Tab() {
    Set_System_Defaults(roof);
    roof = Shown().roof;
  }
  DerivedInputs Derived() const {
    NadStore ready = nad;
    Nad_Make_Ready(ready);
    return Derive_Inputs(roof, ActionTable{}, CheckSettings{}, ready);
  }
  InputsAsShown Shown() const { return Shown_Inputs(roof, ActionTable{}, Derived()); }
  Sheet Current() const {
    Sheet s;
    Add_System_Tab_Items(Shown().roof, Derived().clamps, "Deutschland", page, s.items);
    return s;
  }
  // The user sets item `id` to `value`; the page's event follows.
  void Edit(int id, const std::string& value) {
    Sheet s = Current();
    SheetItem* it = Find_Item(s, id);
    ASSERT_NE(it, nullptr) << id;
    it->value = value;
    RoofSystem edit = Shown().roof;
    SystemTabContext ctx{edit, nad, page};
    EXPECT_EQ(Handle_System_Tab_Event(ctx, host, s, id), 1);
    roof = Shown_Inputs(edit, ActionTable{}, Derive_Inputs(edit, ActionTable{}, CheckSettings{}, Ready())).roof;
  }
  NadStore& Ready() {
    Nad_Make_Ready(nad);
    return nad;
  }
};

TEST(SystemTab, TreeListsThePagesAndOnePurlinEntryPerSupport) {
  Tab t;
  const Sheet s = t.Current();
  std::vector<std::string> tree;
  for (const SheetItem& it : s.items)
    if (it.kind == ItemKind::TreeLeaf || it.kind == ItemKind::TreeGroup) tree.push_back(it.text);
  std::vector<std::string> expected = {"System", "Sparren", "Geometrie", "Zwischenlager", "Material",
                                       "Einkerbungen", "Pfetten"};
  // Supports are lettered in order, so three supports would add Pfette A, Pfette B and Pfette C
  // after the fixed entries. The comparison covers the order of the tree as well as its content.
  for (std::size_t i = 0; i < Collect_Supports(t.roof).size(); ++i)
    expected.push_back(std::string("Pfette ") + static_cast<char>('A' + i));
  EXPECT_EQ(tree, expected);
  // Page numbers outside the tree, below or above, fall back to page 1.
  EXPECT_EQ(Shown_System_Page(t.roof, 0), 1);
  EXPECT_EQ(Shown_System_Page(t.roof, 99), 1);
}

TEST(SystemTab, RoofTypeFollowsThePictureAndCollarBeamWithIt) {
  Tab t;
  t.Edit(SYS_ROOF_TYPE, "2");
  EXPECT_EQ(t.roof.roof_type, ROOF_COLLAR);
  EXPECT_TRUE(Has_Collar_Beam(t.roof));
  EXPECT_EQ(t.roof.members[2].segment_count, 1);
  t.Edit(SYS_ROOF_TYPE, "1");
  EXPECT_EQ(t.roof.roof_type, ROOF_GABLE);
  EXPECT_FALSE(Has_Collar_Beam(t.roof));
  EXPECT_EQ(t.roof.members[2].segment_count, 0);
}

TEST(SystemTab, StandardListsTheNormsInForce) {
  Tab t;
  t.Edit(SYS_STANDARD, "0");
  EXPECT_EQ(t.roof.design_standard, STANDARD_DIN);
  bool din1052 = false;
  for (const SheetItem& it : t.Current().items) din1052 |= it.text == "DIN 1052 (Holzbaunachweise)";
  EXPECT_TRUE(din1052);
  Sheet s = t.Current();
  // Find_Item returns null for an id that is not on the sheet, which here is the wanted result.
  EXPECT_EQ(Find_Item(s, SYS_NAD), nullptr) << "no annex with DIN";
}

TEST(SystemTab, GeometryFieldsAndTheDerivedLengths) {
  Tab t;
  t.roof.roof_type = ROOF_GABLE;
  Validate_System(t.roof);
  t.page = PAGE_GEOMETRY;
  t.Edit(GEO_SPAN_LEFT, "6,00");
  t.Edit(GEO_PITCH_LEFT, "45");
  t.Edit(GEO_OVERHANG_LEFT, "0");
  EXPECT_DOUBLE_EQ(t.roof.span_left, 6.0);
  // Without overhang the left rafter runs from the eaves at x = -6 to the ridge,
  // rising 6 tan 45° = 6 m.
  EXPECT_NEAR(t.roof.members[0].dx, 6.0, 1e-9);
  EXPECT_NEAR(t.roof.members[0].dz, 6.0, 1e-9);
  EXPECT_NEAR(t.roof.members[0].length, 6.0 * std::sqrt(2.0), 1e-9);
  t.Edit(GEO_EAVES_LEFT, "1");
  EXPECT_EQ(t.roof.eaves_left, EAVES_SLIDING);
}

TEST(SystemTab, SectionsBelowThreeCentimetresAreRaised) {
  Tab t;
  t.page = PAGE_MATERIAL;
  t.Edit(MAT_SECTION + 0, "1.0");
  t.Edit(MAT_SECTION + 1, "8.5");
  EXPECT_DOUBLE_EQ(t.roof.members[0].h, 3.0);
  EXPECT_DOUBLE_EQ(t.roof.members[0].b, 8.5);
  Sheet s = t.Current();
  EXPECT_EQ(Find_Item(s, MAT_SECTION)->value, " 3.0") << "shown as %4.1f after the redraw";
  t.Edit(MAT_FAMILY, "1");
  EXPECT_EQ(t.roof.material_family, FAMILY_HARDWOOD);
  EXPECT_LT(t.roof.grade, Grade_Count(FAMILY_HARDWOOD));
}

// Points at the shared range constants instead of copying numbers, so a changed limit is followed
// by both tests that walk the table.
struct RangedField {
  int page;
  int id;
  const ValueRange* range;
};

// Every number field of the tab with the range its input has in the file.
const RangedField RANGED_FIELDS[] = {
    {PAGE_GEOMETRY, GEO_SPAN_LEFT, &kRangeSpan},         {PAGE_GEOMETRY, GEO_SPAN_RIGHT, &kRangeSpan},
    {PAGE_GEOMETRY, GEO_PITCH_LEFT, &kRangePitch},       {PAGE_GEOMETRY, GEO_PITCH_RIGHT, &kRangePitch},
    {PAGE_GEOMETRY, GEO_OVERHANG_LEFT, &kRangeOverhang}, {PAGE_GEOMETRY, GEO_OVERHANG_RIGHT, &kRangeOverhang},
    {PAGE_GEOMETRY, GEO_SPACING, &kRangeSpacing},        {PAGE_GEOMETRY, GEO_COLLAR_DEPTH, &kRangeCollarDepth},
    {PAGE_MATERIAL, MAT_SECTION + 0, &kRangeSection},    {PAGE_MATERIAL, MAT_SECTION + 5, &kRangeSection},
    {PAGE_NOTCHES, NOTCH_FIRST, &kRangeNotchDepth},      {PAGE_NOTCHES, NOTCH_FIRST + 1, &kRangeNotchDepth},
};

void Make_Collar_Roof(Tab& t) {
  t.roof.roof_type = ROOF_COLLAR;
  Validate_System(t.roof);
}

TEST(SystemTab, EveryNumberFieldCarriesTheRangeOfItsInput) {
  Tab t;
  Make_Collar_Roof(t);
  for (int page : {PAGE_SYSTEM, PAGE_GEOMETRY, PAGE_MATERIAL, PAGE_NOTCHES}) {
    t.page = page;
    EXPECT_EQ(kv_test::Unranged_Fields(t.Current()), "") << "page " << page;
  }
  for (const RangedField& f : RANGED_FIELDS) {
    t.page = f.page;
    Sheet s = t.Current();
    kv_test::Expect_Ranged_Field(s, f.id, *f.range);
  }
}

TEST(SystemTab, ValueBeyondTheRangeIsRefusedAndTheRoofKeepsItsInput) {
  for (const RangedField& f : RANGED_FIELDS) {
    for (const std::string& text : kv_test::Beyond(*f.range)) {
      Tab t;
      Make_Collar_Roof(t);
      t.page = f.page;
      Sheet s = t.Current();
      const std::string shown = Find_Item(s, f.id)->value;
      kv_test::Expect_Refused(s, f.id, text, *f.range);
      // A value that reaches the page unchecked keeps the input too.
      t.Edit(f.id, text);
      Sheet after = t.Current();
      EXPECT_EQ(Find_Item(after, f.id)->value, shown) << f.id << " " << text;
    }
  }
}

// In the support dialog, ids 1 and 2 are the two lengths, 4 is the support type, 10 confirms and
// 11 cancels.
SheetEvent Event(int id, std::vector<std::pair<int, std::string>> edits = {}) {
  SheetEvent e;
  e.id = id;
  e.edits = std::move(edits);
  return e;
}

// One roof is carried through all steps, each starting from the field layout the previous one
// left, so they cannot be reordered. Handle_Supports_Click returns 1 when the roof changed and 0
// when it did not.
TEST(SupportDialog, AddMoveAndRemoveAnIntermediateSupport) {
  Tab t;
  Segment& seg = t.roof.members[0].segments[0];
  const int fields = seg.field_count;
  const double whole = seg.fields[0].dx;
  // The field must be long enough that a support at 1.0 m leaves a remainder clear of the 0.2 m
  // minimum.
  ASSERT_GT(whole, 1.5);
  // A new support of type 0 creates nothing.
  t.host.sheet_script = {Event(4, {{4, "0"}}), Event(10)};
  EXPECT_EQ(Handle_Supports_Click(t.roof, t.host, Field_Hit(0, 0, 0)), 0);
  EXPECT_EQ(seg.field_count, fields);
  // A new support 1.0 m into field 0: typing the first length sets the second
  // to the rest of the field.
  t.host.sheet_script = {Event(1, {{1, "1.0"}}), Event(10)};
  EXPECT_EQ(Handle_Supports_Click(t.roof, t.host, Field_Hit(0, 0, 0)), 1);
  ASSERT_EQ(seg.field_count, fields + 1);
  EXPECT_NEAR(seg.fields[0].dx, 1.0, 1e-9);
  EXPECT_NEAR(seg.fields[1].dx, whole - 1.0, 1e-9);
  // A support is stored with the field that begins at it, so the one between fields 0 and 1 has
  // its flags in field 1.
  EXPECT_EQ(seg.fields[1].support_flags, SUPPORT_VERTICAL) << "a new support holds vertically";
  // The second length is kept at least 0.2 m.
  t.host.sheet_script = {Event(2, {{2, "0.05"}}), Event(4, {{4, "3"}}), Event(10)};
  // SUPPORT_HIT added to the field's code addresses the existing support instead of the field. The
  // typed 0.05 is raised to 0.2 and the first field takes the rest, so the sum of the two stays
  // the same.
  EXPECT_EQ(Handle_Supports_Click(t.roof, t.host, SUPPORT_HIT + Field_Hit(0, 0, 1)), 1);
  EXPECT_NEAR(seg.fields[1].dx, 0.2, 1e-9);
  EXPECT_NEAR(seg.fields[0].dx, whole - 0.2, 1e-9);
  EXPECT_EQ(seg.fields[1].support_flags, 3);
  // Type 0 on an existing support removes it; cancel changes nothing.
  t.host.sheet_script = {Event(11)};
  EXPECT_EQ(Handle_Supports_Click(t.roof, t.host, SUPPORT_HIT + Field_Hit(0, 0, 1)), 0);
  EXPECT_EQ(seg.field_count, fields + 1);
  t.host.sheet_script = {Event(4, {{4, "0"}}), Event(10)};
  EXPECT_EQ(Handle_Supports_Click(t.roof, t.host, SUPPORT_HIT + Field_Hit(0, 0, 1)), 1);
  EXPECT_EQ(seg.field_count, fields);
  // Removing the support joins its two neighbours: whole - 0.2 and 0.2 add up to the original
  // length.
  EXPECT_NEAR(seg.fields[0].dx, whole, 1e-9);
  // The host collects the titles of all dialogs run so far. This has to be checked before the next
  // step, which opens the dialog for a new support again and would change the last entry.
  EXPECT_EQ(t.host.sheets_run.front(), "neues Lager erzeugen");
  EXPECT_EQ(t.host.sheets_run.back(), "definiertes Lager bearbeiten");
  // A length beyond the plausible range is refused; the dialog keeps running
  // with the halves and its OK adds the support in the middle.
  t.host.sheet_script = {Event(1, {{1, "1500"}}), Event(10)};
  EXPECT_EQ(Handle_Supports_Click(t.roof, t.host, Field_Hit(0, 0, 0)), 1);
  ASSERT_EQ(seg.field_count, fields + 1);
  EXPECT_NEAR(seg.fields[0].dx, whole / 2, 1e-9);
  // One entry for the whole test: the earlier 0.05 was adjusted by the dialog, not refused.
  ASSERT_EQ(t.host.refused_edits.size(), 1u);
  EXPECT_EQ(t.host.refused_edits[0], "1500 m liegt au\u00DFerhalb des zul\u00E4ssigen Bereichs 0 bis 1000 m");
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// A notch deeper than the section less 1 cm is calculated as that and
// shown so below the fields; the field keeps what was typed.
TEST(SystemTab, NotchPageShowsTheDepthUsedBesideTheTypedOne) {
  Tab t;
  t.roof.roof_type = ROOF_GABLE;
  t.roof.members[MEMBER_LEFT_RAFTER].h = 10;
  t.roof.members[MEMBER_LEFT_RAFTER].segments[0].fields[0].notch_depth = 12;  // support A
  t.page = PAGE_NOTCHES;
  Sheet s = t.Current();
  const SheetItem* field = Find_Item(s, NOTCH_FIRST);
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->value, "12.0");
  int notes = 0;
  for (const SheetItem& it : s.items)
    if (it.kind == ItemKind::Text && it.text.rfind("Lager ", 0) == 0) {
      EXPECT_EQ(it.text, "Lager A: verwendet: 9.0 cm, h\u00F6chstens Querschnittsh\u00F6he - 1 cm");  // 10 - 1
      ++notes;
    }
  EXPECT_EQ(notes, 1);
}

}  // namespace
}  // namespace kv
