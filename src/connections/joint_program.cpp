// The connection program's run (see joint_program.h).
#include "connections/joint_program.h"

#include <cctype>
#include <optional>

#include "connections/joint_document.h"
#include "connections/joint_layout_section.h"
#include "host/text_file.h"

namespace kv {
namespace {

bool Valid_Id(const std::string& id) {
  if (id.empty() || id.size() > 6) return false;
  for (const char c : id)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
  return true;
}

// The layout stored with the component (the "#KBANSCHLUSS" section the
// hand-off passes on), or the proposal of the default fastener (bolts, one
// collar) when none is stored or the stored line does not read.
JointDesign Design_With_Layout(const JointInput& in, const std::string& exchange, int joint,
                               LayoutOrigin& origin) {
  bool damaged = false;
  const std::optional<JointLayout> stored = Read_Joint_Layout(exchange, joint, damaged);
  JointDesign design;
  if (stored) {
    origin = LayoutOrigin::STORED;
    static_cast<void>(Design_Joint(in, *stored, design));  // a misfit is reported in `design`
    return design;
  }
  origin = damaged ? LayoutOrigin::DAMAGED : LayoutOrigin::PROPOSED;
  const std::optional<JointLayout> proposal = Propose_Layout(in, FastenerKind::BOLT, false);
  if (proposal) {
    static_cast<void>(Design_Joint(in, *proposal, design));  // the proposal fits
    return design;
  }
  design.utilisation = -1;
  design.failure = "Keine Anordnung bis 36 Bolzen erfüllt den Nachweis.";
  return design;
}

}  // namespace

JointProgramStatus Run_Joint_Program(const std::vector<std::string>& args, const std::filesystem::path& dir,
                                     std::string& error) {
  if (args.size() != 4 || args[1] != "112" || args[2] != args[3] || (args[2] != "1" && args[2] != "2") ||
      !Valid_Id(args[0])) {
    error = "Aufruf: ID 112 ANSCHLUSS ANSCHLUSS (Anschluss 1 oder 2)";
    return JointProgramStatus::USAGE;
  }
  const int joint = args[2] == "1" ? 1 : 2;
  const std::string base = args[0] + (joint == 1 ? "_01" : "_02");
  const std::filesystem::path exchange = dir / (base + ".X");
  std::string text;
  if (Read_Text_File(exchange, text) != FileStatus::Ok) {
    error = "Die Austauschdatei fehlt oder ist nicht lesbar: " + exchange.string();
    return JointProgramStatus::NO_EXCHANGE;
  }
  JointInput in;
  std::string reason;
  JointDesign design;
  LayoutOrigin origin = LayoutOrigin::PROPOSED;
  if (Read_Joint_Exchange(text, in, reason)) {
    design = Design_With_Layout(in, text, joint, origin);
  } else {
    design.failure = reason;
  }
  if (!text.empty() && text.back() != '\n') text += '\n';
  const JointFigures figures = Joint_Figures(design);
  Write_Joint_Answer(text, design.utilisation, design.failure, design.utilisation >= 0 ? &figures : nullptr);
  const std::filesystem::path document = dir / (base + ".OLI");
  if (!Write_Text_File(exchange, text, &error) ||
      !Write_Text_File(document, Joint_Document(in, design, origin, joint), &error))
    return JointProgramStatus::WRITE_FAILED;
  return JointProgramStatus::OK;
}

}  // namespace kv
