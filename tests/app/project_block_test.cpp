// The project block: its section in the component file, the office's
// defaults beside the print options, and what the page's fields take.
#include <gtest/gtest.h>

#include <sstream>

#include "app/command_line.h"
#include "app/component.h"
#include "host/headless_host.h"
#include "host/text_file.h"
#include "model/project_data.h"
#include "views/project_page.h"
#include "../installed_data.h"
#include "../test_support.h"

using namespace kv;

namespace {

// The component's sections as a save would write them, built in memory. The shown inputs are the
// state's own, so nothing a page might have adjusted on drawing comes in between.
std::string Written(const ProgramState& s) {
  std::string out;
  Write_Component_Sections(out, InputsAsShown{s.roof, s.actions, s.checks}, s);
  return out;
}

ProjectData Example() {
  return {"Neubau Wohnhaus M\u00FCller, Am Hang 3", "12", "Familie M\u00FCller", "Ing.-B\u00FCro Holz",
          "Dachstuhl \u00FCber dem Anbau"};
}

void Expect_Same(const ProjectData& a, const ProjectData& b) {
  for (std::size_t i = 0; i < N_PROJECT_FIELDS; ++i) EXPECT_EQ(Project_Field(a, i), Project_Field(b, i)) << i;
}

}  // namespace

TEST(ProjectBlock, SectionRoundTripAfterTheOwnSectionsAndBeforeForeignOnes) {
  ProgramState s;
  s.roof.project = Example();
  std::string text = Written(s);
  // The line breaks on both sides match the name only as a whole line. The hit is the position of
  // the break before the section, which is also where the foreign section is inserted below.
  const std::size_t own = text.find("\n#PROJEKT\n"), nad = text.find("\nACTIV_NADNAME\n");
  // This has to be an assertion: inserting at npos would throw.
  ASSERT_NE(own, std::string::npos);
  EXPECT_LT(nad, own);
  EXPECT_NE(text.find("#PROJEKT\n\u00ABNeubau Wohnhaus M\u00FCller, Am Hang 3\u00BB\n\u00AB12\u00BB\n"),
            std::string::npos);
  // A section another program wrote before the block is carried and written after it.
  text.insert(own, "\n#FREMD\n 7 \u00ABx\u00BB\n");
  SectionFile file{text};
  ProgramState read;
  Read_Component_Sections(file, read);
  // The streamed message is evaluated only when the expectation fails, so front() is not called on
  // an empty list of damage.
  EXPECT_TRUE(file.damage.empty()) << Describe_Damage(file.damage).front();
  Expect_Same(read.roof.project, s.roof.project);
  const std::string again = Written(read);
  // The foreign section stood before the block in the text that was read and stands after it now,
  // so the writer sets the order, not the file.
  EXPECT_LT(again.find("\n#PROJEKT\n"), again.find("\n#FREMD\n"));
  // A save of the unchanged component writes the same bytes.
  SectionFile second{again};
  // The second pass is compared with the first rewrite and not with the edited text, because the
  // first rewrite has already moved the foreign section.
  ProgramState reread;
  Read_Component_Sections(second, reread);
  EXPECT_EQ(Written(reread), again);
}

TEST(ProjectBlock, AFileWithoutTheSectionReadsAsAnEmptyBlockAndWritesNone) {
  SectionFile file;
  ASSERT_EQ(Read_Text_File(KV_SOURCE_DIR "/fuzz/corpus/component_fuzz/COLLAR.INP", file.text), FileStatus::Ok);
  ProgramState s;
  // A value set beforehand tells a block left alone from one that was cleared; with an empty block
  // both would look the same.
  s.roof.project.site = "vorher";
  Read_Component_Sections(file, s);
  EXPECT_TRUE(file.damage.empty());
  EXPECT_EQ(s.roof.project.site, "vorher") << "no section: the block is not touched";
  ProgramState fresh;
  EXPECT_TRUE(Project_Is_Empty(fresh.roof.project));
  EXPECT_EQ(Written(fresh).find("#PROJEKT"), std::string::npos) << "an empty block writes no section";
}

TEST(ProjectBlock, ADamagedSectionIsDamageAndLeavesTheBlock) {
  const char* damaged[] = {
      "#PROJEKT\n\u00ABa\u00BB\n\u00ABb\u00BB\n",                       // two of five lines
      "#PROJEKT\n\u00ABa\u00BB\nb\n\u00ABc\u00BB\n\u00ABd\u00BB\n\u00ABe\u00BB\n",  // a line without guillemets
      "#PROJEKT\n\u00ABa\u00BB x\n\u00ABb\u00BB\n\u00ABc\u00BB\n\u00ABd\u00BB\n\u00ABe\u00BB\n",  // text after the close
  };
  for (const char* text : damaged) {
    // Each text gets a fresh state, so an empty block afterwards means that not even the readable
    // first line, as in the text with two of five lines, was taken over.
    SectionFile file{text};
    ProgramState s;
    Read_Component_Sections(file, s);
    EXPECT_FALSE(file.damage.empty()) << text;
    EXPECT_TRUE(Project_Is_Empty(s.roof.project)) << text;
  }
}

