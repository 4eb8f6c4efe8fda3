// The "#PFETTEN" section and its text blocks.
#include "model/purlin_section.h"

#include <gtest/gtest.h>

#include "../typed_field_printing.h"
#include "model/roof_system.h"

namespace kv {
namespace {

// The caller passes its own SectionFile so that it can look at the damage list afterwards. The
// input starts from defaults, so a value the section did not deliver shows up as its default in
// the result.
PurlinInput Read_Back(const std::string& text, SectionFile& file) {
  PurlinInput in;
  file.text = text;
  EXPECT_TRUE(Read_Purlins(file, in));
  return in;
}

// The default purlin has three spans and therefore four supports, one more than the spans. Purlin
// 4 is the only one switched on, which also shows that a record returns to its own index.
TEST(PurlinSection, DefaultRecordReadsBackAsThreeSpansOfFourMetres) {
  PurlinInput out;
  out.purlin[4].action_mode = PURLIN_DESIGNED;
  std::string text;
  Write_Purlins(text, out);
  SectionFile f;
  const PurlinInput in = Read_Back(text, f);
  const Purlin& p = in.purlin[4];
  EXPECT_TRUE(f.damage.empty());
  EXPECT_EQ(p.action_mode, PURLIN_DESIGNED);
  EXPECT_EQ(Purlin_Span_Count(p), 3);
  EXPECT_EQ(p.span_lengths[2], 4.0);
  EXPECT_EQ(Purlin_Support_Count(p), 4);
  EXPECT_EQ(p.width_cm, 20.0);
  EXPECT_EQ(p.height_cm, 30.0);
  EXPECT_EQ(p.material_family, FAMILY_SOFTWOOD);
  EXPECT_EQ(p.grade, 5);
  EXPECT_EQ(p.unit_weight, 5.0);
  EXPECT_EQ(p.bearing_areas[10], 500.0);
  EXPECT_EQ(in.purlin[3].action_mode, PURLIN_IGNORE);
  // Writing the read data again and comparing the whole text covers the written values that have
  // no expectation of their own above.
  std::string again;
  Write_Purlins(again, in);
  EXPECT_EQ(again, text);
}

TEST(PurlinSection, TotalLengthFollowsTheSpansAfterReading) {
  PurlinInput out;
  Purlin& p = out.purlin[0];
  p.action_mode = PURLIN_DESIGNED;
  // The index counts from zero, so 1 means two spans. The total must be 3.5 + 2.25 = 5.75; the
  // default 4.0 still held by the third span must not be added.
  p.field_count_index = 1;
  p.span_lengths[0] = 3.5;
  p.span_lengths[1] = 2.25;
  // Reading has to rebuild the length from the spans: neither 99 nor the default may come back.
  p.total_length = 99;  // stale
  std::string text;
  Write_Purlins(text, out);
  SectionFile f;
  EXPECT_DOUBLE_EQ(Read_Back(text, f).purlin[0].total_length, 5.75);
}

// The text is 250 characters but 251 bytes, because the ä takes two. The header must give the
// character count, and chunks are cut every 100 characters, so a two-byte character is never
// split.
TEST(PurlinSection, TextBlockOf250CharactersIsThreeChunks) {
  std::string t(250, 'x');
  t[120] = '\n';
  t[10] = '\xC3';  // "ä" counts as one character
  t.insert(11, "\xA4");
  std::string out;
  Write_Text_Block(out, t);
  ASSERT_EQ(out.compare(0, 7, "TXB250\n"), 0);
  // Lines: header, 100, 100, 50 characters between « and ».
  std::vector<std::string> lines;
  std::size_t a = 0;
  // Splits the output at line ends; anything after the last newline would be dropped, so the count
  // of four also requires the last chunk to end with one.
  for (std::size_t b; (b = out.find('\n', a)) != std::string::npos; a = b + 1) lines.push_back(out.substr(a, b - a));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1].size(), 2 + 101 + 2u);  // « and » are two bytes each, ä two
  EXPECT_EQ(lines[2].size(), 2 + 100 + 2u);
  EXPECT_EQ(lines[3].size(), 2 + 50 + 2u);
  // The line break at character 120 falls in the second chunk. It is stored as byte 1, since a
  // real newline there would break the chunk's line in two.
  EXPECT_NE(lines[2].find('\x01'), std::string::npos);
  SectionFile f;
  f.text = out;
  std::optional<std::string> back;
  ASSERT_TRUE(Read_Text_Block(f, back));
  EXPECT_EQ(back, t);
}

