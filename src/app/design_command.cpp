// The section search from the command line (see design_command.h).
#include "app/design_command.h"

#include <cstdio>

#include "app/command_line.h"
#include "app/component.h"
#include "design/material.h"
#include "host/text_file.h"
#include "host/text_scan.h"
#include "sizing/catalogue_files.h"
#include "sizing/sizing_table.h"

namespace kv {
namespace {

// On success `i` ends on the number just consumed, so the caller's loop goes on behind it. On a
// missing or unparsable number `i` and `value` stay as they were.
bool Take_Number(const std::vector<std::string>& args, std::size_t& i, std::optional<double>& value) {
  double v = 0;
  if (i + 1 >= args.size() || !Parse_User_Number(args[i + 1], v)) return false;
  value = v;
  ++i;
  return true;
}

// A grade typed as its name ("C24 (S10)") or the name's first word ("C24").
int Find_Grade(MaterialFamily family, std::string_view typed) {
  for (int g = 0; g < Grade_Count(family); ++g) {
    const std::string name = Get_Grade_Name(family, g);
    // The blank after the typed part makes it a whole first word: "C24" finds "C24 (S10)", but
    // "C2" does not, because '4' follows. The length test comes first so that the index stays
    // inside the name.
    if (name == typed || (name.size() > typed.size() && name.starts_with(typed) && name[typed.size()] == ' '))
      return g;
  }
  return -1;
}

bool Write_Json(const std::string& file, const RoofSystem& roof, const SizingResult& r, std::ostream& err) {
  // No file requested counts as success, so Run_Design can treat false as a real write failure.
  if (file.empty()) return true;
  std::string error;
  // Non-ASCII characters are written as escapes, and invalid UTF-8 in a name is replaced; the
  // default handler would throw instead.
  const std::string text = Sizing_Json(roof, r).dump(1, ' ', true, nlohmann::json::error_handler_t::replace) + "\n";
  if (Write_Text_File(file, text, &error)) return true;
  err << "kv-tolp2: " << file << ": " << error << '\n';
  return false;
}

// Takes the best row over into the inputs with the document's note, and saves.
bool Apply_Best(ProgramState& state, Host& host, const SizingResult& r, const std::string& catalogue_file,
                const SizingOptions& o) {
  // Row 0 is the best row, so the caller must have ruled out an empty result.
  state.roof = Roof_Taken_Over(state.roof, r, 0, catalogue_file, o);
  return Save_Component_On_Exit(state, host);
}

}  // namespace

// False stands both for an argument that is no design flag and for a flag whose value is missing
// or unusable.
bool Take_Design_Flag(const std::vector<std::string>& args, std::size_t& i, DesignFlags& flags) {
  const std::string& a = args[i];
  if (a == "--width") return Take_Number(args, i, flags.width);
  if (a == "--height") return Take_Number(args, i, flags.height);
  if (a == "--limit") return Take_Number(args, i, flags.limit);
  // The assignment yields true, so one statement sets the switch and reports the flag as taken.
  if (a == "--vary-spacing") return flags.vary_spacing = true;
  if (a == "--rafters-differ") return flags.rafters_differ = true;
  if (a == "--collar-any-width") return flags.collar_any_width = true;
  if (a == "--apply") return flags.apply = true;
  if (a != "--grades" || i + 1 >= args.size() || args[i + 1].empty()) return false;
  std::string_view list = args[++i];
  // "C24, C30" gives "C24" and then, trimmed, "C30". Empty items are skipped, and a repeated
  // --grades adds to the names already collected.
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    const std::string_view name = Trim(list.substr(0, comma));
    if (!name.empty()) flags.grades.emplace_back(name);
    list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
  }
  return !flags.grades.empty();
}

bool Sizing_Options_From_Flags(const DesignFlags& flags, const RoofSystem& roof, SizingOptions& options,
                               std::string& problem) {
  // Filled locally and copied out at the end, so a refused flag leaves the caller's `options`
  // untouched.
  SizingOptions o;
  o.width = flags.width;
  o.height = flags.height;
  o.vary_spacing = flags.vary_spacing;
  o.rafters_may_differ = flags.rafters_differ;
  o.collar_any_width = flags.collar_any_width;
  if (flags.limit) {
    // 0 is refused and 1.0 is accepted.
    if (*flags.limit <= 0 || *flags.limit > 1.0) {
      problem = "Die Grenze der Ausnutzung muss zwischen 0 und 1 liegen.";
      return false;
    }
    o.limit = *flags.limit;
  }
  for (const std::string& name : flags.grades) {
    // Grades are indices within the roof's material family, so the component must be loaded before
    // the flags are converted.
    const int g = Find_Grade(roof.material_family, name);
    if (g < 0) {
      problem = "Die Sortierklasse \"" + name + "\" gibt es in der Materialgruppe des Dachs nicht.";
      return false;
    }
    o.grades.push_back(g);
  }
  options = o;
  return true;
}

int Run_Design(ProgramState& state, Host& host, const DesignFlags& flags, const std::string& json_file,
               std::ostream& out, std::ostream& err) {
  if (Refuse_Damaged_File(state)) {
    err << "kv-tolp2: " << state.calc.failure << '\n';
    return EXIT_FAILED;
  }
  SizingOptions options;
  std::string problem;
  if (!Sizing_Options_From_Flags(flags, state.roof, options, problem)) {
    err << "kv-tolp2: " << problem << '\n';
    return EXIT_FAILED;
  }
  // Must precede the search, which is handed the `state.nad` and `state.wind` prepared here.
  Prepare_Design_Data(state);
  const CatalogueSet catalogues = Load_Catalogues(state.dirs.data, state.dirs.dram);
  // Catalogue problems are only reported; the search still runs with what was loaded.
  for (const std::string& p : catalogues.problems) err << "kv-tolp2: " << p << '\n';
  const SizingInput in{state.roof, state.actions, state.checks, state.nad, state.wind,
                       [&](MaterialFamily f) { return Catalogue_Of(catalogues, f); }};
  SizingResult result;
  if (!Run_Section_Search(in, options, result)) {
    err << "kv-tolp2: " << result.problem << '\n';
    return EXIT_FAILED;
  }
  Write_Sizing_Table(out, state.roof, result);
  // Written before the rows are checked, so a search without a result still leaves its JSON file.
  // A failed write also prevents --apply.
  const bool json_written = Write_Json(json_file, state.roof, result, err);
  if (result.rows.empty() || !json_written) return EXIT_FAILED;
  if (!flags.apply) return EXIT_OK;
  const std::string file = catalogues.files[static_cast<std::size_t>(Enum_Int(state.roof.material_family))];
  if (!Apply_Best(state, host, result, file, options)) return EXIT_FAILED;
  // Printed only once the save has succeeded; `front()` is the row 0 that Apply_Best took over.
  out << "Übernommen: " << Candidate_Text(state.roof, result.rows.front()) << '\n';
  return EXIT_OK;
}

}  // namespace kv
