// The export of the calculated roof to the frame programs of the desk:
// "KV-RIMO2" (target 1, 3D frame) and "KV-TESK2" (target 2, plane frame)
// both read one text file, ID.GRB: header, structure (nodes, members,
// supports, hinges, sections, material), the actions with their load cases,
// the timber design data of every element, the element loads of every load
// case and the check definitions, in the section format of the target.
// Reads the calculation's record only.
#pragma once
#include <filesystem>
#include <string>

#include "analysis/working_data.h"
#include "model/action_table.h"
#include "model/check_settings.h"
#include "model/roof_system.h"

namespace kv {

enum ExportTarget { EXPORT_RIMO = 1, EXPORT_TESK = 2 };

struct FrameExport {
  const RoofSystem& roof;
  const ActionTable& actions;
  const CheckSettings& checks;
  const WorkingData& work;
  const std::string& nad_name;  // active national annex (Eurocode)
  int crack_rule = 0;           // shear-strength rule of the active annex (material values)
};

// The target's program name ("KV-RIMO2", "KV-TESK2").
const char* Export_Target_Name(int target);

// What the installation holds of a target program.
enum class TargetVersion {
  Current,      // installed and recent enough
  TooOld,       // installed but too old, or its VERSION file states no version
  NotInstalled  // no readable VERSION file under EXEC/<name>/
};

// The state of the target's installation (KV-RIMO2 from 8/2012, KV-TESK2
// from 2/2013). Cannot fail.
[[nodiscard]] TargetVersion Target_Version_State(const std::filesystem::path& exec_dir, int target);

// The message lines that refuse a too old target.
std::vector<std::string> Target_Version_Refusal(int target);

// The whole file (memory form: UTF-8, LF).
std::string Frame_Export_Text(const FrameExport& in, int target);

// The sections, in file order.
void Write_Export_Header(std::string& out, const FrameExport& in, int target);
void Write_Export_Structure(std::string& out, const FrameExport& in, int target);
void Write_Export_Actions(std::string& out, const FrameExport& in);
void Write_Export_Materials(std::string& out, const FrameExport& in);
void Write_Export_Design_Options(std::string& out, const FrameExport& in);
void Write_Export_Loads(std::string& out, const FrameExport& in, int target);
void Write_Export_Checks(std::string& out, const FrameExport& in);

// The sixth action "Schnee-Sonderlast" is exported: special check on and
// snow load cases present.
bool Export_Special_Snow(const FrameExport& in);

// The self-weight load case: the dead-load case "Eigengewicht" (whatever
// its number). The target computes it from the unit weight.
bool Is_Self_Weight_Case(const LoadCase& lc);

}  // namespace kv
