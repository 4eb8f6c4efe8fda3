// Damaged, foreign and implausible component files: each reproducing input
// is a few edits of a component file; a batch run must name the fault, end
// with status 1, call no result valid and leave the file byte for byte.
#include <gtest/gtest.h>

#include <sstream>

#include "../installed_data.h"
#include "../test_support.h"
#include "app/command_line.h"
#include "app/program_state.h"
#include "host/headless_host.h"
#include "host/text_file.h"

using namespace kv;

namespace {

struct InDir {
  kv_test::TempDir dir;
  std::filesystem::path old = std::filesystem::current_path();
  InDir() { std::filesystem::current_path(dir.path); }
  ~InDir() { std::filesystem::current_path(old); }
};

HeadlessHost Batch_Host(const std::filesystem::path& base) {
  HeadlessHost host;
  host.use_process_env = false;
  host.env["EXEC"] = kv_test::Installed_Exec();
  host.env["DRAM"] = (base / "dram").string();
  return host;
}

struct Outcome {
  int status;
  std::string out;
  std::string messages;  // every message title and line
};

Outcome Batch(const std::filesystem::path& base, const std::string& id) {
  HeadlessHost host = Batch_Host(base);
  std::ostringstream out, err;
  const int status = Kv_Main({"kv-tolp2", "--batch", id}, host, out, err);
  std::string all;
  for (const Message& m : host.messages) {
    all += m.title + "\n";
    for (const std::string& l : m.lines) all += l + "\n";
  }
  return {status, out.str(), all};
}

// The component file of the default roof as a batch run saves it (UTF-8, LF).
std::string Default_File(const std::filesystem::path& base) {
  EXPECT_EQ(Batch(base, "D").status, EXIT_OK);
  std::string text;
  EXPECT_EQ(Read_Text_File(base / "D.INP", text), FileStatus::Ok);
  return text;
}

// Replaces token `index` (0-based) of the line `offset` lines below the
// first line that starts with `keyword`.
std::string With_Token(std::string text, const std::string& keyword, int offset, int index,
                       const std::string& token) {
  std::size_t pos = text.find("\n" + keyword) + 1;
  for (int i = 0; i < offset; ++i) pos = text.find('\n', pos) + 1;
  for (int i = 0;; ++i) {
    pos = text.find_first_not_of(' ', pos);
    const std::size_t end = text.find_first_of(" \n", pos);
    if (i == index) return text.replace(pos, end - pos, token);
    pos = end;
  }
}

struct FaultCase {
  const char* name;
  std::string (*make)(const std::string& good);  // the file's bytes on disk
  const char* message;                            // a text of the message that names the fault
};

std::string Disk(const std::string& utf8) { return Encode_For_Disk(utf8); }

const FaultCase kCases[] = {
    {"rafter spacing 1e308", [](const std::string& g) { return Disk(With_Token(g, "#SYSTEM", 3, 1, "1e308")); },
     "Sparrenabstand 1e+308 m au\u00DFerhalb"},
    {"span 1e308", [](const std::string& g) { return Disk(With_Token(g, "#SYSTEM", 2, 0, "1e308")); },
     "Spannweite 1e+308 m au\u00DFerhalb"},
    {"site altitude 1e308", [](const std::string& g) { return Disk(With_Token(g, "#SYSTEM", 3, 3, "1e308")); },
     "Gel\u00E4ndeh\u00F6he 1e+308 m au\u00DFerhalb"},
    {"dead-load layer 1e308", [](const std::string& g) { return Disk(With_Token(g, "#EIGENGEWICHT", 2, 1, "1e308")); },
     "Fl\u00E4chenlast 1e+308 kN/m2 au\u00DFerhalb"},
    {"negative deflection divisor", [](const std::string& g) { return Disk(With_Token(g, "#NACHWEISE", 2, 0, "-300")); },
     "Durchbiegungsgrenze"},
    {"segment count 3", [](const std::string& g) { return Disk(With_Token(g, "#SYSTEM", 4, 0, "3")); },
     "#SYSTEM: Zeile 6, Wert \u00BB3\u00AB"},
    {"field count 1000000", [](const std::string& g) { return Disk(With_Token(g, "#SYSTEM", 5, 0, "1000000")); },
     "Wert \u00BB1000000\u00AB"},
    {"cut after 24 bytes", [](const std::string& g) { return Disk(g).substr(0, 24); }, "abgeschnitten"},
    {"cut after 1485 bytes", [](const std::string& g) { return Disk(g).substr(0, 1485); }, "abgeschnitten"},
    {"binary garbage", [](const std::string&) { return std::string("\x7f" "ELF\x02\x01\x01\0\0\0\xff\xfe", 12); },
     "Bin\u00E4rdaten"},
    {"UTF-16", [](const std::string& g) {
       std::string out = "\xff\xfe";
       for (char c : Disk(g)) out += std::string{c, '\0'};
       return out;
     }, "Bin\u00E4rdaten"},
    {"text without sections", [](const std::string&) { return std::string("Einkaufsliste\r\nBrot\r\n"); },
     "keinen Abschnitt einer Bauteildatei"},
    {"larger than the size cap", [](const std::string& g) { return Disk(g) + std::string(2u << 20, ' '); },
     "zu gro\u00DF"},
};

}  // namespace

TEST(ComponentFaults, EachFaultIsNamedFailsTheRunAndLeavesTheFile) {
  InDir tmp;
  const std::string good = Default_File(tmp.dir.path);
  for (const FaultCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string bytes = c.make(good);
    kv_test::Write_Bytes("X.INP", bytes);
    const Outcome r = Batch(tmp.dir.path, "X");
    EXPECT_EQ(r.status, EXIT_FAILED);
    EXPECT_NE(r.messages.find(c.message), std::string::npos) << r.messages;
    EXPECT_EQ(r.out.find("Ergebnisse: g\u00FCltig"), std::string::npos) << r.out;
    EXPECT_EQ(kv_test::Read_Bytes("X.INP"), bytes);
  }
}

// The unedited file is the control: it reads without a message and saves.
TEST(ComponentFaults, TheUneditedFileRunsClean) {
  InDir tmp;
  const std::string good = Default_File(tmp.dir.path);
  kv_test::Write_Bytes("X.INP", Encode_For_Disk(good));
  const Outcome r = Batch(tmp.dir.path, "X");
  EXPECT_EQ(r.status, EXIT_OK) << r.messages;
  EXPECT_EQ(r.messages, "");
  EXPECT_NE(r.out.find("Ergebnisse: g\u00FCltig"), std::string::npos) << r.out;
}
