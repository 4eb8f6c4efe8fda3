// The roof system model: the whole input of one component. This file holds
// the structural part (roof type and standard, joints and supports, the three
// members with their segments and fields, material, load-case switches) and
// the operations that derive the geometry of members, segments and fields
// from the primary inputs and that insert, move and remove intermediate
// supports. It is the first stage of the calculation:
// model -> frame -> loads -> solution -> envelopes -> checks -> document.
//
// Coordinates: origin at the ridge (mono-pitch roof: the upper rafter tip),
// x to the right, z downward, in metres. Cross-sections and notch depths in
// cm, angles in degrees.
#pragma once
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "model/carried_sections.h"
#include "model/project_data.h"
#include "model/sizing_note.h"
#include "model/dead_load_input.h"
#include "model/enum_range.h"
#include "model/live_load_input.h"
#include "model/material_family.h"
#include "model/purlin_input.h"
#include "model/snow_input.h"
#include "model/wind_input.h"

namespace kv {

constexpr int N_MEMBERS = 3;         // MemberKind: index into RoofSystem::members
constexpr int N_SEGMENTS = 2;        // segments per member
constexpr int N_FIELDS = 10;         // fields per segment
constexpr int N_LOADCASE_SWITCHES = 16;

// Support flags: bit 0 holds the node horizontally, bit 1 vertically.
constexpr int SUPPORT_HORIZONTAL = 1;
constexpr int SUPPORT_VERTICAL = 2;

// Roof types (values of the component file). The typed fields below are
// scoped enums whose enumerators are used unqualified.
enum class RoofType : int { ROOF_MONO_PITCH = 1, ROOF_GABLE = 2, ROOF_COLLAR = 3 };
using enum RoofType;
inline constexpr EnumRange<RoofType> kRoofTypes{ROOF_MONO_PITCH, ROOF_COLLAR};

enum DesignStandard { STANDARD_DIN = 0, STANDARD_EUROCODE = 1 };

// The members in the order of RoofSystem::members and of the frame's element
// types; the values are indices and stay as they are.
enum MemberKind {
  MEMBER_LEFT_RAFTER = 0,   // mono-pitch: the rafter
  MEMBER_RIGHT_RAFTER = 1,
  MEMBER_COLLAR_BEAM = 2,
};

// Support types of the rafter feet (mono-pitch: the right one sets the upper
// end). The values are those of the component file.
enum class EavesType : int {
  EAVES_HELD = 0,             // held both ways
  EAVES_SLIDING = 1,          // held vertically only
  EAVES_HELD_OVERHANG = 2,    // held both ways, the rafter overhangs
  EAVES_SLIDING_OVERHANG = 3, // held vertically, the rafter overhangs
  EAVES_FREE = 4,             // the rafter end is free
};
using enum EavesType;
inline constexpr EnumRange<EavesType> kEavesTypes{EAVES_HELD, EAVES_FREE};

// Ridge types of gable roofs (values of the component file).
enum class RidgeJoint : int {
  RIDGE_APART = 0,            // the rafters do not touch; both ends free
  RIDGE_HINGED = 1,           // the rafters are hinged together
  RIDGE_HELD = 2,             // hinged and held both ways
  RIDGE_HELD_VERTICAL = 3,    // hinged and held vertically
};
using enum RidgeJoint;
inline constexpr EnumRange<RidgeJoint> kRidgeJoints{RIDGE_APART, RIDGE_HELD_VERTICAL};

// Collar-joint types (values of the component file).
enum class CollarJoint : int {
  COLLAR_JOINT_FREE = 0,             // no support
  COLLAR_JOINT_HELD = 1,             // held both ways
  COLLAR_JOINT_HELD_VERTICAL = 2,    // held vertically
  COLLAR_JOINT_HELD_HORIZONTAL = 3,  // held horizontally
};
using enum CollarJoint;
inline constexpr EnumRange<CollarJoint> kCollarJoints{COLLAR_JOINT_FREE, COLLAR_JOINT_HELD_HORIZONTAL};

// Indices into RoofSystem::switches (the order of the component file).
enum LoadCaseSwitch {
  SW_DEAD_WEIGHT = 0, SW_OUTER_SKIN, SW_LINING_1, SW_LINING_2, SW_LINING_3,
  SW_MAN_LOAD, SW_COLLAR_LIVE_LOAD, SW_WIND_LEFT, SW_WIND_RIGHT, SW_WIND_GABLE,
  SW_SNOW_FULL, SW_DRIFT_LEFT, SW_DRIFT_RIGHT, SW_DRIFT,
  SW_DRIFT_TYPE,            // 0..3: 0 separate left/right drift cases, 1..3 single drift case
  SW_SLS_SITUATIONS         // number of serviceability situations (recomputed by the check settings)
};

struct Field {
  int support_flags = 0;            // SupportFlags of the support at the field's start
  std::array<int, 3> lining{1, 0, 1};  // lining 1..3 loads this field
  bool man_load = true;             // man loads act on this field (flags stored as 0/1)
  bool buckling_check = true;       // buckling check of this field
  bool ref_length_auto = true;      // deflection reference length follows the field length
  bool deflection_check = true;     // deflection check of this field
  double x1 = 0, z1 = 0, x2 = 0, z2 = 0;  // start and end point [m]
  double dx = 0, dz = 0, length = 0;      // horizontal and vertical extent, true length [m]
  double notch_depth = 4.0;               // notch at the start support [cm]
  double buckling_coefficient = 1.0;      // beta, buckling length coefficient [-]
  double effective_length = 0;            // beta x length [m]
  double kc = 0;                          // buckling factor [-]
  double ref_length = 0;                  // deflection reference length [m]
};

struct Segment {
  int field_count = 0;                    // 1..10 when the segment exists
  std::array<Field, N_FIELDS> fields{};
  double x1 = 0, z1 = 0, x2 = 0, z2 = 0;  // start and end, overhangs excluded [m]
  double dx = 0, dz = 0, length = 0;      // extents (dz positive) and true length [m]
};

struct Member {
  int segment_count = 0;                  // 0..2; 0 when the member does not exist
  std::array<int, 3> lining_on_overhang{1, 0, 1};
  bool man_load_on_overhang = true;
  double x1 = 0, z1 = 0, x2 = 0, z2 = 0;  // whole member, tips included [m]
  double dx = 0, dz = 0, length = 0;      // [m]
  double overhang = 0;                    // horizontal overhang length [m]; 0 when none
  double h = 16.0, b = 12.0;              // cross-section height and width [cm]
  double kc_lateral = 0;                  // collar beam not held laterally: its buckling factor
                                          // out of the frame plane over its length (width b the
                                          // buckling dimension); 0 when held or no collar beam
  std::array<Segment, N_SEGMENTS> segments{};
};

struct RoofSystem {
  RoofType roof_type = ROOF_MONO_PITCH;   // mono-pitch, gable, gable with collar beam
  int design_standard = STANDARD_EUROCODE;
  RidgeJoint ridge_joint = RIDGE_HINGED;
  EavesType eaves_left = EAVES_HELD_OVERHANG;
  EavesType eaves_right = EAVES_HELD_OVERHANG;  // mono-pitch: the upper end
  CollarJoint collar_joint_left = COLLAR_JOINT_FREE;
  CollarJoint collar_joint_right = COLLAR_JOINT_FREE;
  double span_left = 4.9;                 // [m]
  double span_right = 4.9;                // [m]
  double pitch_left = 42.5;               // [deg]
  double pitch_right = 42.5;              // [deg]
  double collar_depth = 2.0;              // ridge to collar beam axis [m]
  double overhang_left = 0.65;            // [m]
  double overhang_right = 0.65;           // [m]
  double rafter_spacing = 0.7;            // [m]
  double end_notch_depth = 4.0;           // notch at the right-hand end support [cm]
  double site_altitude = 60.0;            // [m above sea level]
  MaterialFamily material_family = FAMILY_SOFTWOOD;
  int grade = 5;                          // index in the family's table
  bool beech = false;                     // hardwood is beech
  int service_class = 0;                  // 0..2 (printed 1..3)
  bool overhang_check_left = true;       // the overhang is checked for deflection
  bool overhang_check_right = true;
  double overhang_ref_length_left = 0;    // [m]
  double overhang_ref_length_right = 0;   // [m]
  std::array<int, N_LOADCASE_SWITCHES> switches{1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 2};
  std::array<Member, N_MEMBERS> members{};

