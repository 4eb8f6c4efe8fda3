// The "#NACHWEISE" section of the component file: the check settings as
// three lines of numbers followed by marker-led groups (fire, collar-beam
// connections, and a marker list for the switches added last). Read at
// start-up and written on save by Load_Component / Save_Component
// (app/component.h); does no mechanics.
//
// Layout (each value preceded by one blank):
//   "#NACHWEISE"
//   14 switches, gamma_m, kdef
//   the six deflection limit divisors
//   " 1", the fire group (5 switches, duration, charring depth)
//   " 1", the two connection flags
//   " 1 %d 1 %d 1 %d 1 %d 0": no_stability_in_notches, collar_beam_parts,
//   sls_check_3, collar_laterally_held
#pragma once
#include <string>

#include "model/check_settings.h"
#include "model/section_file.h"

namespace kv {

// Appends an empty line, the keyword line and the value lines. Cannot fail.
void Write_Nachweise(std::string& out, const CheckSettings& s);

// Reads the section into `s`. Returns false and leaves `s` unchanged when the
// keyword is missing. Returns true otherwise: values are taken in the order
// above until one does not read (the later ones keep their values). A
// marker 0 ends the section (older files): after the limits or the fire
// group every later field keeps its value; in the marker list a 0 in the
// first place sets no_stability_in_notches to 0, in the second
// collar_beam_parts to 1, in the third sls_check_3 to 1, in the fourth
// collar_laterally_held to 1 (older files: held). Values out of their
// range (a rule other than 1 or 2, a limit divisor or k_def not positive, a
// negative charring depth ...) are skipped and keep the old value.
bool Read_Nachweise(SectionFile& file, CheckSettings& s);

}  // namespace kv
