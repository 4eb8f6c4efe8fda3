// "#SYSTEM" section: exact layout, round trip, older files, damaged files.
#include <gtest/gtest.h>

#include <limits>
#include <sstream>

#include "../typed_field_printing.h"
#include "model/component_file.h"
#include "model/input_clamps.h"

using namespace kv;

namespace {

RoofSystem Collar_Roof_With_Extras() {
  RoofSystem r;
  Set_System_Defaults(r);
  r.roof_type = ROOF_COLLAR;
  r.design_standard = STANDARD_DIN;
  r.material_family = FAMILY_HARDWOOD;
  r.grade = 4;
  r.beech = true;
  r.service_class = 2;
  r.eaves_right = EAVES_SLIDING_OVERHANG;
  r.collar_joint_right = COLLAR_JOINT_HELD_HORIZONTAL;
  r.switches[SW_DRIFT_TYPE] = 2;
  r.members[0].h = 20;
  r.members[2].b = 8;
  Validate_System(r);
  EXPECT_TRUE(Insert_Support(r.members[0].segments[0], 0, 1.0, 1.5));
  EXPECT_TRUE(Insert_Support(r.members[1].segments[1], 0, 2.0, 1.0));
  r.members[1].segments[1].fields[1].notch_depth = 2.5;
  r.members[0].segments[0].fields[1].buckling_coefficient = 0.8;
  return r;
}

// getline drops the newlines and yields no extra entry for the one at the end. The section starts
// with an empty line, so "#SYSTEM" is at index 1, the integers at 2, the reals at 3 and 4 and
// member 0 at 5.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

// Counts values separated by whitespace, whatever their width, so the layout checks need not know
// the number format.
int Tokens(const std::string& line) {
  std::istringstream in(line);
  int n = 0;
  for (std::string t; in >> t;) ++n;
  return n;
}

}  // namespace

TEST(ComponentFile, SystemSectionHasTheFixedLineLayout) {
  const RoofSystem r = Collar_Roof_With_Extras();
  std::string out;
  Write_System(out, r);
  const auto lines = Lines(out);
  // "", "#SYSTEM", 27 ints, 6 reals, 6 reals, then members, extension.
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "#SYSTEM");
  EXPECT_EQ(Tokens(lines[2]), 27);
  EXPECT_EQ(lines[3].substr(0, 10), " 4.900000 ");
  EXPECT_EQ(Tokens(lines[3]), 6);
  EXPECT_EQ(Tokens(lines[4]), 6);
  // Member 0: two segments with 2 and 1 fields; member 1: 1 and 2; member 2: 1.
  std::size_t i = 5;
  // Expected field counts by member and segment. Member 2 has a single segment, so its 0 only
  // fills the array and is not compared.
  const int fields[3][2] = {{2, 1}, {1, 2}, {1, 0}};
  for (int m = 0; m < 3; ++m) {
    EXPECT_EQ(Tokens(lines[i++]), 15) << "member line " << m;
    for (int s = 0; s < r.members[m].segment_count; ++s) {
      EXPECT_EQ(Tokens(lines[i]), 8);
      // Each line begins with a space, so the count is at index 1; reading one character is enough
      // because the counts here are 1 or 2.
      EXPECT_EQ(lines[i][1] - '0', fields[m][s]);
      ++i;
      for (int k = 0; k < fields[m][s]; ++k) {
        // A field takes two lines, the first with 12 values and the second with 8.
        EXPECT_EQ(Tokens(lines[i++]), 12);
        EXPECT_EQ(Tokens(lines[i++]), 8);
      }
    }
  }
  // By now i has passed 3 member, 5 segment and 2 x 7 field lines: 5 + 3 + 5 + 14 = 27. The
  // extension must be there, and the check below makes it the last line.
  EXPECT_EQ(lines[i], " 1 3 1 0 1 4 1 1 0");
  EXPECT_EQ(i + 1, lines.size());
}

