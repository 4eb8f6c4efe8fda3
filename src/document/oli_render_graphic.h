// Drawings of a calculation document as inline SVG: the graphic blocks
// (centimetre frames drawn at true size, picture frames in picture units),
// the stripe graphic of the load structure, the pictures of code 27 and the
// macros of codes 34 and 35 (ML_DOT, PFEIL, QUADRAT, P-Fest, P-SFest), which
// are drawn by our own definitions here. Part of the HTML renderer
// (oli_html.h); it only builds text and does no file I/O.
#pragma once
#include <span>
#include <string>

#include "document/oli_parse.h"
#include "document/oli_render_picture.h"

namespace kv {

// Appends the drawing of a graphic block (its frame, and `commands`: its
// own, or those read from its command text) as one <svg> element (caption
// excluded) to `out`, the page being built (a drawing is written where it
// goes, not built apart and copied). Cannot fail: unknown codes and
// malformed commands are not drawn.
void Render_Graphic_Svg(std::string& out, const OliGraphic& g, std::span<const OliGraphicCommand> commands,
                        const PictureLibrary& lib);

// Appends the stripes of a stripe graphic, one <svg> element per stripe, stacked.
void Render_Stripes_Svg(std::string& out, const OliStripeGraphic& s, const PictureLibrary& lib);

// Physical width of a graphic's frame [cm] (picture frames scaled).
double Graphic_Width_Cm(const OliGraphic& g);

}  // namespace kv
