// Input record of the man loads on the roof skin and of the live load on the
// collar-beam floor, part of the RoofSystem. The generator (live_load.h)
// turns it into the load cases of the actions M and N; the "#NUTZLASTEN"
// section (live_load_file.h) stores it.
#pragma once

namespace kv {

enum CollarCategory { COLLAR_ATTIC = 0, COLLAR_LIVING = 1, COLLAR_USER = 2 };

struct LiveLoadInput {
  int man_load_standard = 1;      // the man load is fixed at 1.0 kN; 0: typed by the user
  int collar_category = 0;        // 0 "Spitzboden", 1 "Aufenthaltsraum", 2 "benutzerdefiniert"
  double man_load = 1.0;          // concentrated man load Q [kN], downward
  double collar_free_start = 0.0; // unloaded length at the collar beam's start [m]
  double collar_free_end = 0.0;   // unloaded length at the collar beam's end [m]
  double collar_live_load = 1.0;  // live load p on the collar-beam floor [kN/m2]
};

}  // namespace kv