TEST(PurlinSection, DescribedPurlinKeepsItsTextAndBadLengthsStopTheSection) {
  PurlinInput out;
  out.purlin[1].action_mode = PURLIN_DESCRIBED;
  out.purlin[1].explanation = "Pfette auf Mauerwerk\nverankert";
  out.purlin[2].action_mode = PURLIN_DESIGNED;
  std::string text;
  Write_Purlins(text, out);
  SectionFile f;
  EXPECT_EQ(Read_Back(text, f).purlin[1].explanation, out.purlin[1].explanation);
  // The explanation has 30 characters including its line break. The replacements are a negative
  // length, one far beyond the text present, and one that disagrees with the chunk that follows.
  struct Case { const char* from; const char* to; } bad[] = {
      {"TXB30", "TXB-3"}, {"TXB30", "TXB9000"}, {"TXB30", "TXB12"}};
  for (const Case& c : bad) {
    std::string broken = text;
    broken.replace(broken.find(c.from), std::string(c.from).size(), c.to);
    SectionFile g;
    const PurlinInput in = Read_Back(broken, g);
    EXPECT_EQ(in.purlin[1].action_mode, PURLIN_DESCRIBED) << c.to;  // what was read stays
    EXPECT_EQ(in.purlin[2].action_mode, PURLIN_IGNORE) << c.to;     // the section stopped
    EXPECT_FALSE(g.damage.empty()) << c.to;
  }
}

// The guillemets delimit the chunks: inside the text they would end a
// chunk early and the next load would find the file damaged. They are
// written as straight quotes, the rest of the record reads back unchanged.
TEST(PurlinSection, GuillemetsInTheExplanationKeepTheFileReadable) {
  PurlinInput out;
  out.purlin[0].action_mode = PURLIN_DESCRIBED;
  out.purlin[0].explanation = "Pfette aus \u00BBAltbestand\u00AB, \u00ABgepr\u00FCft\u00BB";
  out.purlin[1].action_mode = PURLIN_DESIGNED;
  std::string text;
  Write_Purlins(text, out);
  SectionFile f;
  const PurlinInput in = Read_Back(text, f);
  EXPECT_TRUE(f.damage.empty());
  // Opening and closing guillemets both become the same straight quote, so this text does not come
  // back as it was entered.
  EXPECT_EQ(in.purlin[0].explanation, "Pfette aus \"Altbestand\", \"gepr\u00FCft\"");
  EXPECT_EQ(in.purlin[1].action_mode, PURLIN_DESIGNED);  // the section went on after the text
}

// Each case spoils one value of an otherwise default purlin. Unlike a bad text length, a number
// out of range costs only itself: one damage entry, and reading continues.
TEST(PurlinSection, ValuesBeyondTheirRangeAreReportedAndTheDefaultsKept) {
  struct Case {
    double Purlin::*field;  // null: the first span or the first bearing area
    bool span;
    double bad;
  };
  const Case cases[] = {{&Purlin::height_cm, false, 250.0},  {&Purlin::width_cm, false, -2.0},
                        {&Purlin::unit_weight, false, 80.0}, {&Purlin::extra_load, false, 1e6},
                        {nullptr, true, 75.0},               {nullptr, false, 20000.0}};
  for (const Case& c : cases) {
    PurlinInput out;
    Purlin& p = out.purlin[0];
    p.action_mode = PURLIN_DESIGNED;
    // With the automatic weight on, Update_Purlin_Unit_Weight replaces the stored figure; switched
    // off, the 80.0 stands as a value of its own.
    p.auto_unit_weight = 0;
    if (c.field) p.*c.field = c.bad;
    else if (c.span) p.span_lengths[0] = c.bad;
    else p.bearing_areas[0] = c.bad;  // an effective bearing area beyond 1 m2
    std::string text;
    Write_Purlins(text, out);
    SectionFile f;
    const Purlin in = Read_Back(text, f).purlin[0];
    EXPECT_EQ(f.damage.size(), 1u) << c.bad;
    const Purlin defaults;
    const double kept = c.field ? in.*c.field : c.span ? in.span_lengths[0] : in.bearing_areas[0];
    const double before = c.field ? defaults.*c.field : c.span ? defaults.span_lengths[0] : defaults.bearing_areas[0];
    EXPECT_EQ(kept, before) << c.bad;
    EXPECT_EQ(in.span_lengths[1], 4.0) << "the values after it are read";
  }
}

