// The limits of the primary geometry inputs. A roof is calculated with its
// spans, pitches, overhangs, collar-beam position, rafter spacing, sections
// and notch depths kept inside the limits that make a frame of it; the
// values the user typed stay as typed in the input record, and the roof as
// calculated (a copy, see calculation/derived_inputs.h) carries the values
// used, with a note for every value that differs and why. The first stage
// of the calculation:
// model -> [effective geometry] -> frame -> loads -> solution -> checks.
#pragma once
#include <string>
#include <vector>

#include "model/roof_system.h"

namespace kv {

// The inputs a limit can change.
enum class ClampedInput {
  SpanLeft, SpanRight, PitchLeft, PitchRight, OverhangLeft, OverhangRight,
  CollarDepth, RafterSpacing, SectionHeight, SectionWidth, NotchDepth, EndNotchDepth,
};

// One input that the roof as calculated uses with another value than typed.
struct InputClamp {
  ClampedInput input = ClampedInput::SpanLeft;
  int member = -1;             // MemberKind for sections and notches, else -1
  int segment = -1, field = -1;  // the field of a notch, else -1
  double typed = 0;            // as typed [m, deg or cm]
  double used = 0;             // as calculated, same unit
  std::string reason;          // the limit in words, e.g. "mindestens 0.30 m"
};

// Shortest rafter segment and smallest collar-beam distance from the ridge
// and from the eaves support [m].
inline constexpr double kMinSegment = 0.1;

// Clamps the primary inputs of `used` (a copy of the input that becomes the
// roof as calculated) in this order: pitches and spans, overhangs, collar-beam
// depth, rafter spacing, sections and notches; then Build_Geometry. Every
// value changed is appended to `clamps`. A pitch is never changed to make
// room for a collar beam: a roof whose rafters rise too little for one is
// told by Collar_Beam_Problem. Cannot fail.
void Validate_System(RoofSystem& used, std::vector<InputClamp>& clamps);

// The same, the notes dropped (tests and sketches of a roof as typed).
void Validate_System(RoofSystem& used);

// Why the roof cannot hold its collar beam: its rafters rise less than
// twice kMinSegment above the eaves supports (German, with the rise);
// "" when there is room or the roof has none.
std::string Collar_Beam_Problem(const RoofSystem& roof);

// The note of an input, or nullptr when it is used as typed.
const InputClamp* Find_Clamp(const std::vector<InputClamp>& clamps, ClampedInput input, int member = -1,
                             int segment = -1, int field = -1);

// The input in words: "Spannweite links", "Querschnittshöhe Kehlbalken",
// "Kerventiefe (Sparren (links), Feld 2)" ...
std::string Clamped_Input_Label(const RoofSystem& roof, const InputClamp& clamp);

// "verwendet: 0.30 m, mindestens 0.30 m" for the page beside the field.
std::string Clamp_Note_Text(const InputClamp& clamp, const char* format, const char* unit);

}  // namespace kv
