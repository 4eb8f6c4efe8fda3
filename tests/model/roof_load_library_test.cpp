// The roof-load library file: its bytes on disk, tolerant reading, the
// changes in place, and two programs changing it at once.
#include "model/roof_load_library.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "../test_support.h"
#include "host/text_file.h"

namespace kv {
namespace {

// Fills two of the layers and leaves the others at their defaults. The sum equals the first value
// alone because the second layer is inactive: with 0.8 it is 0.8, not 0.92.
RoofLoadScheme Scheme(const std::string& name, double first) {
  RoofLoadScheme s;
  s.name = name;
  s.layers[0] = {1, "Biberschwanz", first};
  s.layers[1] = {0, "Schalung", 0.12};
  s.load_sum = first;
  return s;
}

// The name is UTF-8 in memory and code page 850 on disk, so the raw bytes are compared before
// reading back. The expected literals are split after the hex escapes because a following letter
// such as B or b would be taken as another hex digit. Layers that were never set still get their
// line.
TEST(RoofLoadLibrary, FileBytesAreCp850WithCrLfAndGuillemets) {
  kv_test::TempDir dir;
  const auto file = Library_File(dir.path);
  EXPECT_EQ(file.filename(), "KV-TOLP.DAT");
  std::vector<RoofLoadScheme> now;
  ASSERT_TRUE(Library_Save(file, Scheme("Dach \u00FCber Garage", 0.8), now, nullptr));
  // « = 0xAE, » = 0xAF, ü = 0x81 in code page 850.
  const std::string expected =
      "\r\n#ENTRY\r\n"
      " \xAE" "Dach \x81" "ber Garage\xAF\r\n"
      " 1 \xAE" "Biberschwanz\xAF" "0.800000\r\n"
      " 0 \xAE" "Schalung\xAF" "0.120000\r\n"
      " 0 \xAE\xAF" "0.000000\r\n"
      " 0 \xAE\xAF" "0.000000\r\n"
      " 0.800000\r\n";
  EXPECT_EQ(kv_test::Read_Bytes(file), expected);
  std::vector<RoofLoadScheme> back;
  ASSERT_TRUE(Library_Load_File(file, back, nullptr));
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].name, "Dach \u00FCber Garage");
  EXPECT_EQ(back[0].layers[0].text, "Biberschwanz");
  EXPECT_EQ(back[0].layers[1].active, 0);
  EXPECT_DOUBLE_EQ(back[0].layers[1].value, 0.12);
  EXPECT_DOUBLE_EQ(back[0].load_sum, 0.8);
}

TEST(RoofLoadLibrary, ReaderSkipsForeignLinesAndKeepsWhatADamagedEntryHolds) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> names;
    double first_value;  // layer 1 of the last scheme
    double sum;          // load sum of the last scheme
  };
  // A complete entry as UTF-8 with plain line feeds: the parser works on converted text, not on
  // the code page 850 bytes of the file. It is joined to damaged pieces below to show that a whole
  // entry survives next to them.
  const std::string a = "#ENTRY\n \u00ABA\u00BB\n 1 \u00ABx\u00BB0.5\n 0 \u00AB\u00BB0\n 0 \u00AB\u00BB0\n 0 \u00AB\u00BB0\n 0.5\n";
  const Case cases[] = {
      {"leading junk", "junk\n# other\n" + a, {"A"}, 0.5, 0.5},
      {"no entry at all", "nothing here\n", {}, 0, 0},
      {"empty file", "", {}, 0, 0},
      {"stops after a layer", a + "#ENTRY\n \u00ABB\u00BB\n 1 \u00ABy\u00BB0.25\n oops\n", {"A", "B"}, 0.25, 0},
      {"unterminated name", "#ENTRY\n \u00ABC without end\n", {"C without end"}, 0, 0},
      {"next entry interrupts", "#ENTRY\n \u00ABD\u00BB\n" + a, {"D", "A"}, 0.5, 0.5},
  };
  for (const Case& c : cases) {
    const auto list = Parse_Library(c.text);
    std::vector<std::string> names;
    for (const auto& s : list) names.push_back(s.name);
    EXPECT_EQ(names, c.names) << c.what;
    // An empty result has no last scheme, and calling back() on it would be undefined.
    if (list.empty()) continue;
    EXPECT_DOUBLE_EQ(list.back().layers[0].value, c.first_value) << c.what;
    EXPECT_DOUBLE_EQ(list.back().load_sum, c.sum) << c.what;
  }
  // A name of 60 characters is cut to 48.
  const auto cut = Parse_Library("#ENTRY\n \u00AB" + std::string(60, 'n') + "\u00BB\n");
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_EQ(cut[0].name, std::string(48, 'n'));
}

