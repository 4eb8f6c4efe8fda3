// Building blocks of the result chapters: the layout of one or three
// drawings of the system at a common scale, the system as lines, its
// deformed shape, the diagrams of moments, normal and shear forces of a load
// case, the envelopes of an action, and the tables of internal forces and
// support reactions. The drawings write command lines only: the caller opens
// and ends the centimetre graphic block they go into.
//
// A system point (x, z) [m] in drawing i is drawn at (X0_i + s x, Y0_i + s z)
// [cm]; z grows downward, so the ridge is at the top of each drawing.
#pragma once
#include <array>

#include "analysis/working_data.h"
#include "document/oli_document.h"
#include "model/roof_system.h"

namespace kv {

struct DrawingLayout {
  double s = 0;                 // cm per metre, common to the drawings
  std::array<double, 3> x0{}, y0{};  // drawn position of the system's origin per drawing [cm]
  std::array<double, 3> xt{}, yt{};  // anchor of the texts per drawing [cm]
  // The room of each drawing's texts, x from left to right, y from 0 down to
  // `height` [cm]; a drawing the layout did not lay out has none (left == right).
  std::array<double, 3> left{}, right{};
  double height = 0;
};

struct LayoutSize {
  double width = 0, height = 0;  // used by the drawings [cm]
};

// One drawing in `wa` x `ha` cm. Returns the size it uses.
LayoutSize Layout_Single(const RoofSystem& roof, double wa, double ha, DrawingLayout& layout);
// Three drawings side by side in `wa` x `ha` cm. Returns the size they use.
LayoutSize Layout_Triple(const RoofSystem& roof, double wa, double ha, DrawingLayout& layout);

// The elements as lines of the given width, in drawing i.
void Draw_Skeleton(OliDocument& doc, const WorkingData& work, const DrawingLayout& layout, int i,
                   double width);
// The deformed system of load case `lc` (index: number - 1), its largest
// deflection drawn 0.3 cm long; nothing when the deflections are all below 1e-7 m.
void Draw_Deformation(OliDocument& doc, const WorkingData& work, const DrawingLayout& layout, int lc,
                      int i);
// Drawing 0 moments, 1 normal forces, 2 shear forces of load case `lc`, the
// largest value drawn 0.45 cm long perpendicular to the element, hatched
// blue where non-negative and red where negative, with title and extremes;
// nothing at all when every value is below 1e-4.
void Draw_Force_Diagram(OliDocument& doc, const WorkingData& work, const DrawingLayout& layout,
                        int lc, int i);
void Draw_Deformation_Figure(OliDocument& doc, const WorkingData& work, const DrawingLayout& layout,
                             int lc);
void Draw_Force_Diagrams(OliDocument& doc, const WorkingData& work, const DrawingLayout& layout,
                         int lc);
// The envelope of action 0..4: quantity 2 moments, 3 shear forces, 4 normal
// forces, any other value deflections; maxima hatched blue where positive,
// minima red where negative.
void Draw_Action_Envelope(OliDocument& doc, const WorkingData& work, const DrawingLayout& layout,
                          int action, int quantity, int i);

// Table of x, M, V, N along the member of type `member_type` (0 left rafter,
// 1 right rafter, 2 collar beam) for load case `lc`: the member's ends of
// each element and the inner points of extreme moment (V changes sign).
void Write_Force_Table(OliDocument& doc, const RoofSystem& roof, const WorkingData& work, int lc,
                       int member_type);
// Table of the support reactions of load case `lc` as forces of the roof on
// the supports: a support under a downward load shows a positive V.
void Write_Reaction_Table(OliDocument& doc, const WorkingData& work, int lc);

}  // namespace kv
