// The mechanism in roof terms (see mechanism_reason.h).
#include "calculation/mechanism_reason.h"

#include <cmath>
#include <vector>

#include "host/out_printf.h"

namespace kv {
namespace {

// The helpers below turn a found mechanism into German text: Unsolvable_System_Reason searches for
// it, Mechanism_Reason picks the wording by its kind, and nodes and members are named from the
// supports and elements in the working data. Mechanism_Reason puts this prefix first in each case,
// so the helpers return only what follows the colon.
constexpr const char* kMovable = "Das System ist verschieblich: ";

// Each axis is compared with the tolerance on its own, limit included, so a computed coordinate
// need not be exactly zero.
bool At_Origin(const FrameNode& n) {
  return std::fabs(n.x) <= kSameSupportLine && std::fabs(n.z) <= kSameSupportLine;
}

// One held direction is enough; One_Way_Supports relies on this to find the supports that hold in
// just one.
bool Is_Support(const FrameNode& n) { return n.fix_x || n.fix_z; }

std::string Letter(const FrameNode& n) {
  return std::string(1, Support_Letter(n.support_number));
}

// The elements meeting at a node: rafter elements (and the member of the
// last one) and collar-beam elements.
struct NodeContacts {
  int rafters = 0;
  int collar = 0;
  // Meaningful only while rafters > 0; Node_Name tests that before it uses the member.
  int member = MEMBER_LEFT_RAFTER;
};

// Counts by scanning the elements. A node between two elements of one rafter gives rafters = 2, a
// free rafter end gives 1. Whatever is not a collar beam counts as a rafter.
NodeContacts Contacts(const WorkingData& w, int node) {
  NodeContacts c;
  for (const FrameElement& el : w.elements) {
    if (el.node_start != node && el.node_end != node) continue;
    if (el.member_type == MEMBER_COLLAR_BEAM) {
      ++c.collar;
    } else {
      ++c.rafters;
      c.member = el.member_type;
    }
  }
  return c;
}

// The end of a rafter that is no support: origin = the ridge (mono-pitch:
// the upper tip).
std::string Rafter_End_Name(const RoofSystem& roof, const FrameNode& n) {
  if (Is_Mono_Pitch(roof)) return At_Origin(n) ? "oberes Sparrenende" : "unteres Sparrenende";
  // A node at x = 0 counts as right.
  return n.x < 0 ? "Sparrenende links" : "Sparrenende rechts";
}

// "A", "A und B", "A, B und C".
std::string Join(const std::vector<std::string>& parts) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // With three parts, i = 1 adds ", " and i = 2 adds " und ", giving "A, B und C".
    if (i > 0) out += i + 1 == parts.size() ? " und " : ", ";
    out += parts[i];
  }
  return out;
}

// "Lager A hält nur vertikal", "Lager A und B halten nur vertikal": the
// supports among `nodes` (every support when empty) that hold in one
// direction only, grouped by it; "" when there is none.
std::string One_Way_Supports(const WorkingData& w, const std::vector<int>& nodes) {
  std::vector<std::string> vertical, horizontal;
  for (std::size_t i = 0; i < w.nodes.size(); ++i) {
    const FrameNode& n = w.nodes[i];
    // After this test exactly one of the two directions is held, so fix_z alone can choose the
    // group below.
    if (!Is_Support(n) || (n.fix_x && n.fix_z)) continue;
    bool listed = nodes.empty();
    for (int k : nodes) listed = listed || k == static_cast<int>(i);
    if (!listed) continue;
    (n.fix_z ? vertical : horizontal).push_back(Letter(n));
  }
  std::vector<std::string> groups;
  // The vertical group comes first. With both present, Join links them: "Lager A und B halten nur
  // vertikal und Lager C hält nur waagerecht".
  for (const auto& [letters, way] : {std::pair{&vertical, "vertikal"}, std::pair{&horizontal, "waagerecht"}}) {
    if (letters->empty()) continue;
    groups.push_back("Lager " + Join(*letters) + (letters->size() == 1 ? " hält nur " : " halten nur ") + way);
  }
  return Join(groups);
}

// Empty text stays empty, so callers can append the result without testing it and never show "()".
std::string In_Brackets(const std::string& text) { return text.empty() ? "" : " (" + text + ")"; }

// A node shared by two elements of the member appears twice. One_Way_Supports only asks whether a
// node is listed, so no letter is repeated.
std::vector<int> Nodes_Of_Member(const WorkingData& w, int member) {
  std::vector<int> nodes;
  for (const FrameElement& el : w.elements)
    if (el.member_type == member) {
      nodes.push_back(el.node_start);
      nodes.push_back(el.node_end);
    }
  return nodes;
}