// Entries the reader cannot read completely, as CP850 bytes with CR LF: a
// name without its guillemets, two layer lines before the sum, a decimal
// comma, a stray line after the sum, an active flag of 2, a name longer
// than 48 characters. A save of another scheme and a delete keep each of
// them byte for byte; each is marked not complete.
TEST(RoofLoadLibrary, ChangesKeepEntriesThatDidNotReadCompletelyByteForByte) {
  const std::string layer0 = " 0 \xAE\xAF" "0.000000\r\n";
  const std::string damaged[] = {
      "#ENTRY\r\n Ohne Klammern\r\n 1 \xAE" "Ziegel\xAF" "0.550000\r\n" + layer0 + layer0 + layer0 +
          " 0.550000\r\n",
      "#ENTRY\r\n \xAE" "Zwei Lagen\xAF\r\n 1 \xAE" "Ziegel\xAF" "0.550000\r\n 1 \xAE" "Lattung\xAF"
          "0.030000\r\n 0.580000\r\n",
      "#ENTRY\r\n \xAE" "Komma\xAF\r\n 1 \xAE" "Folie\xAF" "0,030000\r\n" + layer0 + layer0 + layer0 +
          " 0,030000\r\n",
      "#ENTRY\r\n \xAE" "Nachsatz\xAF\r\n" + layer0 + layer0 + layer0 + layer0 + " 0.000000\r\n Notiz\r\n",
      "#ENTRY\r\n \xAE" "Zwei\xAF\r\n 2 \xAE" "x\xAF" "0.100000\r\n" + layer0 + layer0 + layer0 + " 0.1\r\n",
      "#ENTRY\r\n \xAE" + std::string(50, 'L') + "\xAF\r\n" + layer0 + layer0 + layer0 + layer0 + " 0\r\n",
  };
  std::string before;
  for (const std::string& entry : damaged) before += "\r\n" + entry;
  const auto parsed = Parse_Library(Decode_From_Disk(before));
  ASSERT_EQ(parsed.size(), std::size(damaged));
  for (const RoofLoadScheme& s : parsed) EXPECT_FALSE(s.complete) << s.name;

  kv_test::TempDir dir;
  const auto file = Library_File(dir.path);
  kv_test::Write_Bytes(file, before);
  std::vector<RoofLoadScheme> now;
  ASSERT_TRUE(Library_Save(file, Scheme("neu", 0.2), now, nullptr));
  const std::string after = kv_test::Read_Bytes(file);
  EXPECT_EQ(after.substr(0, before.size()), before);
  EXPECT_EQ(after.substr(before.size(), 16), "\r\n#ENTRY\r\n \xAE" "neu\xAF") << "the new scheme follows";
  ASSERT_TRUE(Library_Delete(file, "neu", now, nullptr));
  EXPECT_EQ(kv_test::Read_Bytes(file), before);
}

