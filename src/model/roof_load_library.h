// The roof-load library: build-ups of the roof skin or of an interior lining
// ("Lastschema", four layers and their sum) that a user keeps in one text
// file in the per-user directory (DRAM/KV-TOLP.DAT) and loads into any
// component's dead-load groups (dead_load_input.h). This file reads and
// writes that file; the dialog that uses it is views/load_library.
//
// Several programs may use the library at once. Every change therefore
// takes an exclusive lock (flock on "KV-TOLP.DAT.LCK" beside the file),
// reads the file again, applies the change to what is on disk and writes
// the file atomically (temporary file + rename): two programs saving at the
// same time keep both schemes, and a reader never sees half a file.
//
// File format, per scheme: an empty line, "#ENTRY", " «name»", four lines
// " %d «%s»%f" (active, text, value) and " %f" (load sum). Lines before the
// first "#ENTRY" are skipped.
//
// What the user stored is never rewritten from defaults: a change writes
// every scheme it does not replace back as the lines the file held, so an
// entry the reader could not read completely (a name without its «», a
// missing layer line, "0,03" for 0.03) keeps its text exactly; only the
// scheme saved is written anew.
#pragma once
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/dead_load_input.h"

namespace kv {

constexpr int SCHEME_NAME_MAX = 48;  // characters kept of a scheme name

struct RoofLoadScheme {
  std::string name;                        // at most 48 characters
  std::array<Layer, N_LAYERS> layers{};    // as the layers of a LayerGroup
  double load_sum = 0;                     // sum of the active layers [kN/m2]
  // The entry's lines as read, from "#ENTRY" to its last non-empty line
  // (LF-joined); written back unchanged. Empty for a scheme made here.
  std::string file_text;
  // False when a line of the entry did not read completely: the fields
  // then hold what was read and defaults for the rest, and are not loaded.
  bool complete = true;
};

// DRAM/KV-TOLP.DAT.
std::filesystem::path Library_File(const std::filesystem::path& dram);

// The schemes of the file's text (UTF-8, LF), in file order, each with its
// lines. A scheme whose lines stop early, hold more or other than its
// values, or a name or text longer than the format allows, is marked not
// complete; its fields keep what was read and defaults for the rest.
// Cannot fail.
std::vector<RoofLoadScheme> Parse_Library(std::string_view text);

// The file's text (UTF-8, LF) of `schemes`: a scheme with file_text as
// those lines, another from its fields. Cannot fail.
std::string Format_Library(const std::vector<RoofLoadScheme>& schemes);

// Reads the library. A missing file is an empty library (true). Returns
// true and fills `schemes`; false when the file exists but cannot be read
// (`schemes` unchanged, `error` names the cause).
[[nodiscard]] bool Library_Load_File(const std::filesystem::path& file,
                                     std::vector<RoofLoadScheme>& schemes, std::string* error);

// The scheme holding `group`'s layers and sum under `name` (cut to 48 characters).
RoofLoadScheme Scheme_Of_Group(const std::string& name, const LayerGroup& group);

// Copies the scheme's four layers and load sum into `group`
// (line_load is left to the sheet's recomputation). Cannot fail.
void Library_Apply(const RoofLoadScheme& scheme, LayerGroup& group);

// The changes of the dialog, each under the lock on the file read afresh.
// Each returns true and sets `schemes` to the library as now written;
// false when the lock cannot be taken or the file cannot be read or
// written: the file is then unchanged, `schemes` too, `error` names the cause.
//
// Save: replaces the first scheme of the same name (exact comparison) in
// place, or appends the scheme at the end; every other scheme keeps its
// lines.
[[nodiscard]] bool Library_Save(const std::filesystem::path& file, const RoofLoadScheme& scheme,
                                std::vector<RoofLoadScheme>& schemes, std::string* error);
// Delete: removes the first scheme of that name; a name no longer in the
// file (another program removed it) leaves the file as it is and succeeds.
[[nodiscard]] bool Library_Delete(const std::filesystem::path& file, const std::string& name,
                                  std::vector<RoofLoadScheme>& schemes, std::string* error);
// Fresh read, so a scheme is loaded as it is stored now: under the lock
// when it can be taken (waiting for a change in progress), else unlocked.
// A missing file or directory is an empty library.
[[nodiscard]] bool Library_Reload(const std::filesystem::path& file,
                                  std::vector<RoofLoadScheme>& schemes, std::string* error);

// The first scheme named `name`, or nullptr.
const RoofLoadScheme* Find_Scheme(const std::vector<RoofLoadScheme>& schemes, const std::string& name);

}  // namespace kv
