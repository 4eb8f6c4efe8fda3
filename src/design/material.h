// Timber materials: the seven material families with every grade's
// characteristic stiffness and strength values as tabled (DIN 1052:2008 and
// the Eurocode value sets where the two differ), the report names and the
// grade selection lists. All members of a roof share one material. The
// values feed the frame stiffness and every check:
// model -> [material] -> frame -> loads -> solution -> envelopes -> checks.
//
// Tables hold N/mm^2; the value operations return kN/m^2 (x 1000), the unit
// the checks compute in.
#pragma once
#include <string>
#include <vector>

#include "model/material_family.h"

namespace kv {

struct StrengthValues {
  double fm_k = 0;   // bending strength [kN/m^2]
  double ft0_k = 0;  // tension strength parallel to the grain [kN/m^2]
  double fc0_k = 0;  // compression strength parallel to the grain [kN/m^2]
  double fv_k = 0;   // shear strength [kN/m^2]
};

struct StiffnessValues {
  double e0_mean = 0;  // mean modulus of elasticity parallel to the grain [kN/m^2]
  double g_mean = 0;   // mean shear modulus [kN/m^2]
  double e0_05 = 0;    // fifth-percentile modulus of elasticity [kN/m^2]
  double g_05 = 0;     // fifth-percentile shear modulus [kN/m^2]
};

struct SelectionEntry {
  int color = 0;     // text colour; 0 black
  std::string text;  // entry text
};

// Number of grades of a family; 0 for a value outside the tables.
int Grade_Count(MaterialFamily family);

// Report name: the family's prefix and the grade's report name, e.g.
// "Nadelholz: C24 (S10)"; "nicht definiertes Material" out of range.
std::string Get_Material_Name(MaterialFamily family, int grade);

// The operations below return 1 and fill `out` for a family of the tables
// and grade 0..count-1; otherwise 0 with `out` unchanged. `standard` is the
// DesignStandard (0 DIN, otherwise Eurocode); it selects the value set of
// the families with two sets (softwood, hardwood, glulam of the DIN grades).

// The grade's report name alone, e.g. "C24 (S10)"; "" out of range.
std::string Get_Grade_Name(MaterialFamily family, int grade);

// f_m,k, f_t,0,k, f_c,0,k, f_v,k. In the Eurocode set, `crack_factor_rule` 2
// (the national annex derives k_cr from f_v,k with glulam f_v,k = 3.5 N/mm^2)
// gives f_v,k = 3500 kN/m^2 for every grade of "BSH (DIN)".
[[nodiscard]] bool Get_Strength_Values(int standard, MaterialFamily family, int grade, int crack_factor_rule,
                        StrengthValues& out);

// f_c,90,k (bearing pressure).
[[nodiscard]] bool Get_Fc90_Value(int standard, MaterialFamily family, int grade, double& out);

// E_0,mean, G_mean and the fifth percentiles: x 2/3 for "Nadelholz", x 5/6
// for every other family.
[[nodiscard]] bool Get_Stiffness_Values(int standard, MaterialFamily family, int grade, StiffnessValues& out);

// Entries of the selection boxes, all black. Cannot fail.
// The seven family texts in table order.
std::vector<SelectionEntry> Family_Selection_List();
// The grade selection names of a family in table order; none for a value
// outside the tables.
std::vector<SelectionEntry> Grade_Selection_List(MaterialFamily family);
// The service classes " 1", " 2", " 3".
std::vector<SelectionEntry> Service_Class_Selection_List();

}  // namespace kv
