// The calculation document as one self-contained HTML file: the last step of
// the chain (model -> frame -> loads -> solution -> envelopes -> checks ->
// document -> display). It reads an OLI document (ours, or one with imported
// sibling documents) through the tolerant reader (oli_parse.h) and lays it
// out as A4 pages for screen and print: numbered headings and a table of
// contents from the outline entries, paragraphs, tables in a monospaced
// table font with their rules and shading, drawings as inline SVG at true
// size (oli_render_graphic.h), side-by-side rows, and a page header with the
// chapter title, the component id and the page number (print CSS). The page
// needs no script and no network; every text of the document is escaped.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/oli_render_picture.h"

namespace kv {

// Bounds of the memory a rendering takes. A calculation document is a few
// hundred kilobytes to some ten megabytes (a purlin of ten 5 m spans with
// every print option adds about 5 MB); rendering reads at most the first
// MAX_DOCUMENT_BYTES of a file, which already fill the page to its limit.
constexpr std::uintmax_t MAX_DOCUMENT_BYTES = 16u << 20;  // only the beginning of a larger document is read
constexpr std::size_t MAX_HTML_BODY_BYTES = 32u << 20;   // the page stops growing here

struct HtmlOptions {
  std::string component_id;  // shown in the page header and the title block
  std::size_t max_body_bytes = MAX_HTML_BODY_BYTES;  // rendering stops beyond this, with a notice
  std::string program{};     // "KV-TOLP2 1.4.0": the foot of every page and the title block
  std::string date{};        // date of the calculation, "02.01.2027"; Render_Document_Html
                             // takes the document file's date when empty
  // The printed page of each contents entry, in order (from a first print,
  // see Contents_Pages); 0 or a missing entry leaves the page column empty.
  std::vector<int> contents_pages{};
  // When given, receives the contents entries as printed ("7.2. Title"), in order.
  std::vector<std::string>* contents_out = nullptr;
};

// Lays out a document given as UTF-8 text. Cannot fail: parts that cannot be
// read are skipped and listed in an HTML comment at the top of the body.
// `notices` (when given) are shown at the top of the page; a document cut at
// `max_body_bytes` adds its own notice there and to the list.
std::string Render_Oli_Html(std::string_view document, const HtmlOptions& options, const PictureLibrary& lib,
                            std::vector<std::string>* notices = nullptr);

// The HTML file beside a document: "ID_DOC.OLI" -> "ID_DOC.html".
std::filesystem::path Html_Path_For(const std::filesystem::path& oli);

// The picture directory: EXEC/KV-TOLP2/DATA/pictures when EXEC is given,
// otherwise exec/KV-TOLP2/DATA/pictures beside the running executable (the
// build tree's staged data).
std::filesystem::path Find_Picture_Dir(const std::optional<std::string>& exec);

// Reads the document `oli` (CP850), renders it and writes Html_Path_For(oli)
// atomically (UTF-8). Returns true when the HTML file is written. Returns false and
// leaves any existing HTML file untouched when the document cannot be read
// or the HTML cannot be written; `error` then names the cause. What the page
// lacks is listed in `notices` (when given) and at the top of the page: a
// missing picture directory (the pictures are drawn as placeholders), a
// document larger than MAX_DOCUMENT_BYTES (only its beginning is read) and a
// document cut at the page limit.
[[nodiscard]] bool Render_Document_Html(const std::filesystem::path& oli, const HtmlOptions& options,
                                        const std::filesystem::path& picture_dir, std::string* error,
                                        std::vector<std::string>* notices = nullptr);

// The same for a document just written to `oli` whose text (UTF-8, LF) the
// caller still holds: the page is made from `text` when the file would give
// exactly that text back, otherwise from the file. Returns as
// Render_Document_Html.
[[nodiscard]] bool Render_Written_Document_Html(std::string_view text, const std::filesystem::path& oli,
                                                const HtmlOptions& options,
                                                const std::filesystem::path& picture_dir, std::string* error,
                                                std::vector<std::string>* notices = nullptr);

}  // namespace kv
