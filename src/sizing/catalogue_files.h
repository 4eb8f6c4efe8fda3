// The section catalogues on disk: the installed ones under
// DATA/KATALOGE, each replaced by the office's copy of the same name in
// DRAM/KATALOGE when there is one.
#pragma once
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "design/section_catalogue.h"

namespace kv {

struct CatalogueSet {
  std::array<std::optional<SectionCatalogue>, N_MATERIAL_FAMILIES> families;
  std::array<std::string, N_MATERIAL_FAMILIES> files;  // the file each was read from
  std::vector<std::string> problems;  // a file that exists but cannot be used, and why
};

// Reads every family's catalogue. A damaged office copy is reported and its
// family has no catalogue (the installed one is not used behind the office's
// back). Cannot fail; what is missing is empty.
CatalogueSet Load_Catalogues(const std::filesystem::path& data, const std::filesystem::path& dram);

// The catalogue of a family, or nullptr.
const SectionCatalogue* Catalogue_Of(const CatalogueSet& set, MaterialFamily family);

}  // namespace kv
