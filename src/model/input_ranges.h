// Plausible ranges of the numbers a user or a file supplies, one per input
// field, for a timber roof of the rafter and collar-beam kind. A value
// outside its range (or not finite) is refused where it is entered and
// reported where it is read; the field then keeps its previous value. The
// ranges are generous: they exclude only what no real roof has, so that
// every value inside leaves the calculation's arithmetic finite.
#pragma once
#include <string>

namespace kv {

// A file keeps a real with a fixed number of decimals (" %f": six, the
// action factors " %.2f": two). A value that is not zero but smaller than
// that resolution would be saved as 0 and read back as another value (for
// some fields 0 means "take the default"), so it is outside every range.
struct ValueRange {
  const char* name;  // the field's name in messages
  double min;
  double max;
  const char* unit;  // "" for factors
  double resolution = 1e-6;  // smallest non-zero magnitude the file keeps
  bool zero_is_default = false;  // 0 is stored for "the default" below `min`
};

// The roof system ("#SYSTEM"): geometry in m, pitches in degrees, notches
// and cross-sections in cm.
inline constexpr ValueRange kRangeSpan{"Spannweite", 0.0, 50.0, "m"};
inline constexpr ValueRange kRangePitch{"Dachneigung", 0.0, 85.0, "Grad"};
inline constexpr ValueRange kRangeCollarDepth{"Kehlbalkenabstand", 0.0, 50.0, "m"};
inline constexpr ValueRange kRangeOverhang{"Überstand", 0.0, 10.0, "m"};
inline constexpr ValueRange kRangeSpacing{"Sparrenabstand", 0.0, 10.0, "m"};
inline constexpr ValueRange kRangeNotchDepth{"Kerventiefe", 0.0, 100.0, "cm"};
inline constexpr ValueRange kRangeAltitude{"Geländehöhe", -500.0, 5000.0, "m"};
// Coordinates and lengths are derived from the inputs above and stored in
// the file too: their ranges hold what the largest inputs give (60 m
// horizontally at 85 degrees: 686 m high, 688 m long; an effective length
// up to 20 times that), so a saved roof always reads back.
inline constexpr ValueRange kRangeRefLength{"Bezugslänge", 0.0, 1000.0, "m"};
inline constexpr ValueRange kRangeCoordinate{"Koordinate", -1000.0, 1000.0, "m"};
inline constexpr ValueRange kRangeLength{"Länge", 0.0, 1000.0, "m"};
inline constexpr ValueRange kRangeEffectiveLength{"Ersatzstablänge", 0.0, 20000.0, "m"};
inline constexpr ValueRange kRangeSection{"Querschnittsmaß", 0.0, 200.0, "cm"};
// 0 stands for the default 1.0; a typed coefficient is at least 0.01 (the
// sheet's two decimals), so an effective length never shrinks to nothing.
inline constexpr ValueRange kRangeBucklingCoefficient{"Knicklängenbeiwert", 0.01, 20.0, "", 1e-6, true};
inline constexpr ValueRange kRangeBucklingFactor{"Knickbeiwert", 0.0, 1.0, ""};

// Loads: surface loads in kN/m2, forces in kN, unit weights in kN/m3.
inline constexpr ValueRange kRangeSurfaceLoad{"Flächenlast", -50.0, 50.0, "kN/m2"};
inline constexpr ValueRange kRangeLineLoad{"Streckenlast", -500.0, 500.0, "kN/m"};
// The stored sums of a layer group follow from its layers: the sum of four
// layers of at most 50 kN/m2, and that sum times a rafter spacing of at most
// 10 m. A save of the largest typed layers reads back.
inline constexpr ValueRange kRangeLayerSum{"Summe der Flächenlasten", -200.0, 200.0, "kN/m2"};
inline constexpr ValueRange kRangeLayerLineLoad{"Streckenlast der Schicht", -2000.0, 2000.0, "kN/m"};
inline constexpr ValueRange kRangeUnitWeight{"Wichte", 0.0, 50.0, "kN/m3"};
inline constexpr ValueRange kRangePointLoad{"Einzellast", 0.0, 100.0, "kN"};
inline constexpr ValueRange kRangeVelocityPressure{"Geschwindigkeitsdruck", 0.0, 20.0, "kN/m2"};
inline constexpr ValueRange kRangeWindFactor{"Höhenfaktor", 0.0, 10.0, ""};
inline constexpr ValueRange kRangeBuildingSize{"Gebäudemaß", 0.0, 500.0, "m"};
inline constexpr ValueRange kRangeSnowLoad{"Schneelast", 0.0, 50.0, "kN/m2"};

// Purlins: span lengths in m, effective bearing areas in cm2 (up to 1 m2).
inline constexpr ValueRange kRangePurlinSpan{"Pfettenfeldlänge", 0.0, 50.0, "m"};
inline constexpr ValueRange kRangeBearingArea{"Lagerfläche", 0.0, 10000.0, "cm2"};

// Check settings and partial factors.
inline constexpr ValueRange kRangeGammaM{"Teilsicherheitsbeiwert gamma_M", 0.0, 10.0, ""};
inline constexpr ValueRange kRangeKdef{"k_def", 0.0, 10.0, ""};
inline constexpr ValueRange kRangeDeflectionDivisor{"Durchbiegungsgrenze l/", 1.0, 10000.0, ""};
inline constexpr ValueRange kRangeFireDuration{"Feuerwiderstandsdauer", 0.0, 240.0, "min"};
inline constexpr ValueRange kRangeCharringDepth{"Abbrandtiefe", 0.0, 100.0, "cm"};
inline constexpr ValueRange kRangeCrackFactor{"k_cr", 0.0, 1.0, ""};
// The action table stores these with two decimals.
inline constexpr ValueRange kRangePartialFactor{"Teilsicherheitsbeiwert", 0.0, 10.0, "", 0.01};
inline constexpr ValueRange kRangeCombinationFactor{"Kombinationsbeiwert psi", 0.0, 2.0, "", 0.01};
inline constexpr ValueRange kRangeKmod{"k_mod", 0.0, 2.0, "", 0.01};

// Whether `v` is finite and within the range (bounds included), or 0 for a
// range whose 0 is the default; a non-zero value below the resolution is
// outside.
bool In_Range(double v, const ValueRange& r);

// The reason a value is refused, e.g. "Sparrenabstand 1e+308 m außerhalb
// 0 bis 10 m"; for sheets and messages.
std::string Describe_Out_Of_Range(double v, const ValueRange& r);

}  // namespace kv
