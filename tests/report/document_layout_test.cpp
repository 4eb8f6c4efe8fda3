// The calculation documents of the default roofs, every print option on,
// laid out as HTML: no table or drawing of a row runs into the next cell of
// its row, and no block is moved up into the one above it. Widths by hand:
// a table character is 0.602 em of the monospaced table font (8 pt unless
// the cell sets --grid-pt), 1 pt = 2.54 / 72 cm; drawings carry their width
// in cm.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "model/input_clamps.h"
#include "../test_support.h"
#include "app/program_state.h"
#include "document/oli_html.h"
#include "document/oli_render_picture.h"
#include "report/print_list.h"

using namespace kv;

namespace {

std::string Document_Html(RoofType roof_type) {
  static kv_test::TempDir dram;
  ProgramState p;
  Nad_Configure(p.nad, std::string(KV_SOURCE_DIR) + "/data", dram.path, dram.path, Logger{});
  Set_System_Defaults(p.roof);
  p.roof.roof_type = roof_type;
  p.checks.special_check = true;
  p.checks.fire_check = true;
  p.checks.fire_duration = 30;
  Validate_System(p.roof);
  p.print.on.fill(true);
  EXPECT_TRUE(Calculate_Results(p));
  OliDocument doc;
  Write_Document(doc, PrintListInput{p.calc, p.print, "Deutschland", dram.path / "X"});
  const PictureLibrary lib = Load_Picture_Library(std::filesystem::path(KV_SOURCE_DIR) / "data/pictures");
  return Render_Oli_Html(doc.out, HtmlOptions{"X"}, lib);
}

// The numbers that follow each `key` in `text`, in order.
std::vector<double> Numbers_After(const std::string& text, const std::string& key) {
  std::vector<double> v;
  for (std::size_t p = text.find(key); p != std::string::npos; p = text.find(key, p + 1))
    v.push_back(std::atof(text.c_str() + p + key.size()));
  return v;
}

}  // namespace

TEST(DocumentLayout, RowsKeepTheirCellsApartAndNoBlockMovesIntoTheOneAbove) {
  constexpr double kCmPerPt = 2.54 / 72.0;
  for (const RoofType type : {ROOF_MONO_PITCH, ROOF_GABLE, ROOF_COLLAR}) {
    const std::string html = Document_Html(type);
    int rows = 0, checked = 0;
    for (std::size_t r = html.find("<div class=\"row\""); r != std::string::npos;
         r = html.find("<div class=\"row\"", r + 1), ++rows) {
      const std::size_t next = html.find("<div class=\"row\"", r + 1);
      const std::string row = html.substr(r, next == std::string::npos ? std::string::npos : next - r);
      const std::string columns = row.substr(0, row.find('>'));
      // "grid-template-columns:8.00cm 5.00cm auto": every cell's width but the last one's.
      std::vector<double> widths;
      std::istringstream tokens(columns.substr(columns.find("columns:") + 8));
      for (std::string t; tokens >> t && t.size() > 2 && t.compare(t.size() - 2, 2, "cm") == 0;)
        widths.push_back(std::atof(t.c_str()));
      std::vector<std::size_t> cells;
      for (std::size_t c = row.find("<div class=\"cell\""); c != std::string::npos; c = row.find("<div class=\"cell\"", c + 1))
        cells.push_back(c);
      for (std::size_t i = 0; i + 1 < cells.size() && i < widths.size(); ++i) {
        const std::string cell = row.substr(cells[i], cells[i + 1] - cells[i]);
        const std::vector<double> pt = Numbers_After(cell.substr(0, cell.find('>')), "--grid-pt:");
        const double char_cm = 0.602 * (pt.empty() ? 8.0 : pt[0]) * kCmPerPt;
        for (const double ch : Numbers_After(cell, "<div class=\"grid\" style=\"width:")) {
          EXPECT_LE(ch * char_cm, widths[i] + 1e-9) << "roof " << Enum_Int(type) << " row " << rows << " cell " << i;
          ++checked;
        }
        for (const double cm : Numbers_After(cell, "xmlns=\"http://www.w3.org/2000/svg\" width=\""))
          EXPECT_LE(cm, widths[i] + 1e-9) << "roof " << Enum_Int(type) << " row " << rows << " cell " << i << " drawing";
      }
    }
    EXPECT_GT(checked, 0) << Enum_Int(type);
    for (const double move : Numbers_After(html, "style=\"margin-top:"))
      EXPECT_GE(move, -0.3) << Enum_Int(type);
  }
}
