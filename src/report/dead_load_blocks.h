// The description blocks of the dead-load cases: the self-weight with the
// unit weight, the outer skin and each interior lining with their layers,
// sums and line loads, and beside a lining the sketch of the members it
// loads. Values as the dead-load generator used them (dead_load.h).
#pragma once
#include "analysis/working_data.h"
#include "document/oli_document.h"
#include "model/roof_system.h"

namespace kv {

void Write_Self_Weight_Block(OliDocument& doc, const RoofSystem& roof, const LoadCase& c);
void Write_Skin_Block(OliDocument& doc, const RoofSystem& roof, const LoadCase& c);
// Lining i = 1..3.
void Write_Lining_Block(OliDocument& doc, const RoofSystem& roof, const LoadCase& c, int i);

}  // namespace kv
