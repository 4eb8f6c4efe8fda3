// The reasons of a failed calculation (see failure_reason.h).
#include "calculation/failure_reason.h"

#include <algorithm>

#include "calculation/mechanism_reason.h"
#include "checks/ultimate_limit_state.h"
#include "host/out_printf.h"

namespace kv {
namespace {

// "Querschnitt nicht positiv: Sparren (rechts) (b = 12.0 cm, h = 0.0 cm)";
// "Nettoquerschnitt" where the checks use the net section.
std::string Member_Section_Reason(const RoofSystem& roof, int member, bool net) {
  const Member& m = roof.members[static_cast<std::size_t>(member)];
  std::string out;
  static_cast<void>(Out_Printf(out, "%s nicht positiv: %s (b = %.1f cm, h = %.1f cm)",
                               net ? "Nettoquerschnitt" : "Querschnitt", Member_Name(roof, member), m.b, m.h));
  return out;
}

// The deepest notch the checks of `member` take at a node of its elements [cm].
double Deepest_Notch(const RoofSystem& roof, const CheckSettings& s, const WorkingData& work, int member) {
  double t = 0;
  for (const FrameElement& el : work.elements)
    if (el.member_type == member)
      t = std::max({t, Notch_Depth_In_Check(roof, s, work, member, el.node_start),
                    Notch_Depth_In_Check(roof, s, work, member, el.node_end)});
  return t;
}

std::string Section_Reason(const RoofSystem& roof, const CheckSettings& s, const WorkingData& work, int member,
                           UlsMode mode) {
  std::string out;
  if (mode == MODE_FIRE) {
    const FireSection& fs = s.fire_sections[static_cast<std::size_t>(member)];
    if (fs.b > 0 && fs.h > 0) {
      // The residual section stands, but a notch is as deep as its height.
      static_cast<void>(Out_Printf(out, "Restquerschnitt im Brandfall an der Einkerbung nicht positiv: %s "
                                        "(h = %.1f cm nach dem Abbrand, Einkerbung %.1f cm)",
                                   Member_Name(roof, member), fs.h, Deepest_Notch(roof, s, work, member)));
      return out;
    }
    static_cast<void>(Out_Printf(out, "Restquerschnitt im Brandfall nicht positiv: %s (b = %.1f cm, h = %.1f cm "
                                      "nach dem Abbrand)", Member_Name(roof, member), fs.b, fs.h));
    return out;
  }
  return Member_Section_Reason(roof, member, s.use_net_section && member != MEMBER_COLLAR_BEAM);
}

// The first member of the frame without a positive section: its stiffness
// is zero or not a number. -1 when every section is positive.
int Member_Without_Section(const RoofSystem& roof, const WorkingData& work) {
  for (const FrameElement& el : work.elements) {
    const Member& m = roof.members[static_cast<std::size_t>(el.member_type)];
    if (!(m.h > 0) || !(m.b > 0)) return el.member_type;
  }
  return -1;
}

std::string Frame_Reason(const RoofSystem&, const CheckSettings&, const WorkingData&) {
  return "Das statische System kann nicht gebildet werden: Stäbe ohne Felder";
}

std::string Load_Reason(const RoofSystem&, const CheckSettings&, const WorkingData&) {
  return "Windlasten nicht ermittelbar: eine Tabelle der Winddruckbeiwerte für diese Dachform fehlt";
}

std::string No_Load_Case_Reason(const RoofSystem&, const CheckSettings&, const WorkingData&) {
  return "Es gibt keinen Lastfall: keine Last wirkt auf das System";
}

std::string Solution_Reason(const RoofSystem& roof, const CheckSettings&, const WorkingData& work) {
  const int member = Member_Without_Section(roof, work);
  if (member >= 0) return Member_Section_Reason(roof, member, false);
  return Unsolvable_System_Reason(roof, work);
}

std::string Result_Point_Reason(const RoofSystem&, const CheckSettings&, const WorkingData&) {
  return "Die Ergebnisstellen entlang der Stäbe konnten nicht gesetzt werden";
}

struct StepReason {
  const char* step;
  std::string (*reason)(const RoofSystem&, const CheckSettings&, const WorkingData&);
};

// The steps that can fail on checked input; the others return true or fail
// only by a result that is not finite, which the result scan names.
constexpr StepReason kStepReasons[] = {
    {"Prepare_Nodes_And_Elements", Frame_Reason},
    {"Create_Load_Pictures", Load_Reason},
    {"Prepare_System_of_Equations", No_Load_Case_Reason},
    {"Resolve_System_of_Equations", Solution_Reason},
    {"Prepare_Internal_Results", Result_Point_Reason},
    {"Run_Timber_Checks", Check_Failure_Reason},
};

}  // namespace

std::string Material_Reason(const RoofSystem& roof) {
  return "Material nicht in der Tabelle (Holzart " + std::to_string(Enum_Int(roof.material_family)) + ", Sortierung " +
         std::to_string(roof.grade) + "): keine Festigkeits- und Steifigkeitswerte";
}

std::string Check_Failure_Reason(const RoofSystem& roof, const CheckSettings& checks, const WorkingData& work) {
  for (UlsMode mode : {MODE_MAIN, MODE_SPECIAL, MODE_FIRE}) {
    if (!Mode_Runs(checks, mode)) continue;
    if (const std::optional<int> member = Member_Without_Net_Section(roof, checks, work, mode))
      return Section_Reason(roof, checks, work, *member, mode);
  }
  return Material_Reason(roof);
}

std::string Step_Failure_Reason(const std::string& step, const RoofSystem& roof, const CheckSettings& checks,
                                const WorkingData& work) {
  for (const StepReason& r : kStepReasons)
    if (step == r.step) return r.reason(roof, checks, work);
  return "Die Schnittgrößen konnten nicht ermittelt werden";
}

}  // namespace kv
