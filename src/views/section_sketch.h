// The clickable sketch of the rafter sections used by the lining pages and
// the man-load page: every field of the members and the two overhangs is
// drawn as a clickable stretch, coloured by the flag the page edits (which
// sections carry lining i, or a man load). A click reports the section's hit
// code; Toggle_Section_Flag flips that section's flag.
#pragma once
#include "host/sheet.h"
#include "model/roof_system.h"

namespace kv {

// The flag a sketch shows: lining 1..3 (SECTION_LINING + 0..2) or the man load.
constexpr int SECTION_LINING = 0;
constexpr int SECTION_MAN_LOAD = 3;

// Hit codes: 1 the left overhang, 2 the right (mono-pitch: upper) overhang,
// SECTION_FIELD_HIT + (member * 2 + segment) * 10 + field a field.
constexpr int SECTION_LEFT_OVERHANG = 1;
constexpr int SECTION_RIGHT_OVERHANG = 2;
constexpr int SECTION_FIELD_HIT = 100;

// The flag `which` of the section `hit`; false for a section that does not exist.
bool Section_Flag(const RoofSystem& roof, int which, int hit);

// Flips the flag `which` of the section `hit`. Returns true when a flag
// changed; false (nothing changed) for a section that does not exist or
// cannot carry it (the collar beam carries no man load).
[[nodiscard]] bool Toggle_Section_Flag(RoofSystem& roof, int which, int hit);

// The sketch as a drawing item of w x h pixels at (x, y).
SheetItem Section_Sketch(int id, const RoofSystem& roof, int which, int x, int y, int w, int h);

}  // namespace kv