TEST(ProjectBlock, GuillemetsAndLineBreaksCannotBreakTheFile) {
  Sheet sheet;
  SheetItem field;
  field.id = PROJECT_FIELD;  // Bauvorhaben
  // The value tries to close the text early and to start a section of its own on the next line.
  field.value = "Halle \u00ABNord\u00BB\r\n#SYSTEM\n 1 2";
  sheet.items.push_back(field);
  ProgramState s;
  ASSERT_EQ(Handle_Project_Event(s.roof.project, s.office, sheet, PROJECT_FIELD), ProjectEvent::Changed);
  // Guillemets become straight quotes and each CR or LF becomes one space. The CR LF after the
  // closing quote thus gives two spaces, and the LF before " 1 2" gives one more beside the space
  // already there.
  EXPECT_EQ(s.roof.project.site, "Halle \"Nord\"  #SYSTEM  1 2");
  // Texts set without the page (a field too long, a line break) are made one line on writing.
  s.roof.project.note = std::string(250, 'x') + "\n#NACHWEISE";
  const std::string text = Written(s);
  SectionFile file{text};
  ProgramState read;
  Read_Component_Sections(file, read);
  EXPECT_TRUE(file.damage.empty());
  EXPECT_EQ(read.roof.project.site, s.roof.project.site);
  // The 250 x alone reach the limit, so the cut also drops the line break and the section name
  // behind them, and the note reads back as PROJECT_NOTE_MAX times x.
  EXPECT_EQ(read.roof.project.note, std::string(PROJECT_NOTE_MAX, 'x'));
}

// The office's defaults live in a file of their own: the options defaults
// file keeps its one section, and neither save touches the other's file.
TEST(ProjectBlock, OfficeDefaultsAndPrintOptionsKeepEachOther) {
  kv_test::TempDir dir;
  ProgramState s;
  s.dirs.dram = dir.path;
  HeadlessHost host;
  // Options 3 and 4 are switched off in separate saves, one before and one after the office is
  // saved, so the comparison below shows that the later save arrived too.
  s.print.on[3] = false;
  ASSERT_TRUE(Save_Options_Defaults(s, host));
  s.office = {"Ing.-B\u00FCro Holz", "Waldweg 1, 12345 Tann"};
  ASSERT_TRUE(Save_Office_Defaults(s, host));
  s.print.on[4] = false;  // a later save of the options keeps the office
  ASSERT_TRUE(Save_Options_Defaults(s, host));
  // A new state shares only the directory with the old one, so whatever it holds after loading
  // came from the two files.
  ProgramState next;
  next.dirs.dram = dir.path;
  EXPECT_TRUE(Load_Options_Defaults(next));
  EXPECT_TRUE(Load_Office_Defaults(next));
  EXPECT_EQ(next.print.on, s.print.on);
  EXPECT_EQ(next.office.name, s.office.name);
  EXPECT_EQ(next.office.address, s.office.address);
  std::string options, office;
  ASSERT_EQ(Read_Text_File(dir.path / "KV-TOLP2.DEF", options), FileStatus::Ok);
  ASSERT_EQ(Read_Text_File(dir.path / "KV-TOLP2-BUERO.DEF", office), FileStatus::Ok);
  EXPECT_EQ(options.find("#BUERO"), std::string::npos) << options;
  EXPECT_EQ(office.find("#PRINTPROPS"), std::string::npos) << office;
  EXPECT_NE(office.find("#BUERO"), std::string::npos) << office;
}

TEST(ProjectBlock, ANewComponentsAufstellerIsTheOfficesName) {
  kv_test::TempDir dir;
  std::filesystem::create_directories(dir.path / "dram");
  ASSERT_TRUE(Write_Text_File(dir.path / "dram" / "KV-TOLP2-BUERO.DEF", "\n#BUERO\n\u00ABIng.-B\u00FCro Holz\u00BB\n\u00AB\u00BB\n"));
  const std::filesystem::path old = std::filesystem::current_path();
  // The batch run finds and writes N.INP in the current directory. The old directory is restored
  // before the first check, so a failed assertion cannot leave later tests in a directory that is
  // removed with dir.
  std::filesystem::current_path(dir.path);
  HeadlessHost host;
  // With the process environment switched off, the run sees only the entries set here, and an
  // installation or DRAM of the machine cannot change the result.
  host.use_process_env = false;
  host.env["EXEC"] = kv_test::Installed_Exec();
  host.env["DRAM"] = (dir.path / "dram").string();
  std::ostringstream out, err;
  const int status = Kv_Main({"kv-tolp2", "--batch", "N"}, host, out, err);
  std::filesystem::current_path(old);
  EXPECT_EQ(status, 0) << err.str();
  std::string saved;
  ASSERT_EQ(Read_Text_File(dir.path / "N.INP", saved), FileStatus::Ok);
  // There is no N.INP beforehand, so the component is new: its first three texts stay empty and
  // the office's name fills the fourth, the same place it has in Example.
  EXPECT_NE(saved.find("#PROJEKT\n\u00AB\u00BB\n\u00AB\u00BB\n\u00AB\u00BB\n\u00ABIng.-B\u00FCro Holz\u00BB\n"),
            std::string::npos) << saved;
}