// One member's part in a motion of a part of the frame; "" when it stays.
std::string Member_Motion_Text(const RoofSystem& roof, const WorkingData& w, int member, const MemberMotion& m) {
  const std::string name = Member_Name(roof, member);
  const std::string supports = In_Brackets(One_Way_Supports(w, Nodes_Of_Member(w, member)));
  switch (m.kind) {
    // The centre of the turn is named here instead of the supports that hold in one direction.
    case MEMBER_TURNS_ABOUT_NODE: return name + " kann sich um " + Node_Name(roof, w, m.node) + " drehen";
    case MEMBER_TURNS: return name + " kann sich drehen" + supports;
    case MEMBER_SLIDES_HORIZONTALLY: return name + " ist waagerecht verschieblich" + supports;
    case MEMBER_SLIDES_VERTICALLY: return name + " ist vertikal verschieblich" + supports;
    case MEMBER_SLIDES: return name + " ist verschieblich" + supports;
    // Any other kind gives empty text, which Part_Motion_Text leaves out of its list.
    default: return "";
  }
}

std::string Part_Motion_Text(const RoofSystem& roof, const WorkingData& w, const Mechanism& m) {
  std::vector<std::string> parts;
  for (int member = 0; member < N_MEMBERS; ++member) {
    std::string part = Member_Motion_Text(roof, w, member, m.members[static_cast<std::size_t>(member)]);
    if (!part.empty()) parts.push_back(std::move(part));
  }
  // No member has a motion to describe, so the node of the free unknown is named. The unknowns are
  // numbered three to a node: dof 7 gives 7 / 3 = node 2.
  if (parts.empty()) return "Knoten " + Node_Name(roof, w, m.dof / 3) + " nicht gehalten";
  return Join(parts);
}

std::string Turn_Text(const RoofSystem& roof, const WorkingData& w, const Mechanism& m) {
  const std::string others = One_Way_Supports(w, {});
  // A negative node means that there is no node to name as the centre of the turn.
  if (m.node < 0) return "es kann sich als Ganzes drehen" + In_Brackets(others);
  int supports = 0;
  // Adds 1 for each support. With exactly one, the text says that no further support holds the
  // frame; otherwise it lists those that hold in one direction only.
  for (const FrameNode& n : w.nodes) supports += Is_Support(n);
  return "es kann sich um " + Node_Name(roof, w, m.node) + " drehen" +
         (supports == 1 ? ", kein weiteres Lager hält es" : In_Brackets(others));
}

}  // namespace

// The order of the tests decides the name: a support keeps its letter even at the ridge or at a
// collar-beam joint, and the member with its position is used only when no more specific name
// fits.
std::string Node_Name(const RoofSystem& roof, const WorkingData& w, int node) {
  if (node < 0 || node >= static_cast<int>(w.nodes.size())) return "Knoten";
  const FrameNode& n = w.nodes[static_cast<std::size_t>(node)];
  if (Is_Support(n)) return "Lager " + Letter(n);
  const NodeContacts c = Contacts(w, node);
  // Both kinds of member must meet here; a node of collar-beam elements alone falls through to the
  // member name at the end.
  if (c.collar > 0 && c.rafters > 0) return n.x < 0 ? "Kehlbalkenanschluss links" : "Kehlbalkenanschluss rechts";
  if (!Is_Mono_Pitch(roof) && c.collar == 0 && At_Origin(n)) return "First";
  if (c.collar == 0 && c.rafters == 1) return Rafter_End_Name(roof, n);
  // The position is appended to the member name, because a node inside a member has no name of its
  // own.
  std::string name = Member_Name(roof, c.rafters > 0 ? c.member : MEMBER_COLLAR_BEAM);
  static_cast<void>(Out_Printf(name, " bei x = %.2f m", n.x));  // a literal format cannot fail
  return name;
}

std::string Mechanism_Reason(const RoofSystem& roof, const WorkingData& w, const Mechanism& m) {
  switch (m.kind) {
    // One operand of the first + must be a std::string, since two C strings cannot be added; the
    // cases below convert one side or call a helper that returns a string.
    case MECHANISM_UNSUPPORTED: return std::string(kMovable) + "kein Lager hält es";
    case MECHANISM_SLIDES_HORIZONTALLY:
      return kMovable + std::string("kein Lager hält es waagerecht") + In_Brackets(One_Way_Supports(w, {}));
    case MECHANISM_SLIDES_VERTICALLY:
      return kMovable + std::string("kein Lager hält es vertikal") + In_Brackets(One_Way_Supports(w, {}));
    case MECHANISM_ROTATES: return kMovable + Turn_Text(roof, w, m);
    case MECHANISM_PART: return kMovable + Part_Motion_Text(roof, w, m);
    case MECHANISM_NODE_ROTATES:
      return kMovable + std::string("Knoten ") + Node_Name(roof, w, m.node) +
             ": alle Stäbe gelenkig angeschlossen, Verdrehung nicht gehalten";
    default: return std::string(kMovable) + "das Gleichungssystem ist nicht lösbar";
  }
}

std::string Unsolvable_System_Reason(const RoofSystem& roof, const WorkingData& work) {
  Mechanism m;
  // m is read only when the search succeeds; without a mechanism the text leaves both possible
  // causes open.
  if (!Find_Mechanism(work, m))
    return "Das Gleichungssystem ist nicht lösbar: das System ist verschieblich oder seine Steifigkeit nicht endlich";
  return Mechanism_Reason(roof, work, m);
}

}  // namespace kv