TEST(ComponentFile, RoundTripGivesEveryStoredValueBack) {
  const RoofSystem a = Collar_Roof_With_Extras();
  std::string text;
  Write_System(text, a);
  SectionFile f{text};
  RoofSystem b;
  Set_System_Defaults(b);
  ASSERT_EQ(Read_System(f, b), 1);
  std::string again;
  Write_System(again, b);
  // Comparing the two texts covers all stored values at once, including those that the single
  // checks below leave out.
  EXPECT_EQ(again, text) << "every value, reals at six decimals";
  EXPECT_TRUE(b.beech);
  EXPECT_EQ(b.grade, 4) << "the grade of the extension wins over the old-file rule";
  EXPECT_EQ(b.roof_type, ROOF_COLLAR);
  EXPECT_EQ(b.design_standard, STANDARD_DIN);
  EXPECT_EQ(b.members[1].segments[1].fields[1].notch_depth, 2.5);
}

TEST(ComponentFile, MissingSectionGivesAMonoPitchEurocodeRoof) {
  SectionFile f{"\n#EIGENGEWICHT\n 1 2 3\n"};
  RoofSystem r;
  r.roof_type = ROOF_COLLAR;
  r.design_standard = STANDARD_DIN;
  EXPECT_EQ(Read_System(f, r), 0);
  EXPECT_EQ(r.roof_type, ROOF_MONO_PITCH);
  EXPECT_EQ(r.design_standard, STANDARD_EUROCODE);
  EXPECT_FALSE(Has_Collar_Beam(r));
}

// Files written before the extension chain existed: the collar-beam flag of
// line 1 (written from the roof type) gives the roof type back.
TEST(ComponentFile, OldFileWithoutExtensionLineTakesTheFallbacks) {
  struct Case { RoofType written; MaterialFamily family; RoofType expected_type; int expected_grade; };
  for (const Case c : {Case{ROOF_COLLAR, FAMILY_HARDWOOD, ROOF_COLLAR, 6},
                       Case{ROOF_GABLE, FAMILY_SOFTWOOD, ROOF_GABLE, 4}}) {
    RoofSystem src = Collar_Roof_With_Extras();
    src.roof_type = c.written;
    src.material_family = c.family;
    std::string t;
    Write_System(t, src);
    t.erase(t.rfind('\n', t.size() - 2) + 1);  // drop the extension line
    t += "\n#EIGENGEWICHT\n 5\n";
    SectionFile f{t};
    RoofSystem b;
    Set_System_Defaults(b);
    b.beech = true;
    ASSERT_EQ(Read_System(f, b), 1);
    EXPECT_EQ(b.roof_type, c.expected_type);
    EXPECT_EQ(b.design_standard, STANDARD_DIN);
    EXPECT_EQ(b.grade, c.expected_grade) << "family 1 gained two grades at the start of its table";
    EXPECT_FALSE(b.beech);
  }
}

// Regression (found by fuzzing): an old file of family 1 whose grade is the
// largest int overflowed when its grade was shifted by the two new entries.
TEST(ComponentFile, GradeTooLargeToShiftStaysAsItIs) {
  RoofSystem src = Collar_Roof_With_Extras();
  src.material_family = FAMILY_HARDWOOD;
  src.grade = std::numeric_limits<int>::max();
  std::string t;
  Write_System(t, src);
  t.erase(t.rfind('\n', t.size() - 2) + 1);  // drop the extension line
  SectionFile f{t};
  RoofSystem b;
  Set_System_Defaults(b);
  ASSERT_EQ(Read_System(f, b), 1);
  EXPECT_EQ(b.grade, std::numeric_limits<int>::max());
}

