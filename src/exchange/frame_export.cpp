// Frame export: driver, header, structure and actions (see frame_export.h).
#include "exchange/frame_export.h"

#include <cmath>

#include "host/out_printf.h"
#include "host/program_version.h"
#include "host/text_scan.h"

namespace kv {
namespace {

// Pi / 180, degrees to radians.
constexpr double kDegree = 0.017453292519943295;

// Number of load cases of action i. The export treats an action with none as absent.
int Lc(const ActionTable& a, int i) { return a.action[static_cast<std::size_t>(i)].load_case_count; }

// Zero-based index of the start or end node of field k in segment s of member m, or -1 when that
// field has no element. Callers add 1 when they write node numbers.
int Node_Of(const WorkingData& w, int m, int s, int k, bool end) {
  const int e = Field_Element_Index(w, m, s, k);
  if (e < 0) return -1;
  const FrameElement& el = w.elements[static_cast<std::size_t>(e)];
  return end ? el.node_end : el.node_start;
}

// The end node of the last field of the right rafter's last segment.
int Right_Rafter_Last_Node(const RoofSystem& roof, const WorkingData& w) {
  // Searches backwards because the last segments may have no fields; the first one found with
  // fields holds the end of the rafter.
  const Member& m = roof.members[1];
  for (int s = m.segment_count - 1; s >= 0; --s) {
    const int fields = m.segments[static_cast<std::size_t>(s)].field_count;
    if (fields > 0) return Node_Of(w, 1, s, fields - 1, true);
  }
  return -1;
}

// Writes one line per node: number, coordinates with y fixed at 0.0, then the restraint columns,
// where -1.0 marks a fixed direction and 0.0 a free one.
void Write_Rimo_Nodes(std::string& out, const FrameExport& in) {
  const WorkingData& w = in.work;
  const bool mono = Is_Mono_Pitch(in.roof);
  const int left_first = Node_Of(w, 0, 0, 0, false);
  // A mono-pitch roof has no right rafter. The value -1 equals no node index, so the comparisons
  // below simply fail for it.
  const int right_first = mono ? -1 : Node_Of(w, 1, 0, 0, false);
  const int right_last = mono ? -1 : Right_Rafter_Last_Node(in.roof, w);
  Out_Printf(out, "NODES %d\n", static_cast<int>(w.nodes.size()));
  for (std::size_t i = 0; i < w.nodes.size(); ++i) {
    const FrameNode& n = w.nodes[i];
    const int idx = static_cast<int>(i);
    // Besides the supports in x and z, the first node of each rafter and the last node of the
    // right one are held laterally.
    const bool lateral = idx == left_first || idx == right_first || idx == right_last;
    Out_Printf(out, " %5d  0.0 %f %f  0.0 0.0 0.0", idx + 1, n.x, n.z);
    Out_Text(out, lateral ? " -1.0" : "  0.0");
    Out_Text(out, n.fix_x ? " -1.0" : "  0.0");
    Out_Text(out, n.fix_z ? " -1.0" : "  0.0");
    // Only the first node of a mono-pitch roof gets the two extra restraints in the last columns.
    // This text also ends the node's line.
    Out_Text(out, mono && idx == left_first ? "  0.0 -1.0 -1.0\n" : "  0.0 0.0 0.0\n");
  }
  Out_Text(out, "\n");
}

// Writes a block of lines per element in a fixed order. Only the element and node numbers, member
// type, hinges, grade and cross-section come from the calculation; the rest is constant text whose
// line breaks belong to the format.
void Write_Rimo_Beams(std::string& out, const FrameExport& in) {
  const WorkingData& w = in.work;
  Out_Printf(out, "BEAMS -4\n%d\n", static_cast<int>(w.elements.size()));
  for (std::size_t i = 0; i < w.elements.size(); ++i) {
    const FrameElement& el = w.elements[i];
    // member_type is used as an index without a check, so it must name an existing roof member: 0
    // left rafter, 1 right rafter, 2 collar beam. The file counts them from 1.
    const Member& m = in.roof.members[static_cast<std::size_t>(el.member_type)];
    Out_Printf(out, " %5d %d %d %d 0.0\n", static_cast<int>(i) + 1, el.node_start + 1,
               el.node_end + 1, el.member_type + 1);
    Out_Text(out, " 1 0.0 0.0 0.0 0.0 0.0 0.0\n 1 0.0 0.0 0.0 0.0 0.0 0.0\n");
    Out_Printf(out, " 0 %d 0 0 0 0\n 0 %d 0 0 0 0\n", el.hinge_start, el.hinge_end);
    Out_Text(out, " 0.0 0.0 0.0 0.0 0.0 0.0\n");
    Out_Printf(out, " 2 0 %d 1 9500.000000 590.0 0.5\n", in.roof.grade);
    Out_Text(out, " 0 5 32 0 1 0 0 0 0 7319\n");
    Out_Printf(out, " %f %f 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0\n", m.h, m.b);
    Out_Text(out,
             " 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0\n IPE300         \n"
             " 180.0 1.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0\n 0 0.0\n 0 0 1 0.0 2000.0\n"
             " 0.0 0.0 0.0 0.0 0.0 0.0\n 0.0 0.0 0.0 0.0 0.0 0.0\n"
             " 0 2 100.0 100.0 25.0 25.0 -1.0 1.0 1.0\n");
  }
  Out_Text(out, "\n");
}

// Collects one-based element numbers, ready to be written, in element order. They match the
// numbers of the beam and line lists because those also use index + 1.
std::vector<int> Elements_Of(const WorkingData& w, int member_type) {
  std::vector<int> out;
  for (std::size_t i = 0; i < w.elements.size(); ++i)
    if (w.elements[i].member_type == member_type) out.push_back(static_cast<int>(i) + 1);
  return out;
}

void Write_Rimo_Groups(std::string& out, const FrameExport& in) {
  const bool mono = Is_Mono_Pitch(in.roof);
  // The collar beam counts as present here when elements of type 2 exist, not by asking the roof
  // system.
  const bool collar = !Elements_Of(in.work, 2).empty();
  Out_Printf(out, "GROUPS %d\n", collar ? 3 : 2);
  Out_Text(out, "     0 1 1 2 6 «linker Sparren     »\n");
  if (!mono) Out_Text(out, "     0 2 2 2 6 «rechter Sparren    »\n");
  if (collar) Out_Text(out, "     0 3 3 2 6 «Kehlbalken         »\n");
  Out_Text(out, "\nSPECIALGROUPS\n");
  for (int t = 0; t < 3; ++t) {
    const auto els = Elements_Of(in.work, t);
    // The left rafter's line is written even when it is empty; the other member types are left out
    // without elements.
    if (t > 0 && els.empty()) continue;
    // The count is written with a minus sign ahead of the numbers: elements 1 to 4 give -4, then 1
    // 2 3 4.
    Out_Printf(out, "   -%d   ", static_cast<int>(els.size()));
    for (int e : els) Out_Printf(out, " %d", e);
    Out_Text(out, "\n");
  }
  Out_Text(out,
           "\nALFAPLANES 1\n0\n  0 0.000000 1.000000 0.000000 0.000000 «Ebene 1            »\n"
           "  0 0 0 0  0 0 -0.564017 -0.564017 10.564017 5.564017\n"
           "  0.000000 0.000000 1.000000 1.000000 0.000000 0.000000\n\nDEFAULTVIEW\n"
           "   0.000000 0.000000 0.000000\n   -894.341864 8.982228 -274.826388\n\n");
}

// Points and lines each take several sections that repeat the same count and numbering. A node or
// element must therefore keep its index + 1 throughout, as the line records and the groups refer
// to it.
void Write_Tesk_Frame(std::string& out, const FrameExport& in) {
  const WorkingData& w = in.work;
  const int nn = static_cast<int>(w.nodes.size());
  Out_Printf(out, "\nPOINTS %d\n", nn);
  for (int i = 0; i < nn; ++i)
    Out_Printf(out, "%d %d 0 %f 0.00 %f «                    »\n", i + 1, i + 1,
               w.nodes[static_cast<std::size_t>(i)].x, w.nodes[static_cast<std::size_t>(i)].z);
  Out_Printf(out, "\nPOINT_GEN %d\n", nn);
  for (int i = 0; i < nn; ++i) Out_Printf(out, "%d 0 0 0.40 0.80\n", i + 1);
  Out_Printf(out, "\nPOINT_LAG %d\n", nn);
  for (int i = 0; i < nn; ++i) {
    const FrameNode& n = w.nodes[static_cast<std::size_t>(i)];
    Out_Printf(out, " -2 %d 0 0 1", i + 1);
    // Each direction takes two values, the first being -1.0 when it is fixed.
    Out_Text(out, n.fix_x ? " -1.0 0.0" : "  0.0 0.0");
    Out_Text(out, n.fix_z ? " -1.0 0.0" : "  0.0 0.0");
    Out_Text(out, "0.0 0.0 0.0 0.0 0.0\n");  // joined to the previous "0.0": the target reads it so
  }
  const int ne = static_cast<int>(w.elements.size());
  Out_Printf(out, "\nLINES %d\n", ne);
  for (int i = 0; i < ne; ++i) {
    const FrameElement& el = w.elements[static_cast<std::size_t>(i)];
    Out_Printf(out, " %d %d 0 %d %d «                    »\n", i + 1, i + 1, el.node_start + 1,
               el.node_end + 1);
  }
  Out_Printf(out, "\nLINE_GEN %d\n", ne);
  for (int i = 0; i < ne; ++i) Out_Printf(out, " %d 0 0 0.80\n", i + 1);
}

// Lists the elements of each member type under a fixed label. The group number is the type + 1, so
// the collar beam stays group 3 even when the right rafter is skipped.
void Write_Tesk_Groups(std::string& out, const FrameExport& in) {
  const bool collar = Has_Collar_Beam(in.roof);
  Out_Printf(out, "\nGROUPS %d\n", collar ? 3 : 2);
  for (int t = 0; t < 3; ++t) {
    if ((t == 1 && Is_Mono_Pitch(in.roof)) || (t == 2 && !collar)) continue;
    const auto els = Elements_Of(in.work, t);
    const int n = static_cast<int>(els.size());
    if (t == 0) Out_Printf(out, "%d 3 %d «linker Sparren           »\n", t + 1, n);
    if (t == 1) Out_Printf(out, "%d 3 %d «rechter Sparren          »\n", t + 1, n);
    if (t == 2) Out_Printf(out, "%d 3 %d «Kehlbalken               »\n", t + 1, n);
    for (int e : els) Out_Printf(out, "    %d 0\n", e);
  }
}

// The three tables are indexed by action, so their order must follow the ACTION_ constants.
// kCategory fills the fourth column of an action line; kCode1 and kCode2 fill the third and fourth
// columns of a load case line.
constexpr int kCategory[N_ACTIONS] = {1, 6, 1, 8, 7};
constexpr int kCode1[N_ACTIONS] = {1, 2, 1, 2, 2};
constexpr int kCode2[N_ACTIONS] = {1, 1, 1, 2, 3};

}  // namespace

// Any target other than EXPORT_RIMO counts as KV-TESK2, here and in the functions below.
const char* Export_Target_Name(int target) { return target == EXPORT_RIMO ? "KV-RIMO2" : "KV-TESK2"; }

// Looks up the target program by its export name. The minimum versions, month then year, are
// repeated as text in Target_Version_Refusal, so change both together.
TargetVersion Target_Version_State(const std::filesystem::path& exec_dir, int target) {
  const std::optional<ProgramVersion> version = Read_Program_Version(exec_dir, Export_Target_Name(target));
  if (!version) return TargetVersion::NotInstalled;
  const bool current = target == EXPORT_RIMO ? Is_Version_At_Least(*version, 8, 2012)
                                             : Is_Version_At_Least(*version, 2, 2013);
  return current ? TargetVersion::Current : TargetVersion::TooOld;
}

// The message is already broken into display lines; entries of a single space are blank lines.
std::vector<std::string> Target_Version_Refusal(int target) {
  return {"Um die angeforderte Aktion erfolg-", "reich durchführen zu können, wird", " ",
          target == EXPORT_RIMO ? "KV-RIMO2 Version: 8/2012" : "KV-TESK2 Version: 2/2013", " ",
          "benötigt.", " ", "Die Aktion wird abgebrochen!"};
}

// The special snow action needs both the special check switched on and at least one snow load
// case, since its cases are copies of the snow cases.
bool Export_Special_Snow(const FrameExport& in) {
  return in.checks.special_check && Lc(in.actions, ACTION_S) > 0;
}

// Both action and exact name must match, so other permanent load cases are not taken for the
// self-weight. Renaming that case where it is created would break this test.
bool Is_Self_Weight_Case(const LoadCase& lc) {
  return lc.action == ACTION_G && lc.name == "Eigengewicht";
}

void Write_Export_Header(std::string& out, const FrameExport& in, int target) {
  const RoofSystem& r = in.roof;
  if (target == EXPORT_RIMO) {
    const CheckSettings& c = in.checks;
    Out_Text(out,
             "RIMO3D-BRUMO V: 5.0\n\nGLOBALS\n    0 3 0\n    1 1\n    1 0 1 1 1\n    1 1 1\n"
             "0.001000\n\nEC5_GLOBALS\n");
    Out_Printf(out, " %d %f %f %f %f %f %f 0\n\n", c.deflection_limits_standard, c.limit_inst,
               c.limit_inst_cantilever, c.limit_fin, c.limit_fin_cantilever, c.limit_net_fin,
               c.limit_net_fin_cantilever);
  } else {
    const bool mono = Is_Mono_Pitch(r);
    // Frame height as the larger rise of the two rafters: a span of 5 at 45 degrees rises 5. A
    // mono-pitch roof has only the left one.
    double h = r.span_left * std::tan(r.pitch_left * kDegree);
    if (!mono) h = std::fmax(h, r.span_right * std::tan(r.pitch_right * kDegree));
    Out_Text(out,
             "GLOBALS 4\n0.800000\n1 1 30000.000000\n-1\n0 0 1 1 1 1 1 1 1 1 1\n"
             "3.000000 1.500000 0.500000\n20.000000 2.000000 20.000000\n\nPLANES 1\n"
             "  1 0 0 1 0 «Rahmenebene          »\n");
    // Extent of the drawing plane around the frame with a margin of 0.5 on each side; x = 0 lies
    // between the two spans. Spans of 4 and 5 with h = 3 give x from -4.5 to 5.5 and z from -0.5
    // to 3.5.
    Out_Printf(out, "     0.000000 0.000000 %f -0.5 %f %f\n", -0.5 - r.span_left,
               mono ? 0.5 : 0.5 + r.span_right, h + 0.5);
    Out_Text(out,
             "     0.000000 0.000000 0.000000 0.000000 0.005000\n"
             "     11 268435638 0 0.250000 0.250000\n     0 0 1 0 0.000000 0.000000\n\n");
  }
  Out_Text(out, "ACTIV_NADNAME\n«");
  // The chosen national annex applies only under the Eurocode; other standards get the fixed name.
  Out_Text(out, r.design_standard == STANDARD_EUROCODE ? in.nad_name : std::string("Deutschland"));
  Out_Text(out, "»\n\n");
}

// The section order differs by target. KV-RIMO2 carries grade and cross-section inside each beam
// block, while KV-TESK2 gets a separate materials section between frame and groups.
void Write_Export_Structure(std::string& out, const FrameExport& in, int target) {
  if (target == EXPORT_RIMO) {
    Write_Rimo_Nodes(out, in);
    Write_Rimo_Beams(out, in);
    Write_Rimo_Groups(out, in);
    return;
  }
  Write_Tesk_Frame(out, in);
  Write_Export_Materials(out, in);
  Write_Tesk_Groups(out, in);
}

void Write_Export_Actions(std::string& out, const FrameExport& in) {
  const ActionTable& t = in.actions;
  const bool special = Export_Special_Snow(in);
  // The totals precede the lists, so they are counted first. The special snow adds one action and
  // as many cases as snow has: 2 permanent and 3 snow cases give 3 actions and 8 cases. The
  // load_case_count values must agree with the cases listed below.
  int actions = special ? 1 : 0, cases = special ? Lc(t, ACTION_S) : 0;
  for (int a = 0; a < N_ACTIONS; ++a)
    if (Lc(t, a) > 0) ++actions, cases += Lc(t, a);
  Out_Printf(out, "\nEINWIRK-2003 6\n %d %d %d %d 0 0 0 0\n", actions, actions, cases, cases);
  std::array<int, N_ACTIONS> position{};
  int k = 0;
  for (int a = 0; a < N_ACTIONS; ++a) {
    if (Lc(t, a) <= 0) continue;
    const Action& act = t.action[static_cast<std::size_t>(a)];
    // The stored position counts from 0, while the line below prints the already incremented k,
    // counting from 1. Load cases refer to their action by the stored value.
    position[static_cast<std::size_t>(a)] = k++;
    // KLED_SHORT_INSTANT is written as KLED_SHORT; other classes go out unchanged.
    Out_Printf(out, " %d %d %d %d 0 %d 1 2 «", k, k, a == ACTION_G ? 1 : 2, kCategory[a],
               act.kled == KLED_SHORT_INSTANT ? KLED_SHORT : act.kled);
    Out_Text(out, act.name);
    Out_Text(out, "»\n");
  }
  // After the loop k is the number of actions written, which is also the zero-based position of
  // the special snow action appended next.
  const int special_position = k;
  if (special) {
    Out_Printf(out, " %d %d 6 7 0 %d 1 2 «", k + 1, k + 1, t.action[ACTION_S].kled);
    Out_Text(out, "Schnee-Sonderlast»\n");
  }
  Out_Text(out, " -1\n -1\n");
  for (const LoadCase& lc : in.work.load_cases) {
    const int a = lc.action;
    // Must come before the table lookups, which would otherwise read outside their arrays.
    if (a < 0 || a >= N_ACTIONS) continue;
    Out_Printf(out, " %d %d %d %d %d 0 «", lc.number, lc.number, kCode1[a], kCode2[a],
               position[static_cast<std::size_t>(a)]);
    Out_Text(out, lc.name);
    Out_Text(out, "»\n");
  }
  if (special)
    for (const LoadCase& lc : in.work.load_cases) {
      if (lc.action != ACTION_S) continue;
      // The copy's number is the snow case's number shifted by the count of snow cases: 4, 5, 6
      // become 7, 8, 9. This relies on consecutive snow numbers with the following ones free.
      const int n = lc.number + Lc(t, ACTION_S);
      Out_Printf(out, " %d %d 2 4 %d 0 «", n, n, special_position);
      // Trimmed first so that the mark follows the name directly instead of trailing blanks.
      Out_Text(out, std::string(Trim(lc.name)) + " (*)");
      Out_Text(out, "»\n");
    }
  Out_Text(out,
           " -1\n -1\n 0 «Mannlast-Stellungen                      »\n"
           " 1 «unterschiedliche Windrichtungen          »\n"
           " 2 «unterschiedliche Schneefelder            »\n"
           " 3 «unterschiedliche Schneefelder (NDT)      »\n -1\n");
}

// Appends the sections to one string in file order and leaves storing it to the caller. Design
// options go to KV-RIMO2 only. Loads come after the actions, which introduce the load case
// numbers.
std::string Frame_Export_Text(const FrameExport& in, int target) {
  std::string out;
  Write_Export_Header(out, in, target);
  Write_Export_Structure(out, in, target);
  Write_Export_Actions(out, in);
  if (target == EXPORT_RIMO) Write_Export_Design_Options(out, in);
  Write_Export_Loads(out, in, target);
  Write_Export_Checks(out, in);
  return out;
}

}  // namespace kv