// A complete entry reads as complete, also when written by hand with other
// number forms; its lines stay as they were when another scheme is saved.
TEST(RoofLoadLibrary, ACompleteEntryWrittenByHandIsLoadableAndKeptAsWritten) {
  const std::string hand = "\r\n#ENTRY\r\n \xAE" "Hand\xAF  \r\n 1 \xAE" "Ziegel\xAF" "0.5\r\n 1 \xAE" "Latten\xAF"
                           ".125\r\n 0 \xAE\xAF" "0\r\n 0 \xAE\xAF" "0\r\n 0.625\r\n";
  const auto parsed = Parse_Library(Decode_From_Disk(hand));
  ASSERT_EQ(parsed.size(), 1u);
  EXPECT_TRUE(parsed[0].complete);
  EXPECT_DOUBLE_EQ(parsed[0].layers[1].value, 0.125);
  EXPECT_DOUBLE_EQ(parsed[0].load_sum, 0.625);
  kv_test::TempDir dir;
  const auto file = Library_File(dir.path);
  kv_test::Write_Bytes(file, hand);
  std::vector<RoofLoadScheme> now;
  ASSERT_TRUE(Library_Save(file, Scheme("neu", 0.2), now, nullptr));
  EXPECT_EQ(kv_test::Read_Bytes(file).substr(0, hand.size()), hand);
  ASSERT_TRUE(Library_Save(file, Scheme("Hand", 0.3), now, nullptr));
  ASSERT_EQ(now.size(), 2u);
  EXPECT_TRUE(now[0].complete);
  EXPECT_DOUBLE_EQ(now[0].load_sum, 0.3) << "the scheme saved under its name replaces it";
}

TEST(RoofLoadLibrary, SaveSameNameInPlaceDeleteAndDeleteTheLast) {
  kv_test::TempDir dir;
  const auto file = Library_File(dir.path);
  std::vector<RoofLoadScheme> now;
  ASSERT_TRUE(Library_Save(file, Scheme("eins", 0.1), now, nullptr));
  ASSERT_TRUE(Library_Save(file, Scheme("zwei", 0.2), now, nullptr));
  // The name decides whether a save replaces or appends: the second "eins" takes the place of the
  // first, so two schemes remain and the load sum at index 0 goes from 0.1 to 0.3.
  ASSERT_TRUE(Library_Save(file, Scheme("eins", 0.3), now, nullptr));
  ASSERT_EQ(now.size(), 2u);
  EXPECT_EQ(now[0].name, "eins") << "overwritten at its old position";
  EXPECT_DOUBLE_EQ(now[0].load_sum, 0.3);
  ASSERT_TRUE(Library_Delete(file, "zwei", now, nullptr));
  ASSERT_TRUE(Library_Delete(file, "zwei", now, nullptr)) << "already gone is no failure";
  ASSERT_EQ(now.size(), 1u);
  ASSERT_TRUE(Library_Delete(file, "eins", now, nullptr));
  EXPECT_TRUE(now.empty());
  EXPECT_EQ(kv_test::Read_Bytes(file), "") << "deleting the last scheme writes an empty file";
  LayerGroup g;
  // Applying a scheme works on the layer group alone and needs no library file.
  Library_Apply(Scheme("x", 0.4), g);
  EXPECT_EQ(g.layers[0].text, "Biberschwanz");
  EXPECT_DOUBLE_EQ(g.load_sum, 0.4);
}

TEST(RoofLoadLibrary, ASchemeSavedElsewhereIsKeptWhenThisProgramSaves) {
  // The lost update the lock prevents: program 1 read the list earlier,
  // program 2 saved since; program 1's save must not drop program 2's scheme.
  kv_test::TempDir dir;
  const auto file = Library_File(dir.path);
  std::vector<RoofLoadScheme> first_view, second_view;
  // The file does not exist yet, and loading it still succeeds with an empty list. That makes
  // first_view out of date as soon as the next save is done.
  ASSERT_TRUE(Library_Load_File(file, first_view, nullptr));
  ASSERT_TRUE(Library_Save(file, Scheme("von B", 0.2), second_view, nullptr));
  // The save has to start from what is on disk, not from the empty first_view passed in. It then
  // hands the merged list back through that argument, with the new scheme after the one already
  // stored.
  ASSERT_TRUE(Library_Save(file, Scheme("von A", 0.1), first_view, nullptr));
  ASSERT_EQ(first_view.size(), 2u);
  EXPECT_EQ(first_view[0].name, "von B");
  EXPECT_EQ(first_view[1].name, "von A");
}