// The model has 2 segment and 10 field slots: one more must stop the section.
TEST(ComponentFile, DamagedCountsStopTheSectionAndKeepWhatWasRead) {
  RoofSystem a = Collar_Roof_With_Extras();
  // The old-file fallback would give DIN, so storing Eurocode here makes a wrongly applied
  // fallback visible.
  a.design_standard = STANDARD_EUROCODE;
  std::string text;
  Write_System(text, a);
  const auto lines = Lines(text);
  // Line 5 is member 0's line (segment count first), line 6 its first segment's.
  for (const auto& [line_no, count] : {std::pair<int, const char*>{5, "3"}, {6, "11"}}) {
    auto damaged = lines;
    // substr(2) cuts off the leading space and the one-digit count, so only the count changes and
    // the rest of the line stays intact.
    damaged[line_no] = " " + std::string(count) + damaged[line_no].substr(2);
    std::string t;
    for (auto& l : damaged) t += l + "\n";
    SectionFile f{t};
    RoofSystem b;
    Set_System_Defaults(b);
    // Differs from the stored 4.9, so the check below proves that the value came from the file.
    b.span_left = 1.0;
    ASSERT_EQ(Read_System(f, b), 1);
    EXPECT_EQ(b.span_left, 4.9) << "values before the damage are kept";
    EXPECT_EQ(b.design_standard, STANDARD_EUROCODE) << "no old-file fallback for a damaged file";
    // The file holds family 1, so the old-file shift would have turned this 4 into 6.
    EXPECT_EQ(b.grade, 4);
    EXPECT_LE(b.members[0].segment_count, 2);
    for (const Member& m : b.members)
      for (const Segment& s : m.segments) EXPECT_LE(s.field_count, 10);
    Validate_System(b);  // and the model stays usable
  }
}

TEST(ComponentFile, OutOfRangeIndicesKeepTheirDefaults) {
  RoofSystem a;
  Set_System_Defaults(a);
  Validate_System(a);
  std::string text;
  Write_System(text, a);
  auto lines = Lines(text);
  lines[2] = " 9 9 9 9 9 9 99 5 9 9 9 1 1 1 1 0 1 1 1 1 1 1 1 1 1 0 2";
  std::string t;
  for (auto& l : lines) t += l + "\n";
  SectionFile f{t};
  RoofSystem b;
  Set_System_Defaults(b);
  ASSERT_EQ(Read_System(f, b), 1);
  EXPECT_EQ(b.ridge_joint, RIDGE_HINGED);
  EXPECT_EQ(b.eaves_left, EAVES_HELD_OVERHANG);
  EXPECT_EQ(b.material_family, FAMILY_SOFTWOOD);
  EXPECT_EQ(b.service_class, 0);
  EXPECT_EQ(b.span_left, 4.9) << "reading goes on after an out-of-range index";
}

// A typed field whose integer names no enumerator (roof type 7, family 9 ...)
// is reported as damage with its reason, keeps the value it held before the
// read, and the values after it are still read. Line 2 holds the joints, the
// eaves and the family; the roof type is the second token of the last line.
TEST(ComponentFile, ATypedFieldOutsideItsValuesIsReportedAndKeepsItsPreviousValue) {
  struct Case {
    bool extension_line;  // the token is on the extension line, else on line 2
    int token;
    const char* bad;
    int (*field)(const RoofSystem&);
  };
  const Case cases[] = {
      {false, 0, "4", [](const RoofSystem& r) { return Enum_Int(r.ridge_joint); }},
      {false, 1, "5", [](const RoofSystem& r) { return Enum_Int(r.eaves_left); }},
      {false, 2, "-1", [](const RoofSystem& r) { return Enum_Int(r.eaves_right); }},
      {false, 4, "4", [](const RoofSystem& r) { return Enum_Int(r.collar_joint_left); }},
      {false, 5, "-3", [](const RoofSystem& r) { return Enum_Int(r.collar_joint_right); }},
      {false, 6, "9", [](const RoofSystem& r) { return Enum_Int(r.material_family); }},
      {false, 6, "7", [](const RoofSystem& r) { return Enum_Int(r.material_family); }},
      {true, 1, "7", [](const RoofSystem& r) { return Enum_Int(r.roof_type); }},
      {true, 1, "0", [](const RoofSystem& r) { return Enum_Int(r.roof_type); }},
  };
  const RoofSystem written = Collar_Roof_With_Extras();
  std::string text;
  Write_System(text, written);
  // The roof read into holds other values than the file in every typed field.
  RoofSystem before;
  Set_System_Defaults(before);
  before.roof_type = ROOF_GABLE;
  before.ridge_joint = RIDGE_HELD;
  before.eaves_left = EAVES_FREE;
  before.eaves_right = EAVES_HELD;
  before.collar_joint_left = COLLAR_JOINT_HELD_VERTICAL;
  before.collar_joint_right = COLLAR_JOINT_HELD;
  before.material_family = FAMILY_KERTO;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bad);
    ASSERT_NE(c.field(before), c.field(written)) << "the case could not tell the values apart";
    auto lines = Lines(text);
    std::string& line = c.extension_line ? lines.back() : lines[2];
    std::istringstream in(line);
    std::vector<std::string> tokens;
    for (std::string t; in >> t;) tokens.push_back(t);
    tokens[static_cast<std::size_t>(c.token)] = c.bad;
    line.clear();
    for (const std::string& t : tokens) line += " " + t;
    std::string damaged;
    for (const std::string& l : lines) damaged += l + "\n";
    SectionFile f{damaged};
    RoofSystem b = before;
    ASSERT_TRUE(Read_System(f, b));
    EXPECT_EQ(c.field(b), c.field(before));
    ASSERT_EQ(f.damage.size(), 1u);
    EXPECT_EQ(f.damage[0].section, "#SYSTEM");
    EXPECT_EQ(f.damage[0].value, c.bad);
    EXPECT_NE(f.damage[0].reason.find("au\u00DFerhalb"), std::string::npos) << f.damage[0].reason;
    EXPECT_EQ(b.span_left, written.span_left) << "the values after it are read";
    EXPECT_EQ(b.beech, written.beech) << "the extension chain goes on";
  }
}

