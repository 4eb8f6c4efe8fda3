// `kv-tolp2 --design ID`: the section search from the command line. Prints
// the table of the lightest candidates that pass every check, writes it as
// JSON with --json FILE, and takes the best row over into the component file
// only with --apply.
#pragma once
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/program_state.h"
#include "host/host.h"
#include "sizing/section_search.h"

namespace kv {

// The search's flags as typed on the command line.
struct DesignFlags {
  std::optional<double> width, height;   // --width B, --height H [cm]
  std::vector<std::string> grades;       // --grades C24,C30 (names as in the material table, or their start)
  bool vary_spacing = false;             // --vary-spacing
  bool rafters_differ = false;           // --rafters-differ
  bool collar_any_width = false;         // --collar-any-width
  std::optional<double> limit;           // --limit U
  bool apply = false;                    // --apply
};

// Takes one flag of the search at args[i] (and its value); returns false when
// args[i] is none of them or its value is missing or unreadable.
[[nodiscard]] bool Take_Design_Flag(const std::vector<std::string>& args, std::size_t& i, DesignFlags& flags);

// The options of a search of `roof` from the flags. Returns false with
// `problem` naming a grade the roof's material family does not have.
[[nodiscard]] bool Sizing_Options_From_Flags(const DesignFlags& flags, const RoofSystem& roof, SizingOptions& options,
                                             std::string& problem);

// Runs the search on the started component `state`. Returns the exit
// status: 0 when a candidate passes (and, with --apply, the component was
// saved), 1 otherwise.
int Run_Design(ProgramState& state, Host& host, const DesignFlags& flags, const std::string& json_file,
               std::ostream& out, std::ostream& err);

}  // namespace kv