// The purlin's family is typed like the roof's: an index that names no
// family (7, 9, -1) is reported and the record keeps the family it held;
// every family reads back from its integer.
TEST(PurlinSection, AFamilyOutsideTheTablesIsReportedAndEveryFamilyRoundTrips) {
  PurlinInput out;
  out.purlin[0].action_mode = PURLIN_DESIGNED;
  out.purlin[0].material_family = FAMILY_GLULAM_EC;
  std::string text;
  Write_Purlins(text, out);
  const std::string record = " 0 2 3 5 ";  // index, action, family, grade
  // The spaces around the four integers keep the search from matching inside a longer number. The
  // position is reused for each damaged copy, which is made from the intact text.
  const std::size_t at = text.find(record);
  ASSERT_NE(at, std::string::npos) << text;
  for (const char* bad : {"7", "9", "-1"}) {
    std::string damaged = text;
    damaged.replace(at, record.size(), std::string(" 0 2 ") + bad + " 5 ");
    SectionFile f{damaged};
    PurlinInput in;
    // This family differs from both the written one and the default, so finding it afterwards
    // proves that the record's earlier value was kept, not reset.
    in.purlin[0].material_family = FAMILY_STEICO;
    ASSERT_TRUE(Read_Purlins(f, in));
    EXPECT_EQ(in.purlin[0].material_family, FAMILY_STEICO) << bad;
    ASSERT_EQ(f.damage.size(), 1u) << bad;
    EXPECT_EQ(f.damage[0].value, bad);
    EXPECT_EQ(in.purlin[0].span_lengths[1], 4.0) << "the values after it are read";
  }
  for (int v = 0; v < N_MATERIAL_FAMILIES; ++v) {
    out.purlin[0].material_family = *Enum_From_Int(v, kMaterialFamilies);
    std::string t;
    Write_Purlins(t, out);
    EXPECT_NE(t.find(" 0 2 " + std::to_string(v) + " 5 "), std::string::npos) << v;
    SectionFile f;
    EXPECT_EQ(Read_Back(t, f).purlin[0].material_family, out.purlin[0].material_family) << v;
  }
}

// With the automatic weight on, the stored value is ignored: hardwood goes by grade, while the
// softwood and glulam cases give 5.0 although 3 was stored. With it off, the stored 6.5 stays, but
// 0 is raised to 0.01, so the weight does not remain zero.
TEST(PurlinSection, UnitWeightRule) {
  struct Case { MaterialFamily family; int grade, automatic; double stored, expected; } cases[] = {
      {FAMILY_HARDWOOD, 0, 1, 0, 7.0},   {FAMILY_HARDWOOD, 3, 1, 0, 8.0},    {FAMILY_HARDWOOD, 4, 1, 0, 9.0},
      {FAMILY_HARDWOOD, 7, 1, 0, 11.0},  {FAMILY_SOFTWOOD, 5, 1, 3, 5.0},    {FAMILY_GLULAM_EC, 2, 1, 3, 5.0},
      {FAMILY_SOFTWOOD, 5, 0, 0.0, 0.01}, {FAMILY_SOFTWOOD, 5, 0, 6.5, 6.5}};
  for (const Case& c : cases) {
    Purlin p;
    p.material_family = c.family;
    p.grade = c.grade;
    p.auto_unit_weight = c.automatic;
    p.unit_weight = c.stored;
    Update_Purlin_Unit_Weight(p);
    EXPECT_EQ(p.unit_weight, c.expected) << Enum_Int(c.family) << "/" << c.grade;
  }
}

}  // namespace
}  // namespace kv