// Every enumerator of every typed field is written as its integer and reads
// back as the same enumerator.
TEST(ComponentFile, EveryTypedValueRoundTripsAsItsInteger) {
  for (int v = 0; v <= 6; ++v) {
    RoofSystem a = Collar_Roof_With_Extras();
    if (const auto e = Enum_From_Int(v, kRoofTypes)) a.roof_type = *e;
    if (const auto e = Enum_From_Int(v, kRidgeJoints)) a.ridge_joint = *e;
    if (const auto e = Enum_From_Int(v, kEavesTypes)) a.eaves_left = a.eaves_right = *e;
    if (const auto e = Enum_From_Int(v, kCollarJoints)) a.collar_joint_left = a.collar_joint_right = *e;
    a.material_family = *Enum_From_Int(v, kMaterialFamilies);
    std::string text;
    Write_System(text, a);
    const auto lines = Lines(text);
    std::istringstream ints(lines[2]), extension(lines.back());
    int ridge = -1, eaves_left = -1, eaves_right = -1, collar_flag = -1, collar_left = -1, collar_right = -1;
    int family = -1, one = -1, roof_type = -1;
    ints >> ridge >> eaves_left >> eaves_right >> collar_flag >> collar_left >> collar_right >> family;
    extension >> one >> roof_type;
    EXPECT_EQ(ridge, Enum_Int(a.ridge_joint));
    EXPECT_EQ(eaves_left, Enum_Int(a.eaves_left));
    EXPECT_EQ(eaves_right, Enum_Int(a.eaves_right));
    EXPECT_EQ(collar_flag, a.roof_type == ROOF_COLLAR ? 1 : 0) << "the collar-beam flag follows the roof type";
    EXPECT_EQ(collar_left, Enum_Int(a.collar_joint_left));
    EXPECT_EQ(collar_right, Enum_Int(a.collar_joint_right));
    EXPECT_EQ(family, v);
    EXPECT_EQ(roof_type, Enum_Int(a.roof_type));
    SectionFile f{text};
    RoofSystem b;
    Set_System_Defaults(b);
    ASSERT_TRUE(Read_System(f, b));
    EXPECT_TRUE(f.damage.empty());
    EXPECT_EQ(b.roof_type, a.roof_type);
    EXPECT_EQ(b.ridge_joint, a.ridge_joint);
    EXPECT_EQ(b.eaves_left, a.eaves_left);
    EXPECT_EQ(b.eaves_right, a.eaves_right);
    EXPECT_EQ(b.collar_joint_left, a.collar_joint_left);
    EXPECT_EQ(b.collar_joint_right, a.collar_joint_right);
    EXPECT_EQ(b.material_family, a.material_family);
  }
}