  // Inputs owned by the load and purlin subsystems.
  DeadLoadInput dead_loads;
  LiveLoadInput live_loads;
  SnowInput snow;
  WindInput wind;
  PurlinInput purlins;

  // What the section search set when its sections were taken over.
  SizingNote sizing;

  // Bauvorhaben, Position, Bauherr, Aufsteller, Bemerkung as typed.
  ProjectData project;

  // Sections of the component file that the program does not read, in file
  // order; written back unchanged.
  std::vector<CarriedSection> carried_sections;
};

// The letter of support i (from 0): A to Z, then a to z, so that every
// support of the largest system (51) has a letter of its own in one
// character; -1 (a node that is not held) prints as A, as it always has.
inline char Support_Letter(int i) {
  if (i < 26) return static_cast<char>('A' + std::max(0, i));
  return static_cast<char>('a' + std::min(i - 26, 25));
}

// A support of the system in letter order (Support_Letter(index)).
struct SupportPoint {
  int flags = 0;        // SupportFlags
  double x = 0, z = 0;  // position [m]
};

inline bool Has_Collar_Beam(const RoofSystem& roof) { return roof.roof_type == ROOF_COLLAR; }
inline bool Is_Mono_Pitch(const RoofSystem& roof) { return roof.roof_type == ROOF_MONO_PITCH; }
// The name of member i (MemberKind) in messages and summaries: "Sparren" on
// a mono-pitch roof, "Sparren (links)", "Sparren (rechts)", "Kehlbalken".
inline const char* Member_Name(const RoofSystem& roof, int i) {
  if (i == MEMBER_COLLAR_BEAM) return "Kehlbalken";
  if (Is_Mono_Pitch(roof)) return "Sparren";
  return i == MEMBER_LEFT_RAFTER ? "Sparren (links)" : "Sparren (rechts)";
}
// The overhang types carry an overhang.
inline bool Eaves_Has_Overhang(EavesType eaves_type) {
  return eaves_type == EAVES_HELD_OVERHANG || eaves_type == EAVES_SLIDING_OVERHANG;
}

// The horizontal overhang length in use: the overhang types only [m].
inline double Overhang_In_Use(EavesType eaves_type, double overhang) {
  return Eaves_Has_Overhang(eaves_type) ? overhang : 0.0;
}

// The eaves type that applies: an overhang type with no overhang acts as the
// plain support of the same kind.
inline EavesType Effective_Eaves_Type(EavesType eaves_type, double overhang) {
  if (overhang == 0 && eaves_type == EAVES_HELD_OVERHANG) return EAVES_HELD;
  if (overhang == 0 && eaves_type == EAVES_SLIDING_OVERHANG) return EAVES_SLIDING;
  return eaves_type;
}

// Support flags of the type tables.
int Eaves_Support_Flags(EavesType eaves_type);
int Ridge_Support_Flags(RidgeJoint ridge_joint);
int Collar_Joint_Support_Flags(CollarJoint collar_joint);

// Per-member and per-field defaults; then the purlin defaults. Cannot fail.
void Set_System_Defaults(RoofSystem& roof);

// Derives member, segment and field geometry and the first fields' flags
// of the roof as calculated (model/input_clamps.h: Validate_System clamps
// its primary values first). Cannot fail.
void Build_Geometry(RoofSystem& roof);

// Fits the fields of one segment to it, keeping their proportions.
void Distribute_Fields(Segment& segment);

// Splits field `k` of the segment at a new support, `a` and `b` being the
// horizontal lengths before and after it. Returns the index of the new field
// (k + 1); nothing (and nothing changed) when the segment is full (10
// fields), k is out of range or a + b is not positive.
[[nodiscard]] std::optional<int> Insert_Support(Segment& segment, int k, double a, double b);

// Moves the start support of field k > 0 so that field k-1 gets the
// horizontal length a and field k the length b. Returns true, or false (nothing
// changed) for k out of range or a + b not positive.
[[nodiscard]] bool Move_Support(Segment& segment, int k, double a, double b);

// Removes the start support of field k > 0, merging it into field k-1, which
// keeps its own settings. Returns true, or false (nothing changed) for k out of range.
[[nodiscard]] bool Remove_Support(Segment& segment, int k);

// The supports in letter order.
std::vector<SupportPoint> Collect_Supports(const RoofSystem& roof);

}  // namespace kv