TEST(RoofLoadLibrary, TwoProcessesSavingAtOnceKeepEveryScheme) {
  kv_test::TempDir dir;
  const auto file = Library_File(dir.path);
  constexpr int kEach = 25;
  // Both processes continue from here with the same path and run the same loop, so their saves
  // compete for one file.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // Different prefixes keep the names apart. With equal names one process would overwrite the
  // other's schemes, and the count of 50 could not show a lost save.
  const std::string who = child == 0 ? "Kind " : "Eltern ";
  bool ok = true;
  for (int i = 0; i < kEach; ++i) {
    std::vector<RoofLoadScheme> now;
    // The call stands before "&& ok" so that it runs in every round; the other way round, one
    // failure would skip all later saves.
    ok = Library_Save(file, Scheme(who + std::to_string(i), 0.01 * i), now, nullptr) && ok;
  }
  // _exit leaves without running destructors, so the child does not destroy its copy of the
  // TempDir while the parent may still be saving. It also keeps the child from going on to further
  // tests. The exit status is its only report.
  if (child == 0) ::_exit(ok ? 0 : 1);
  int status = 0;
  // Waiting comes before loading, so the list is read only once both processes have finished.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(ok);
  std::vector<RoofLoadScheme> all;
  ASSERT_TRUE(Library_Load_File(file, all, nullptr));
  EXPECT_EQ(all.size(), 2u * kEach);
  for (int i = 0; i < kEach; ++i) {
    EXPECT_NE(Find_Scheme(all, "Kind " + std::to_string(i)), nullptr) << i;
    EXPECT_NE(Find_Scheme(all, "Eltern " + std::to_string(i)), nullptr) << i;
  }
}

TEST(RoofLoadLibrary, ALibraryThatCannotBeReadOrWrittenIsReportedAndLeftAlone) {
  kv_test::TempDir dir;
  // The list starts with an entry that is in no file, so any change a failed save makes to it
  // would show.
  std::vector<RoofLoadScheme> now = {Scheme("im Dialog", 0.1)};
  std::string error;
  // No directory at all: the lock cannot be taken, nothing is created.
  EXPECT_FALSE(Library_Save(dir.path / "fehlt" / "KV-TOLP.DAT", Scheme("x", 1), now, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(std::filesystem::exists(dir.path / "fehlt"));
  // A library that is no file (here a directory) is not read and not replaced.
  const auto file = Library_File(dir.path);
  std::filesystem::create_directory(file);
  // Cleared so that the message of the first failure cannot satisfy the check after the second.
  error.clear();
  EXPECT_FALSE(Library_Save(file, Scheme("x", 1), now, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(std::filesystem::is_directory(file));
  ASSERT_EQ(now.size(), 1u) << "the list stays as it was";
  EXPECT_EQ(now[0].name, "im Dialog");
}

// A save that fails while writing (here: past a file-size limit, which
// holds for root too) is reported; the file keeps its bytes and the list
// stays as it was.
TEST(RoofLoadLibrary, AFailedWriteIsReportedAndLeavesFileAndList) {
  kv_test::TempDir dir;
  const auto file = Library_File(dir.path);
  std::vector<RoofLoadScheme> now;
  ASSERT_TRUE(Library_Save(file, Scheme("alt", 0.1), now, nullptr));
  const std::string before = kv_test::Read_Bytes(file);
  std::string error;
  {
    const kv_test::FileSizeLimit limit(16);
    ASSERT_TRUE(limit.set);
    EXPECT_FALSE(Library_Save(file, Scheme("neu", 0.2), now, &error));
  }
  EXPECT_FALSE(error.empty());
  ASSERT_EQ(now.size(), 1u) << "the list stays as it was";
  EXPECT_EQ(now[0].name, "alt");
  EXPECT_EQ(kv_test::Read_Bytes(file), before);
}

}  // namespace
}  // namespace kv