// Types and flags are named in memory but stored as the integers of the file:
// each value below is written as its integer in its place, and reads back.
TEST(ComponentFile, TypesAndFlagsAreStoredAsTheirFileIntegers) {
  RoofSystem r;
  Set_System_Defaults(r);
  r.roof_type = ROOF_COLLAR;
  r.ridge_joint = RIDGE_HELD_VERTICAL;             // 3
  r.eaves_left = EAVES_FREE;                       // 4
  r.eaves_right = EAVES_SLIDING;                   // 1
  r.collar_joint_left = COLLAR_JOINT_HELD;         // 1
  r.collar_joint_right = COLLAR_JOINT_HELD_HORIZONTAL;  // 3
  r.material_family = FAMILY_HARDWOOD;
  r.grade = 4;
  r.service_class = 2;
  r.overhang_check_left = false;
  r.overhang_check_right = true;
  Validate_System(r);
  r.members[MEMBER_LEFT_RAFTER].man_load_on_overhang = false;
  Field& field = r.members[MEMBER_LEFT_RAFTER].segments[0].fields[0];
  field.man_load = false;
  field.buckling_check = true;
  field.ref_length_auto = false;
  field.deflection_check = true;
  std::string text;
  Write_System(text, r);
  const auto lines = Lines(text);
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(lines[2].substr(0, 22), " 3 4 1 1 1 3 1 4 2 0 1");
  EXPECT_EQ(lines[5].substr(2, 8), " 1 0 1 0") << "member line: man load on the overhang off";
  EXPECT_EQ(lines[7].substr(0, 16), " 0 1 0 1 0 1 0 1") << "field line: the four field flags";

  SectionFile f{text};
  RoofSystem b;
  Set_System_Defaults(b);
  ASSERT_TRUE(Read_System(f, b));
  EXPECT_EQ(b.roof_type, ROOF_COLLAR);
  EXPECT_EQ(b.ridge_joint, RIDGE_HELD_VERTICAL);
  EXPECT_EQ(b.eaves_right, EAVES_SLIDING);
  EXPECT_EQ(b.collar_joint_left, COLLAR_JOINT_HELD);
  EXPECT_EQ(b.material_family, FAMILY_HARDWOOD);
  EXPECT_FALSE(b.overhang_check_left);
  EXPECT_TRUE(b.overhang_check_right);
  EXPECT_FALSE(b.members[MEMBER_LEFT_RAFTER].man_load_on_overhang);
  const Field& g = b.members[MEMBER_LEFT_RAFTER].segments[0].fields[0];
  EXPECT_FALSE(g.man_load);
  EXPECT_TRUE(g.buckling_check);
  EXPECT_FALSE(g.ref_length_auto);
  EXPECT_TRUE(g.deflection_check);
  EXPECT_EQ(b.eaves_left, EAVES_FREE);
  EXPECT_EQ(b.collar_joint_right, COLLAR_JOINT_HELD_HORIZONTAL);
  std::string again;
  Write_System(again, b);
  EXPECT_EQ(again, text);
}

// A collar-beam roof whose section breaks off before the extension chain
// stays a collar-beam roof (the roof type follows the collar-beam flag), keeps
// what was read and records where it broke off.
TEST(ComponentFile, ASectionBrokenOffEarlyKeepsTheRoofTypeAndNamesTheDamage) {
  RoofSystem a = Collar_Roof_With_Extras();
  a.design_standard = STANDARD_EUROCODE;
  std::string text;
  Write_System(text, a);
  // Line 4 starts the reals: span_left and span_right read, then the damage.
  const std::size_t reals = text.find('\n', text.find("#SYSTEM\n") + 8) + 1;
  SectionFile f{text.insert(reals, " 5.5 6.5 ??")};
  RoofSystem b;
  Set_System_Defaults(b);
  ASSERT_EQ(Read_System(f, b), 1);
  EXPECT_EQ(b.roof_type, ROOF_COLLAR);
  EXPECT_EQ(b.design_standard, STANDARD_EUROCODE);
  EXPECT_EQ(b.span_left, 5.5);
  EXPECT_EQ(b.span_right, 6.5);
  EXPECT_EQ(b.pitch_left, 42.5) << "the value that did not read keeps its default";
  ASSERT_EQ(f.damage.size(), 1u);
  EXPECT_EQ(f.damage[0].section, "#SYSTEM");
  EXPECT_EQ(f.damage[0].value, "??");
  EXPECT_EQ(f.damage[0].line, 4);
}
