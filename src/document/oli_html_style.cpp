// Style sheet of the HTML calculation document (see oli_html_style.h).
// Page geometry: A4 with margins 2.0 (top, holds the header), 1.2 (right),
// 1.5 (bottom) and 1.8 cm (left), so the text width is 18.0 cm, the widest
// frame the chapters draw.
#include "document/oli_html_style.h"

#include <algorithm>

#include "host/codec_cp850.h"
#include "host/out_printf.h"
#include "document/oli_markup.h"

namespace kv {

// Returns one constant text that serves both screen and print. On screen a section is a 21 cm
// sheet whose side paddings of 1.8 and 1.2 cm leave 18.0 cm for text, because border-box counts
// padding inside the width. In print the @media block removes that width and padding, since the
// @page margins from Page_Rules already take the same space; keeping both would narrow the text by
// another 3 cm. It also hides .sheet-head, whose place the page margin boxes take.
std::string Document_Style_Sheet() {
  // Change related values together. In a grid, .sub and .sup shrink to 0.72em, so 0.2em of letter
  // spacing is added to bring a glyph about 0.6em wide back to 0.72 * 0.8 = 0.58em, which keeps
  // the table columns nearly aligned. Their line-height of 0 stops raised or lowered text from
  // spreading the lines. A .blk stays on one page unless it is also .long, and one that holds a
  // heading stays with the block after it.
  return R"CSS(
:root { --ink: #15181c; --accent: #1f3a5f; --rule: #4a4f57; --shade: #e9edf2; --band: #d5e1ef; }
html { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
body { margin: 0; color: var(--ink); background: #cfd4da;
  font-family: "Liberation Sans", Arial, Helvetica, sans-serif; font-size: 9pt; line-height: 1.35; }
section { box-sizing: border-box; width: 21cm; min-height: 12cm; margin: 0.6cm auto; background: #fff;
  padding: 0.9cm 1.2cm 1.5cm 1.8cm; box-shadow: 0 0.05cm 0.3cm rgba(0,0,0,0.25); }
.sheet-head { display: flex; justify-content: space-between; font-size: 7.5pt; color: #555;
  border-bottom: 0.6pt solid var(--accent); padding-bottom: 0.08cm; margin-bottom: 0.35cm; }
.blk { break-inside: avoid; }
.blk:has(> .h) { break-after: avoid; }
.blk.long { break-inside: auto; }
.keep { break-inside: avoid; }
h1.h, h2.h, h3.h, h4.h { margin: 0.1cm 0 0.18cm; break-after: avoid; color: var(--accent); }
h1.h { font-size: 13pt; padding-bottom: 0.08cm; border-bottom: 1pt solid var(--accent); }
h2.h { font-size: 11pt; }
h3.h { font-size: 9.5pt; }
h4.h { font-size: 9pt; font-style: italic; }
.h .num { display: inline-block; min-width: 1.1cm; padding-right: 0.2cm; }
.b { font-weight: bold; }
.u { text-decoration: underline; }
.em { font-weight: bold; color: var(--accent); }
.sub { font-size: 0.72em; vertical-align: -0.3em; line-height: 0; }
.sup { font-size: 0.72em; vertical-align: 0.45em; line-height: 0; }
.para { margin: 0.05cm 0 0.2cm; }
.para .ln, .cap div { white-space: pre-wrap; }
.run.s5 { font-size: 11pt; font-weight: bold; color: var(--accent); }
.table { margin: 0.05cm 0 0.25cm; }
.cap .ct { font-weight: bold; }
.cap { font-size: 8.5pt; }
.cap .cn { color: #333; }
.grid { position: relative; margin-top: 0.08cm; border: 0.6pt solid var(--rule);
  font-family: "DejaVu Sans Mono", "Liberation Mono", "Courier New", monospace; font-size: var(--grid-pt, 8pt); line-height: 1.5; }
.grid.plain { border: none; }
.grid .ln { position: relative; white-space: pre; height: 1.5em; }
.grid .head { background: var(--shade); border-bottom: 0.6pt solid var(--rule); }
.grid .head .ln { font-weight: bold; }
.grid .head .ln + .ln { font-weight: normal; color: #333; }
.grid .vr { position: absolute; top: 0; bottom: 0; border-left: 0.6pt solid var(--rule); }
.grid .vr2 { width: 0.15em; border-right: 0.6pt solid var(--rule); }
.grid .band { position: absolute; top: 0.1em; bottom: 0.1em; background: var(--band); }
.grid .tx { position: relative; }
.grid .sub, .grid .sup { letter-spacing: 0.2em; }
figure.graphic { margin: 0.1cm 0 0.25cm; }
figure.graphic .cap { margin-bottom: 0.1cm; }
svg.drawing { display: block; font-family: "Liberation Sans", Arial, Helvetica, sans-serif; }
svg.drawing text { white-space: pre; }
.row { display: grid; align-items: start; break-inside: avoid; margin: 0.05cm 0 0.15cm; }
.row .cell { min-width: 0; }
.prog { margin: -0.1cm 0 0.25cm; font-size: 7.5pt; color: #555; font-style: italic; }
.notice { margin: 0.2cm 0; padding: 0.15cm 0.3cm; border: 1px solid #b45309; background: #fff7ed; font-size: 9pt; }
.titleblock { border: 1pt solid var(--accent); padding: 0.5cm 0.6cm 0.4cm; margin-bottom: 0.8cm; }
.titleblock .kind { font-size: 18pt; font-weight: bold; color: var(--accent); }
.titleblock .what { font-size: 11pt; margin-top: 0.12cm; }
.sign { width: 100%; margin-top: 0.5cm; border-collapse: collapse; }
.sign td { padding: 0.35cm 0.1cm 0.04cm 0; width: 12%; }
.sign td:nth-child(2n) { width: 38%; border-bottom: 0.5pt solid #333; }
.toc-title { font-size: 13pt; font-weight: bold; color: var(--accent); border-bottom: 1pt solid var(--accent);
  padding-bottom: 0.08cm; margin-bottom: 0.2cm; }
.toc a { display: flex; color: inherit; text-decoration: none; padding: 0.03cm 0; }
.toc .num { flex: none; width: 1.4cm; }
.toc .tt { flex: 1; }
.toc .pg { flex: none; width: 1.2cm; text-align: right; }
.project { margin: 0.3cm 0 0.1cm; border-collapse: collapse; font-size: 10pt; }
.project td { padding: 0.06cm 0.4cm 0.06cm 0; vertical-align: top; }
.project td:first-child { color: #555; white-space: nowrap; }
.titleblock .stamp { font-size: 8.5pt; color: #555; margin: 0.1cm 0 0.3cm; }
.toc .t1 { font-weight: bold; margin-top: 0.14cm; }
.toc .t2 { padding-left: 0.5cm; }
.toc .t3 { padding-left: 1.0cm; font-size: 8.5pt; }
.toc .t4 { padding-left: 1.5cm; font-size: 8.5pt; }
.missing text { font-style: italic; }
@media print {
  body { background: none; }
  section { width: auto; min-height: 0; margin: 0; padding: 0; box-shadow: none; }
  .sheet-head { display: none; }
}
)CSS";
}

// Works by allow-list: a character is copied only if it can have no meaning in CSS, so quotes,
// backslashes and angle brackets need no cases of their own. The result is pure ASCII and includes
// its quotes; an empty text gives "".
std::string Css_String(std::string_view utf8) {
  std::string out = "\"";
  // No increment here: Decode_Utf8_Char moves i past the character it reads.
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t cp = Decode_Utf8_Char(utf8, i);
    const bool plain = (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z') || (cp >= '0' && cp <= '9') || cp == ' ';
    // Six digits are the longest escape CSS reads, and the blank after them is swallowed, so a
    // following letter or digit stays text: "<a" becomes \00003c a.
    if (plain) out += static_cast<char>(cp);
    else if (cp >= 0x20 || cp == '\n') Out_Printf(out, "\\%06x ", static_cast<unsigned>(cp));  // the blank ends the escape
  }
  return out + "\"";
}

// Joins fixed CSS with texts that pass through Css_String first, so a title cannot break out of
// its rule. The named pages set only the content of @top-center; its font, colour and border still
// come from the base @page rule by the cascade.
std::string Page_Rules(std::string_view header, std::string_view foot,
                       const std::vector<std::string>& titles) {
  // The empty content of @top-center still creates its box, so the header rule is drawn there even
  // on a page without a title.
  std::string out = R"CSS(
@page { size: A4; margin: 2.0cm 1.2cm 1.5cm 1.8cm;
  @top-left { content: )CSS";
  out += Css_String(header);
  // pre-line turns the line feeds that Css_String kept as escapes into line breaks.
  out += R"CSS(; vertical-align: bottom; padding-bottom: 0.12cm; white-space: pre-line;
    font: 7.5pt "Liberation Sans", Arial, sans-serif; color: #444; border-bottom: 0.6pt solid #1f3a5f; }
  @top-center { content: ""; vertical-align: bottom; padding-bottom: 0.12cm;
    font: bold 7.5pt "Liberation Sans", Arial, sans-serif; color: #1f3a5f; border-bottom: 0.6pt solid #1f3a5f; }
  @top-right { content: "Seite " counter(page) " von " counter(pages); vertical-align: bottom; padding-bottom: 0.12cm;
    font: 7.5pt "Liberation Sans", Arial, sans-serif; color: #444; border-bottom: 0.6pt solid #1f3a5f; }
  @bottom-left { content: )CSS";
  out += Css_String(foot);
  // This box has no pre-line, so a line feed in the foot shows as a blank.
  out += R"CSS(; vertical-align: top;
    font: 6.5pt "DejaVu Sans", Arial, sans-serif; color: #777; }
}
@page front { @top-center { content: "Inhaltsverzeichnis"; } }
)CSS";
  // The index is the page name, counted from 0 in the order of titles, so reordering the list
  // renames the pages.
  for (std::size_t i = 0; i < titles.size(); ++i) {
    Out_Printf(out, "@page p%zu { @top-center { content: ", i);
    // Closes both the margin box and the page rule opened above: a first title "Dach" gives @page
    // p0 { @top-center { content: "Dach"; } }.
    out += Css_String(titles[i]) + "; } }\n";
  }
  return out;
}

}  // namespace kv
