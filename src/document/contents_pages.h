// The page numbers of the table of contents, read back from a first print
// of the document: browsers cannot print the page of a cross reference, so
// the document is printed once, the text of every page is searched for the
// headings in their order, and the second print carries the numbers (the
// page column is laid out in both prints, so the pages stay the same).
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace kv {

// `pages_text` is the text of the printed pages, one page after the other
// separated by form feeds (as pdftotext writes it); `headings` the contents
// entries in order ("7.2. Title"). Returns the page (from 1) of each
// heading: the first page at or after the previous heading's page, behind
// the pages of the contents themselves (the leading pages that carry
// `front_marker`), whose text holds the heading, or its number (followed by
// a blank) and its title apart (blanks and line breaks compared as one
// blank); 0 for a heading not found. Cannot fail.
std::vector<int> Contents_Pages(std::string_view pages_text, const std::vector<std::string>& headings,
                                std::string_view front_marker = "Inhaltsverzeichnis");

}  // namespace kv
