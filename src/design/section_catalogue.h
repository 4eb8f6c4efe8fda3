// Section catalogues: the cross-sections and grades an office can buy, one
// catalogue per material family. The section search ("Bemessen") tries
// every available row. The files are text the office edits (CP850 on disk):
//
//   ; comment
//   #KATALOG <family index 0..6>
//   SK "<grade report name>" <available 0/1> [surcharge EUR/m³]
//   QS <b cm> <h cm> <available 0/1> [price EUR/m³]
//
// The grade names are those of the material tables ("C24 (S10)"); the price
// of a candidate is its section row's price plus its grade's surcharge.
// model -> [design: catalogue] -> ... -> section search.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/material_family.h"

namespace kv {

struct CatalogueGrade {
  int grade = 0;                    // index in the family's table
  bool available = true;
  double surcharge = 0;             // added to the section's price [EUR/m³]
};

struct CatalogueSection {
  double b = 0, h = 0;              // width and height [cm]
  bool available = true;
  std::optional<double> price;      // [EUR/m³]; none when the office gave no price
};

struct SectionCatalogue {
  MaterialFamily family = FAMILY_SOFTWOOD;
  std::vector<CatalogueGrade> grades;
  std::vector<CatalogueSection> sections;
};

// File name of a family's catalogue ("NADELHOLZ.KAT", ...).
std::string Catalogue_File_Name(MaterialFamily family);

// Reads a catalogue's text (UTF-8, LF). Returns true and fills `out` when
// every line is a comment, blank, the header or a valid row; otherwise
// false with `problem` naming the line and what is wrong ("Zeile 7: Breite
// fehlt"), `out` unchanged. A catalogue of another family than `family`,
// a grade the family's table does not hold, a section outside 2..100 cm or
// a negative price is refused.
[[nodiscard]] bool Parse_Section_Catalogue(std::string_view text, MaterialFamily family,
                                           SectionCatalogue& out, std::string& problem);

// The grade entry of a catalogue, or nullptr when the catalogue does not list it.
const CatalogueGrade* Find_Catalogue_Grade(const SectionCatalogue& c, int grade);

}  // namespace kv
