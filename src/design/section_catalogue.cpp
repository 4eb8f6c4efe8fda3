// Reading the section catalogues (see section_catalogue.h).
#include "design/section_catalogue.h"

#include "design/material.h"
#include "host/text_scan.h"

namespace kv {
namespace {

// Limits in cm for width and height alike, with both ends allowed. The message in Read_Section_Row
// spells out the same numbers, so change them together.
constexpr double kMinSectionCm = 2.0;
constexpr double kMaxSectionCm = 100.0;

// The optional price at the end of a row: none when only blanks follow.
bool Take_Optional_Price(std::string_view& rest, std::optional<double>& price) {
  rest = Trim(rest);
  // The price stays unset here, which keeps "no price given" distinct from a price of 0.
  if (rest.empty()) return true;
  double v = 0;
  // The number must use up the rest of the row, so trailing text after a price makes the row fail
  // instead of being ignored.
  if (!Take_Real(rest, v) || v < 0 || !Trim(rest).empty()) return false;
  price = v;
  return true;
}

bool Take_Flag(std::string_view& rest, bool& flag) {
  int v = 0;
  if (!Take_Int(rest, v) || (v != 0 && v != 1)) return false;
  flag = v == 1;
  return true;
}

// Compares the full report name exactly: in softwood "C24 (S10)" gives index 5, while "C24" alone
// gives -1.
int Grade_By_Name(MaterialFamily family, std::string_view name) {
  for (int g = 0; g < Grade_Count(family); ++g)
    if (Get_Grade_Name(family, g) == name) return g;
  return -1;
}

// "SK "name" flag [surcharge]"; "" or what is wrong.
std::string Read_Grade_Row(std::string_view rest, MaterialFamily family, SectionCatalogue& c) {
  rest = Trim(rest);
  // The size test comes first so that rest[0] exists, and the search starts at 1 to skip the
  // opening quote. A lone quote therefore counts as a missing name.
  const std::size_t close = rest.size() > 1 && rest[0] == '"' ? rest.find('"', 1) : std::string_view::npos;
  if (close == std::string_view::npos) return "Name der Sortierklasse in Anführungszeichen fehlt";
  CatalogueGrade g;
  g.grade = Grade_By_Name(family, rest.substr(1, close - 1));
  if (g.grade < 0) return "Sortierklasse \"" + std::string(rest.substr(1, close - 1)) + "\" gibt es in der Materialtabelle nicht";
  // For "C18" in quotes, close is 4: the name is the 3 characters from index 1, and 5 characters
  // are removed, leaving the flag next.
  rest.remove_prefix(close + 1);
  std::optional<double> surcharge;
  if (!Take_Flag(rest, g.available)) return "Verfügbarkeit (0 oder 1) fehlt";
  if (!Take_Optional_Price(rest, surcharge)) return "Aufpreis unlesbar oder negativ";
  // A missing surcharge counts as 0, unlike a section price, which stays absent.
  g.surcharge = surcharge.value_or(0);
  c.grades.push_back(g);
  return "";
}

// "QS b h flag [price]"; "" or what is wrong.
std::string Read_Section_Row(std::string_view rest, SectionCatalogue& c) {
  CatalogueSection s;
  if (!Take_Real(rest, s.b)) return "Breite fehlt";
  if (!Take_Real(rest, s.h)) return "Höhe fehlt";
  if (s.b < kMinSectionCm || s.b > kMaxSectionCm || s.h < kMinSectionCm || s.h > kMaxSectionCm)
    return "Querschnitt außerhalb 2 bis 100 cm";
  if (!Take_Flag(rest, s.available)) return "Verfügbarkeit (0 oder 1) fehlt";
  if (!Take_Optional_Price(rest, s.price)) return "Preis unlesbar oder negativ";
  c.sections.push_back(s);
  return "";
}

// One line of the file; "" when it is fine.
std::string Read_Line(std::string_view line, MaterialFamily family, bool& header, SectionCatalogue& c) {
  line = Trim(line);
  // Blank lines and ';' comments are accepted anywhere, even before the header.
  if (line.empty() || line[0] == ';') return "";
  if (line.starts_with("#KATALOG")) {
    std::string_view rest = line.substr(8);
    int f = -1;
    if (header || !Take_Int(rest, f) || !Trim(rest).empty()) return "Kopfzeile #KATALOG unlesbar oder doppelt";
    // The header carries the family's enum number, which must match the requested family because
    // grade names are looked up in that family's table.
    if (f != Enum_Int(family)) return "Katalog einer anderen Materialgruppe";
    header = true;
    return "";
  }
  // Rows wait for the header, so none is stored before the family has been confirmed.
  if (!header) return "Zeile vor der Kopfzeile #KATALOG";
  if (line.starts_with("SK ")) return Read_Grade_Row(line.substr(3), family, c);
  if (line.starts_with("QS ")) return Read_Section_Row(line.substr(3), c);
  return "unbekannte Zeile";
}

}  // namespace

std::string Catalogue_File_Name(MaterialFamily family) {
  switch (family) {
    case FAMILY_SOFTWOOD: return "NADELHOLZ.KAT";
    case FAMILY_HARDWOOD: return "LAUBHOLZ.KAT";
    case FAMILY_GLULAM_DIN: return "BSH_DIN.KAT";
    case FAMILY_GLULAM_EC: return "BSH_EC.KAT";
    case FAMILY_BEECH_LVL: return "BAUBUCHE.KAT";
    case FAMILY_KERTO: return "KERTO.KAT";
    case FAMILY_STEICO: return "STEICO.KAT";
  }
  // Reached only by a value that matches no enumerator, such as one cast from an unchecked
  // integer; it gets the softwood file name.
  return "NADELHOLZ.KAT";
}

bool Parse_Section_Catalogue(std::string_view text, MaterialFamily family, SectionCatalogue& out,
                             std::string& problem) {
  // Rows collect in a local catalogue that is moved to the output only at the end, so a failed
  // parse leaves the caller's catalogue unchanged.
  SectionCatalogue c;
  c.family = family;
  bool header = false;
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    // Without a further newline, end is npos and substr takes all that remains, so an unterminated
    // last line is still read.
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Counts skipped lines too, so the number in the message matches the line in the file.
    ++number;
    const std::string fault = Read_Line(line, family, header, c);
    if (!fault.empty()) {
      problem = "Zeile " + std::to_string(number) + ": " + fault;
      return false;
    }
  }
  // An empty file, or one with only blanks and comments, raises no line fault and is caught here.
  if (!header) {
    problem = "Kopfzeile #KATALOG fehlt";
    return false;
  }
  out = std::move(c);
  return true;
}

// Returns the first match, so an earlier row wins if a grade is listed twice. The pointer refers
// into c.grades and is valid only while that vector lives unchanged. Null means the grade is not
// listed, which differs from a listed grade whose available flag is false.
const CatalogueGrade* Find_Catalogue_Grade(const SectionCatalogue& c, int grade) {
  for (const CatalogueGrade& g : c.grades)
    if (g.grade == grade) return &g;
  return nullptr;
}

}  // namespace kv
