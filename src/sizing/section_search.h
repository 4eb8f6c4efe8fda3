// The section search ("Bemessen"): the lightest sections of a roof that
// pass every check that is switched on. Every candidate of the catalogue is
// calculated with the whole calculation the document is made from (frame,
// loads, every check, the purlins), side by side on the machine's cores; a
// candidate counts as passing only when its own calculation is valid and
// its largest utilisation does not exceed the limit. Nothing is pruned, so
// the list is exact for the catalogue and options given.
//
// The rafter system (rafter sections, collar beam, grade, spacing) is
// searched as a whole, ranked by timber volume per m² of roof surface (or
// cost per m² when every row has a price). For each of the best rows the
// designed purlins then get the lightest section of their own catalogue
// that passes with that row's loads (a purlin's section changes nothing in
// the frame, so each purlin is sized on its own), and the row is calculated
// once more with everything together as the final proof.
// ... -> calculation -> report (governing utilisation) -> [section search].
#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calculation/calculation.h"
#include "design/section_catalogue.h"

namespace kv {

struct SizingOptions {
  std::optional<double> width;       // fixed width of rafters and collar beam [cm]
  std::optional<double> height;      // fixed height of rafters and collar beam [cm]
  std::vector<int> grades;           // grades allowed; empty: the roof's grade only
  bool vary_spacing = false;         // rafter spacing a variable too
  double spacing_min = 0.60, spacing_max = 1.00, spacing_step = 0.05;  // [m]
  bool rafters_may_differ = false;   // left and right rafter of their own height
  bool collar_any_width = false;     // collar beam of any width (default: the rafters' width)
  double limit = 1.0;                // largest utilisation a candidate may reach [-]
  int rows = 10;                     // how many candidates the list keeps
};

// What the search takes: the inputs as typed, the design data, the catalogues.
struct SizingInput {
  const RoofSystem& roof;
  const ActionTable& actions;
  const CheckSettings& checks;
  const NadStore& nad;
  const WindTableChoice& wind;
  std::function<const SectionCatalogue*(MaterialFamily)> catalogue;  // nullptr: none for that family
};

struct MemberSection {
  double b = 0, h = 0;  // [cm]
  bool operator==(const MemberSection&) const = default;
};

// One candidate of the rafter system with its purlins.
struct SizingCandidate {
  std::array<MemberSection, N_MEMBERS> members{};  // left, right rafter, collar beam (zero when absent)
  int grade = 0;
  double spacing = 0;                               // [m]
  std::array<std::optional<MemberSection>, N_PURLINS> purlins{};  // designed purlins' sections
  double volume = 0;               // timber per m² of roof surface [m³/m²], purlins included
  std::optional<double> cost;      // [EUR/m²] when every part has a price
  double utilisation = 0;          // largest utilisation of the final calculation [-]
  std::string governing;           // "Sparren (links): Tragfähigkeit"
  bool passes = false;
  bool is_current = false;         // the roof's own choice
};

struct SizingResult {
  std::vector<SizingCandidate> rows;        // lightest passing candidates, best first
  SizingCandidate current;                  // the roof as typed, calculated the same way
  int total = 0;                            // rafter-system candidates of the catalogue and options
  int candidates = 0;                       // of those calculated (the lightest, until the list was full)
  int passing = 0;                          // of those calculated, passing
  bool by_cost = false;                     // ranked by cost (every row had a price)
  std::string problem;                      // why nothing could be searched; "" otherwise
};

// Progress of a running search: done and total calculations.
using SizingProgress = std::function<void(int done, int total)>;

// Runs the search. Returns true with `out` filled (rows may be empty when no
// candidate passes); false with out.problem when the search cannot run (no
// catalogue for the family, no section left after the options, the roof
// itself cannot be calculated).
[[nodiscard]] bool Run_Section_Search(const SizingInput& in, const SizingOptions& options,
                                      SizingResult& out, const SizingProgress& progress = {});

// The roof with a candidate's sections, grade, spacing and purlin sections
// (a copy of `roof`; the input stays as it is).
RoofSystem Roof_With_Candidate(const RoofSystem& roof, const SizingCandidate& c);

// "14/24" of a section in cm.
std::string Section_Text(const MemberSection& s);

}  // namespace kv
