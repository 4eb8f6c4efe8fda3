// Chapter numbers that the check chapters note while they are written, so
// that later chapters (the purlin checks) can refer to them. Each is the
// text of Get_Chapter_Number ("╬@7.1.2.") or empty when that chapter was not
// written; a reader shows "nicht ausgewiesen" for an empty one.
#pragma once
#include <array>
#include <string>

namespace kv {

struct CheckChapterRefs {
  std::string main_check;     // "Hauptnachweis": factors and k_mod of the persistent situation
  std::string special_check;  // "Sondernachweis "Norddeutsche Tiefebene""
  std::string fire_check;     // "Brandschutznachweis"
  std::string limits;         // "Grenzwerte" of the deflections
  std::array<std::string, 3> serviceability;  // descriptions of w_inst, w_fin, w_net,fin
};

// The noted number, or "nicht ausgewiesen" when the chapter was not written.
inline std::string Chapter_Ref(const std::string& noted) {
  return noted.empty() ? std::string("nicht ausgewiesen") : noted;
}

}  // namespace kv
