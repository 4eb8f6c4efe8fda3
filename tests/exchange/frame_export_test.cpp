// The ".GRB" export: a small reader of the plane-frame file rebuilds nodes,
// supports, elements, hinges and element loads and compares them with the
// calculated frame model; version and installation rules of the targets.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "model/input_clamps.h"
#include "../installed_data.h"
#include "../test_support.h"
#include "app/frame_export_action.h"
#include "exchange/frame_export.h"
#include "host/headless_host.h"
#include "host/text_file.h"

namespace {

using namespace kv;
using kv_test::TempDir;

// A calculated roof with its own temporary program and component folders, so exports of different
// instances never share a file. The roof type is set after the defaults, which would otherwise
// overwrite it, and before the validation, so that the checked system is the one calculated.
struct Exported {
  TempDir exec, work;
  HeadlessHost host;
  ProgramState s;
  explicit Exported(RoofType roof_type = ROOF_COLLAR) {
    host.use_process_env = false;
    Set_System_Defaults(s.roof);
    s.roof.roof_type = roof_type;
    Validate_System(s.roof);
    kv_test::Use_Installed_Data(s);
    s.component_id = "DACH";
    s.dirs.exec = exec.path;
    s.dirs.component = work.path;
  }
  // Installs a target as far as these tests need it: a folder of its name below the exec folder,
  // holding a one-line VERSION file. A test that skips this call exports for a target that is not
  // installed.
  void Version(const char* name, const std::string& line) {
    std::filesystem::create_directories(exec.path / name);
    kv_test::Write_Bytes(exec.path / name / "VERSION", line + "\r\n");
  }
  // Calculates first, so x.s.calc holds the very model the file was written from and the tests can
  // compare against it afterwards. The text comes back with plain line feeds, on which the
  // searches below rely.
  std::string Export(int target) {
    EXPECT_EQ(Calculate_Results(s), 1);
    EXPECT_TRUE(Export_Frame_Data(s, host, target));
    std::string text;
    EXPECT_EQ(Read_Text_File(work.path / "DACH.GRB", text), FileStatus::Ok);
    return text;
  }
};

// The frame as the plane-frame target reads it back.
struct ReadFrame {
  struct Node { double x, z; int fix_x, fix_z; };
  // Start and end are node numbers as the file gives them, counted from 1. The hinge code adds 1
  // for a hinge at the start and 2 for one at the end.
  struct Element { int start, end, hinge; };
  struct Load { int element, load_case, shape, direction; double qa, qe, a, e; };
  std::vector<Node> nodes;
  std::vector<Element> elements;
  std::vector<Load> loads;
  std::vector<int> self_weight_elements;
};

// The keyword must fill a whole line. The 2 added to its length skips the line feeds before and
// after it, so the stream starts on the next line; without a match the test fails and the stream
// is empty.
std::istringstream Section(const std::string& text, const std::string& keyword) {
  const std::size_t at = text.find("\n" + keyword + "\n");
  EXPECT_NE(at, std::string::npos) << keyword;
  return std::istringstream(text.substr(at == std::string::npos ? text.size() : at + keyword.size() + 2));
}

// Reads the number that follows the keyword on its line, or gives -1 if no line starts with that
// keyword.
int Count_After(const std::string& text, const std::string& keyword) {
  const std::size_t at = text.find("\n" + keyword + " ");
  if (at == std::string::npos) return -1;
  return std::atoi(text.c_str() + at + keyword.size() + 2);
}

// The head must be the complete line, count included, such as "POINTS 12". An unknown head gives
// an empty list, and a text that ends early gives fewer lines than asked for.
std::vector<std::string> Lines_After(const std::string& text, const std::string& head, int count) {
  std::vector<std::string> out;
  std::size_t at = text.find("\n" + head + "\n");
  if (at == std::string::npos) return out;
  at += head.size() + 2;
  for (int i = 0; i < count && at < text.size(); ++i) {
    const std::size_t end = text.find('\n', at);
    out.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return out;
}

ReadFrame Read_Tesk(const std::string& text) {
  ReadFrame f;
  const int nn = Count_After(text, "POINTS");
  for (const std::string& l : Lines_After(text, "POINTS " + std::to_string(nn), nn)) {
    ReadFrame::Node n{};
    int a = 0, b = 0;
    // Only the four conversions are counted, so a result of 4 means both numbers and both
    // coordinates were read around the fixed zeros.
    EXPECT_EQ(std::sscanf(l.c_str(), "%d %d 0 %lf 0.00 %lf", &a, &b, &n.x, &n.z), 4) << l;
    f.nodes.push_back(n);
  }
  int i = 0;
  for (const std::string& l : Lines_After(text, "POINT_LAG " + std::to_string(nn), nn)) {
    double fx = 0, fz = 0;
    int k = 0;
    // " -2 k 0 0 1 FX 0.0 FZ 0.00.0 0.0 ..." (the joined "0.00.0" as the target reads it)
    EXPECT_EQ(std::sscanf(l.c_str(), " -2 %d 0 0 1 %lf 0.0 %lf", &k, &fx, &fz), 3) << l;
    // The scan above ends with the second value, so the joined zeros behind it need this separate
    // look.
    EXPECT_NE(l.find(" 0.00.0 0.0 0.0 0.0 0.0"), std::string::npos) << l;
    // A value of -1 marks a held direction; any other number leaves it free. The lines follow the
    // node order, so i pairs each with its node.
    f.nodes[static_cast<std::size_t>(i)].fix_x = fx == -1.0;
    f.nodes[static_cast<std::size_t>(i++)].fix_z = fz == -1.0;
  }
  const int ne = Count_After(text, "LINES");
  for (const std::string& l : Lines_After(text, "LINES " + std::to_string(ne), ne)) {
    ReadFrame::Element e{};
    int a = 0, b = 0;
    EXPECT_EQ(std::sscanf(l.c_str(), " %d %d 0 %d %d", &a, &b, &e.start, &e.end), 4) << l;
    f.elements.push_back(e);
  }
  // TESK_MAT: 19 lines per element, the fifth begins with the hinge code.
  const auto mat = Lines_After(text, "TESK_MAT " + std::to_string(ne), 19 * ne);
  for (int e = 0; e < ne && 19 * e + 4 < static_cast<int>(mat.size()); ++e)
    f.elements[static_cast<std::size_t>(e)].hinge = std::atoi(mat[static_cast<std::size_t>(19 * e + 4)].c_str());
  std::istringstream in = Section(text, "TESKBEAM_LOADS 1");
  int pairs = 0;
  in >> pairs;
  std::string line;
  // Drops the rest of the count's line; otherwise the first pair would be read as an empty line.
  std::getline(in, line);
  for (int p = 0; p < pairs && std::getline(in, line); ++p) {
    int el = 0, lc = 0, n = 0, self = 0;
    std::sscanf(line.c_str(), "%d %d %d %d", &el, &lc, &n, &self);
    // A self-weight entry has no load lines of its own, so nothing may be consumed after it.
    if (self == 1) {
      f.self_weight_elements.push_back(el);
      continue;
    }
    for (int k = 0; k < n && std::getline(in, line); ++k) {
      ReadFrame::Load L{el, lc, 0, 0, 0, 0, 0, 0};
      double mid = 0, len = 0;
      std::istringstream ls(line);
      int three = 0;
      ls >> L.shape >> L.direction >> three;
      // Shape 11 has one value and one position: qa is copied to qe, and e stays 0. Other shapes
      // carry two values and two positions.
      if (L.shape == 11) {
        ls >> L.qa >> mid >> L.a >> len;
        L.qe = L.qa;
      } else {
        ls >> L.qa >> L.qe >> L.a >> mid >> L.e;
      }
      f.loads.push_back(L);
    }
  }
  return f;
}

TEST(FrameExport, PlaneFrameFileRebuildsTheFrameModelAndItsLoads) {
  Exported x;
  x.s.roof.dead_loads.unit_weight = 5.0;
  const std::string text = x.Export(EXPORT_TESK);
  const ReadFrame f = Read_Tesk(text);
  const WorkingData& w = x.s.calc.work;
  // The sizes must agree before the loops index both lists with the same i.
  ASSERT_EQ(f.nodes.size(), w.nodes.size());
  for (std::size_t i = 0; i < w.nodes.size(); ++i) {
    EXPECT_NEAR(f.nodes[i].x, w.nodes[i].x, 1e-6);
    EXPECT_NEAR(f.nodes[i].z, w.nodes[i].z, 1e-6);
    EXPECT_EQ(f.nodes[i].fix_x, w.nodes[i].fix_x != 0) << i;
    EXPECT_EQ(f.nodes[i].fix_z, w.nodes[i].fix_z != 0) << i;
  }
  ASSERT_EQ(f.elements.size(), w.elements.size());
  for (std::size_t i = 0; i < w.elements.size(); ++i) {
    const FrameElement& el = w.elements[i];
    // The model counts nodes from 0, the file from 1.
    EXPECT_EQ(f.elements[i].start, el.node_start + 1);
    EXPECT_EQ(f.elements[i].end, el.node_end + 1);
    EXPECT_EQ(f.elements[i].hinge, (el.hinge_start ? 1 : 0) + (el.hinge_end ? 2 : 0)) << i;
  }
  // Every element load comes back, snow per horizontal projection.
  std::size_t expected = 0, self = 0;
  for (std::size_t e = 0; e < w.elements.size(); ++e) {
    const FrameElement& el = w.elements[e];
    const double pitch = el.member_type == 0 ? x.s.roof.pitch_left : x.s.roof.pitch_right;
    for (const ElementLoad& l : el.loads) {
      const LoadCase& lc = w.load_cases[static_cast<std::size_t>(l.load_case)];
      // Self-weight reaches the file as a flag without values, so it is only counted here.
      if (lc.name == "Eigengewicht") {
        ++self;
        continue;
      }
      ++expected;
      // A distributed snow load is expected divided by the cosine of its side's pitch: at 60
      // degrees the factor is 2, so 0.75 must come back as 1.5. Point loads keep their value.
      const double f_snow = lc.action == ACTION_S && l.kind == LOAD_DISTRIBUTED
                                ? 1 / std::cos(pitch * 3.14159265358979 / 180) : 1.0;
      bool found = false;
      for (const ReadFrame::Load& r : f.loads)
        found |= r.element == static_cast<int>(e) + 1 && r.load_case == lc.number &&
                 std::fabs(r.qa - l.qa * f_snow) < 1e-5 &&
                 (l.kind == LOAD_POINT || std::fabs(r.qe - l.qe * f_snow) < 1e-5) &&
                 std::fabs(r.a - l.a) < 1e-5 && (l.kind == LOAD_POINT || std::fabs(r.e - l.e) < 1e-5);
      EXPECT_TRUE(found) << "element " << e + 1 << " case " << lc.number;
    }
  }
  // Two equal loads could both match one line above; the equal totals rule out a missing or
  // surplus line.
  EXPECT_EQ(f.loads.size(), expected);
  EXPECT_EQ(f.self_weight_elements.size(), self);
  EXPECT_GT(self, 0u);
}

TEST(FrameExport, ActionsBlockListsEveryLoadCaseOnce) {
  Exported x;
  const std::string text = x.Export(EXPORT_RIMO);
  EXPECT_EQ(text.rfind("RIMO3D-BRUMO V: 5.0\n\nGLOBALS\n", 0), 0u);
  const auto& cases = x.s.calc.work.load_cases;
  int actions = 0;
  // Adds 1 for each action that has load cases; empty actions do not count in the block's head.
  for (const Action& a : x.s.calc.actions.action) actions += a.load_case_count > 0;
  char head[64];
  std::snprintf(head, sizeof head, "\nEINWIRK-2003 6\n %d %d %d %d 0 0 0 0\n", actions, actions,
                static_cast<int>(cases.size()), static_cast<int>(cases.size()));
  EXPECT_NE(text.find(head), std::string::npos);
  for (const LoadCase& lc : cases) {
    char line[96];
    std::snprintf(line, sizeof line, "\n %d %d ", lc.number, lc.number);
    EXPECT_NE(text.find(std::string(line)), std::string::npos) << lc.number;
  }
  // Bytes on disk: CP850 marks and CR LF.
  const std::string bytes = kv_test::Read_Bytes(x.work.path / "DACH.GRB");
  EXPECT_NE(bytes.find("ACTIV_NADNAME\r\n\xAE"), std::string::npos);
  // Blank lines do occur in the text, but with CR LF a carriage return stands between their line
  // feeds. Two adjacent line feeds would mean a line written without it.
  EXPECT_EQ(bytes.find("\n\n"), std::string::npos);
}

// For each target one version is refused and a later one accepted; a target that is not installed
// still gets its file, along with a message.
TEST(FrameExport, TargetVersionRules) {
  struct Case {
    int target;
    const char* name;
    const char* line;  // nullptr: not installed
    int written;
  };
  for (const Case c : {Case{EXPORT_RIMO, "KV-RIMO2", "KV-RIMO2 Version: 7/2012", 0},
                       Case{EXPORT_RIMO, "KV-RIMO2", "KV-RIMO2 Version: 8/2012", 1},
                       Case{EXPORT_TESK, "KV-TESK2", "KV-TESK2 Version: 1/2013", 0},
                       Case{EXPORT_TESK, "KV-TESK2", "KV-TESK2 Version: 5/2020", 1},
                       Case{EXPORT_TESK, "KV-TESK2", nullptr, 1}}) {
    // A fresh instance per case, so a file written for one case cannot satisfy the existence check
    // of the next.
    Exported x;
    if (c.line) x.Version(c.name, c.line);
    ASSERT_EQ(Calculate_Results(x.s), 1);
    EXPECT_EQ(Export_Frame_Data(x.s, x.host, c.target), c.written) << c.name << c.line;
    EXPECT_EQ(std::filesystem::exists(x.work.path / "DACH.GRB"), c.written == 1);
    if (!c.line) {
      // Exactly one message is required before its first line is read.
      ASSERT_EQ(x.host.messages.size(), 1u);
      EXPECT_NE(x.host.messages[0].lines[0].find("nicht gefunden"), std::string::npos);
    }
  }
}

}  // namespace
