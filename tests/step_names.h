// The names of the calculation's steps as the verbose trace writes them (and
// parts of them): none of these may reach what the user sees of a failed
// calculation.
#pragma once

namespace kv_test {

inline constexpr const char* kStepNames[] = {
    "Calculate_Results",     "Free_All_Working_Data",       "Prepare_Nodes_And_Elements",
    "Create_Load_Pictures",  "Prepare_System_of_Equations", "Calc_StiffnessMatrix",
    "Assemble_Load_Vectors", "Resolve_System_of_Equations", "Calc_Local_Results",
    "Prepare_Internal_Results", "Fill_Internal_Results",    "Build_Extremes_of_Einwirk",
    "Run_Timber_Checks",     "Calc_Traglast",
    "_Results",              "Resolve_",                    "std::",
};

}  // namespace kv_test
