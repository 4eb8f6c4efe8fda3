// Where the files of the national-annex store live: installed sets and the
// table files under DATA/NAD, user sets under DRAM/NADS, the old single-file
// store and the user table values directly under DRAM. Set files are found
// by number or by their fixed installed names; a set's name never becomes
// part of a path.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "nad/nad_set_file.h"
#include "nad/nad_store.h"

namespace kv {

inline std::filesystem::path Nad_Installed_Set_Path(const NadStore& s, int entry) {
  return s.data_dir / "NAD" / (entry == 0 ? "Standard.NAD" : "Deutschland.NAD");
}
inline std::filesystem::path Nad_User_Dir(const NadStore& s) { return s.dram_dir / "NADS"; }
inline std::filesystem::path Nad_User_Set_Path(const NadStore& s, int n) {
  return Nad_User_Dir(s) / (std::to_string(n) + ".NAD");
}
inline std::filesystem::path Nad_Table_Definition_Path(const NadStore& s) {
  return s.data_dir / "NAD" / "VENIX-Tabs.def";
}
inline std::filesystem::path Nad_Installed_Values_Path(const NadStore& s) {
  return s.data_dir / "NAD" / "VENIX-Tabs.val";
}
inline std::filesystem::path Nad_User_Values_Path(const NadStore& s) {
  return s.dram_dir / "VENIX-NADs.def";
}
inline std::filesystem::path Nad_Old_Store_Path(const NadStore& s) {
  return s.dram_dir / "NADs-EC2.DEF";
}

// Converts the old single-file store DRAM/NADs-EC2.DEF into numbered user set
// files, once: only when DRAM has no NADS directory. The sets are written
// into a temporary directory that becomes NADS only when every write
// succeeded, so a failure leaves the old store as the only copy and the
// conversion is tried again at the next start. Returns 0 when nothing had to
// be done or the conversion ran; otherwise the error logged as
// "Safeguard_Proper_Version: ERROR %d": 1 no DRAM directory, 2 NADS cannot
// be created, 3 NADS still missing, 4 a set file (or the old store) could
// not be written (read).
int Safeguard_Proper_Version(const NadStore& store);

// Converts the text of an old store into set contents, in file order.
std::vector<NadSetContent> Parse_Old_Store(const std::string& text);

}  // namespace kv
