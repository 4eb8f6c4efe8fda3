// The connection program's run (see joint_program.h).
#include "connections/joint_program.h"

#include <cctype>
#include <optional>

#include "connections/joint_document.h"
#include "connections/joint_layout_choice.h"
#include "host/text_file.h"

namespace kv {
namespace {

// The ID becomes the start of both file names, so only 1 to 6 letters, digits, '_' or '-' pass,
// which keeps out path separators and dots.
bool Valid_Id(const std::string& id) {
  if (id.empty() || id.size() > 6) return false;
  for (const char c : id)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
  return true;
}

}  // namespace

JointProgramStatus Run_Joint_Program(const std::vector<std::string>& args, const std::filesystem::path& dir,
                                     std::string& error) {
  // The size test must come first: it short-circuits before args[0] to args[3] are indexed.
  if (args.size() != 4 || args[1] != "112" || args[2] != args[3] || (args[2] != "1" && args[2] != "2") ||
      !Valid_Id(args[0])) {
    error = "Aufruf: ID 112 ANSCHLUSS ANSCHLUSS (Anschluss 1 oder 2)";
    return JointProgramStatus::USAGE;
  }
  const int joint = args[2] == "1" ? 1 : 2;
  // ID "K7" with joint 2 gives K7_02.X and K7_02.OLI.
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
  // An unreadable exchange content does not end the run: the reason travels in design.failure into
  // the answer, and the status is still OK once both files are written.
  if (Read_Joint_Exchange(text, in, reason)) {
    design = Design_With_Layout(in, text, joint, origin);
  } else {
    design.failure = reason;
  }
  // Without a final newline the answer would run on from the last input line.
  if (!text.empty() && text.back() != '\n') text += '\n';
  const JointFigures figures = Joint_Figures(design);
  Write_Joint_Answer(text, design.utilisation, design.failure, design.utilisation >= 0 ? &figures : nullptr);
  const std::filesystem::path document = dir / (base + ".OLI");
  // The document is written only after the exchange file succeeds; if it then fails, the answer is
  // already stored.
  if (!Write_Text_File(exchange, text, &error) ||
      !Write_Text_File(document, Joint_Document(in, design, origin, joint), &error))
    return JointProgramStatus::WRITE_FAILED;
  return JointProgramStatus::OK;
}

}  // namespace kv
