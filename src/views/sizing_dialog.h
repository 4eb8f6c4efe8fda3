// The dialog "Bemessen" of the System tab: the options of the section
// search, its table of the lightest candidates that pass every check (the
// current choice marked), "übernehmen" per row. The search runs when the
// dialog opens and again after each change of an option; the host shows its
// progress meanwhile.
#pragma once
#include <optional>

#include "host/host.h"
#include "sizing/catalogue_files.h"
#include "sizing/section_search.h"

namespace kv {

// What the search reads besides the roof.
struct SizingDialogContext {
  const ActionTable& actions;
  const CheckSettings& checks;
  const NadStore& nad;
  const WindTableChoice& wind;
  const CatalogueSet& catalogues;
};

// Runs the dialog on the roof as typed. Returns the roof with the chosen
// row taken over (sections, grade, spacing, purlins and the document's note),
// or nothing when the dialog was closed without taking a row over.
std::optional<RoofSystem> Run_Sizing_Dialog(const SizingDialogContext& ctx, const RoofSystem& roof, Host& host);

}  // namespace kv
