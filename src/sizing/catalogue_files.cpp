// The section catalogues on disk (see catalogue_files.h).
#include "sizing/catalogue_files.h"

#include "host/text_file.h"

namespace kv {

// Reads and parses one catalogue per material family into the slot at the family's number, where
// Catalogue_Of later finds it, and collects a message for a file that cannot be used.
CatalogueSet Load_Catalogues(const std::filesystem::path& data, const std::filesystem::path& dram) {
  CatalogueSet set;
  for (int f = 0; f < N_MATERIAL_FAMILIES; ++f) {
    const MaterialFamily family = static_cast<MaterialFamily>(f);
    const std::string name = Catalogue_File_Name(family);
    const std::size_t i = static_cast<std::size_t>(Enum_Int(family));
    for (const std::filesystem::path& dir : {dram / "KATALOGE", data / "KATALOGE"}) {
      std::string text;
      const FileStatus st = Read_Text_File(dir / name, text);
      if (st == FileStatus::Missing) continue;
      SectionCatalogue c;
      std::string problem;
      if (st == FileStatus::Ok && Parse_Section_Catalogue(text, family, c, problem)) {
        set.families[i] = std::move(c);
        set.files[i] = (dir / name).string();
      } else {
        set.problems.push_back("Querschnittskatalog " + (dir / name).string() + ": " +
                               (st == FileStatus::Ok ? problem : std::string("nicht lesbar")));
      }
      // Only a missing file lets the loop go on to the second folder; one that was found, usable
      // or not, settles the family.
      break;
    }
  }
  return set;
}

const SectionCatalogue* Catalogue_Of(const CatalogueSet& set, MaterialFamily family) {
  if (!Is_Enum_Value(Enum_Int(family), kMaterialFamilies)) return nullptr;
  const auto& c = set.families[static_cast<std::size_t>(Enum_Int(family))];
  // The pointer leads into the set itself and is valid only while the set lives and this slot is
  // unchanged.
  return c ? &*c : nullptr;
}

}  // namespace kv
