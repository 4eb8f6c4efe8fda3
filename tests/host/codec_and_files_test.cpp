// CP850 codec and the text-file boundary: byte mapping, CR LF, atomic saves.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <iterator>
#include <random>

#include "host/codec_cp850.h"
#include "host/text_file.h"
#include "../test_support.h"

using namespace kv;

namespace {

// Entries of a directory (files and directories).
int Files_In(const std::filesystem::path& dir) {
  return static_cast<int>(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator{}));
}

}  // namespace

// Checks the conversion between UTF-8 and CP850 and the saving and loading of text files that use
// it. The file tests work in a temporary directory and mostly read the result back as raw bytes,
// so that a fault in the writer cannot be hidden by a matching one in the reader. The tests of
// failed saves first write an old file, then take away space or permission, and expect a return of
// 0 with the old bytes still there.
TEST(Codec, MapsTheReportSymbolsAndUmlautsToTheirCp850Bytes) {
  struct Case { const char* utf8; unsigned char byte; };
  const Case cases[] = {
      {"║", 0xBA}, {"╗", 0xBB}, {"└", 0xC0}, {"©", 0xB8}, {"·", 0xFA}, {"╬", 0xCE},
      {"«", 0xAE}, {"»", 0xAF}, {"ä", 0x84}, {"ö", 0x94}, {"ü", 0x81}, {"Ä", 0x8E},
      {"Ö", 0x99}, {"Ü", 0x9A}, {"ß", 0xE1}, {"°", 0xF8}, {"²", 0xFD}, {"³", 0xFC},
  };
  for (const Case& c : cases) {
    const std::string cp = Utf8_To_Cp850(c.utf8);
    ASSERT_EQ(cp.size(), 1u) << c.utf8;
    // Plain char may be signed: 0xBA would then compare as -70 and not as 186.
    EXPECT_EQ(static_cast<unsigned char>(cp[0]), c.byte) << c.utf8;
    EXPECT_EQ(Cp850_To_Utf8(cp), c.utf8);
  }
}

TEST(Codec, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  // This holds only if the 256 bytes, zero and the control codes included, map to 256 different
  // characters; two bytes sharing one could not both come back.
  EXPECT_EQ(Utf8_To_Cp850(Cp850_To_Utf8(all)), all);
}

// The conversion where the text stands gives what the copying one gives:
// texts of every byte, long ASCII runs (read eight at a time) between the
// upper half characters, at the start, inside and at the end.
TEST(Codec, TheConversionInPlaceGivesTheSameText) {
  std::mt19937 random(850);
  std::uniform_int_distribution<int> byte(0, 255), run(0, 40), upper(0x80, 0xFF);
  for (int k = 0; k < 2000; ++k) {
    std::string text;
    const int pieces = k % 7;
    for (int p = 0; p < pieces; ++p) {
      text.append(static_cast<std::size_t>(run(random)), static_cast<char>('a' + p));
      text += static_cast<char>(k % 2 ? upper(random) : byte(random));
    }
    text.append(static_cast<std::size_t>(k % 3 == 0 ? 0 : run(random)), 'z');
    std::string in_place = text;
    Cp850_To_Utf8_In_Place(in_place);
    ASSERT_EQ(in_place, Cp850_To_Utf8(text));
  }
}

// The disk form converts line by line: the same bytes as the code page of
// the whole text with every LF then made CR LF, for texts of any bytes
// (malformed and cut UTF-8 sequences before line ends included).
TEST(Codec, TheDiskFormIsTheCodePageWithCrLf) {
  std::mt19937 random(1252);
  std::uniform_int_distribution<int> byte(0, 255), run(0, 30);
  const std::string pieces[] = {"\n", "\u00FC", "\u256C", "\u20AC", "\xC3", "\xE2\x95", "\r\n"};
  std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1);
  for (int k = 0; k < 2000; ++k) {
    std::string text;
    for (int p = 0; p < k % 9; ++p) {
      text.append(static_cast<std::size_t>(run(random)), 'x');
      text += k % 2 ? pieces[piece(random)] : std::string(1, static_cast<char>(byte(random)));
    }
    std::string want;
    for (char c : Utf8_To_Cp850(text)) want += c == '\n' ? std::string("\r\n") : std::string(1, c);
    ASSERT_EQ(Encode_For_Disk(text), want);
  }
}

TEST(Codec, CharactersOutsideCp850AndBrokenUtf8BecomeQuestionMarks) {
  EXPECT_EQ(Utf8_To_Cp850("5 €"), "5 ?");
  EXPECT_EQ(Utf8_To_Cp850("a\xC3"), "a?");         // truncated sequence
  // The literal is split because a "b" directly after \xFF would be read as another hex digit.
  EXPECT_EQ(Utf8_To_Cp850("\xFF" "b"), "?b");       // invalid lead byte
  // Decoded without a check, these two bytes would give 0x0A and put a line end into the text.
  // Each of them becomes a question mark of its own.
  EXPECT_EQ(Utf8_To_Cp850("\xC0\x8A"), "??");        // overlong line feed
  // The ß takes two bytes, so nine characters stand in ten bytes; the prefix of three characters
  // below is four bytes long.
  EXPECT_EQ(Utf8_Length("Außenhaut"), 9u);
  EXPECT_EQ(Utf8_Prefix("Außenhaut", 3), "Auß");
}

TEST(TextFile, WritesCp850WithCrLfAndReadsBothLineEnds) {
  kv_test::TempDir dir;
  const auto p = dir.path / "A.INP";
  ASSERT_EQ(Write_Text_File(p, "#SYSTEM\n Außen\n"), 1);
  EXPECT_EQ(kv_test::Read_Bytes(p), "#SYSTEM\r\n Au\xE1" "en\r\n");
  std::string text;
  ASSERT_EQ(Read_Text_File(p, text), FileStatus::Ok);
  EXPECT_EQ(text, "#SYSTEM\n Außen\n");
  kv_test::Write_Bytes(p, "x\ny\r\n");
  ASSERT_EQ(Read_Text_File(p, text), FileStatus::Ok);
  EXPECT_EQ(text, "x\ny\n");
  EXPECT_EQ(Read_Text_File(dir.path / "missing", text), FileStatus::Missing);
  // The directory exists but is no text file, which is told apart from a missing path.
  EXPECT_EQ(Read_Text_File(dir.path, text), FileStatus::Unreadable);
  EXPECT_EQ(text, "x\ny\n");  // unchanged by the failed reads
}

// A full disk (simulated by the file-size limit) must leave the old file as it was.
TEST(TextFile, AFailedWriteLeavesTheOldFileIntact) {
  kv_test::TempDir dir;
  const auto p = dir.path / "A.INP";
  ASSERT_EQ(Write_Text_File(p, "old\n"), 1);
  std::string error;
  int ok = 1;
  {
    const kv_test::FileSizeLimit limit(16);
    ASSERT_TRUE(limit.set);
    ok = Write_Text_File(p, std::string(1000, 'x'), &error);
  }
  EXPECT_EQ(ok, 0);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(kv_test::Read_Bytes(p), "old\r\n");
  EXPECT_EQ(Files_In(dir.path), 1) << "no temporary file is left behind";
}

// A save whose directory is a regular file cannot create its temporary
// file (root cannot either, unlike with a read-only directory): it fails,
// says why, and leaves that file as it was.
TEST(TextFile, SavingBelowARegularFileFailsAndLeavesThatFileAlone) {
  kv_test::TempDir dir;
  const auto plain = dir.path / "file";
  ASSERT_EQ(Write_Text_File(plain, "old\n"), 1);
  std::string error;
  EXPECT_EQ(Write_Text_File(plain / "A.INP", "new\n", &error), 0);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(kv_test::Read_Bytes(plain), "old\r\n");
  EXPECT_EQ(Files_In(dir.path), 1);
}

namespace {

mode_t Mode_Of(const std::filesystem::path& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Sets the umask for the life of the object.
struct Umask {
  mode_t old;
  explicit Umask(mode_t mask) : old(::umask(mask)) {}
  ~Umask() { ::umask(old); }
  Umask(const Umask&) = delete;
  Umask& operator=(const Umask&) = delete;
};

}  // namespace

// A new file gets what the umask leaves of 0666 (as a file the user creates
// otherwise); a replaced file keeps its own mode whatever the umask.
TEST(TextFile, ANewFileTakesTheUmaskAndAReplacedOneKeepsItsMode) {
  kv_test::TempDir dir;
  struct Case { mode_t umask; mode_t expected; };
  for (const Case c : {Case{077, 0600}, Case{022, 0644}, Case{027, 0640}}) {
    const auto p = dir.path / ("N" + std::to_string(c.umask) + ".INP");
    const Umask mask(c.umask);
    ASSERT_EQ(Write_Text_File(p, "new\n"), 1);
    EXPECT_EQ(Mode_Of(p), c.expected) << "umask " << std::oct << c.umask;
  }
  const auto kept = dir.path / "K.INP";
  ASSERT_EQ(Write_Text_File(kept, "old\n"), 1);
  std::filesystem::permissions(kept, static_cast<std::filesystem::perms>(0664));
  const Umask mask(077);
  ASSERT_EQ(Write_Text_File(kept, "new\n"), 1);
  EXPECT_EQ(Mode_Of(kept), 0664u);
}

// A file or directory without any write bit is refused by the program's own
// mode check, so root (whom the kernel lets write) is refused too: the file
// keeps its bytes and no temporary file is left.
TEST(TextFile, AWriteProtectedFileOrDirectoryIsNotWrittenAlsoForRoot) {
  kv_test::TempDir dir;
  const auto file = dir.path / "R.INP";
  ASSERT_EQ(Write_Text_File(file, "old\n"), 1);
  std::filesystem::permissions(file, static_cast<std::filesystem::perms>(0444));
  std::string error;
  EXPECT_EQ(Write_Text_File(file, "new\n", &error), 0);
  EXPECT_NE(error.find("write-protected"), std::string::npos) << error;
  EXPECT_EQ(kv_test::Read_Bytes(file), "old\r\n");
  EXPECT_FALSE(Permits_Writing(file));

  const auto locked = dir.path / "ro";
  std::filesystem::create_directory(locked);
  std::filesystem::permissions(locked, static_cast<std::filesystem::perms>(0555));
  error.clear();
  EXPECT_EQ(Write_Text_File(locked / "A.INP", "new\n", &error), 0);
  EXPECT_NE(error.find("not writable"), std::string::npos) << error;
  EXPECT_EQ(Files_In(locked), 0);
  EXPECT_FALSE(Permits_Writing(locked));
  EXPECT_TRUE(Permits_Writing(dir.path));
  EXPECT_EQ(Files_In(dir.path), 2);
}

TEST(TextFile, ASaveThroughASymbolicLinkKeepsTheLink) {
  kv_test::TempDir dir;
  const auto real = dir.path / "real.INP";
  const auto link = dir.path / "A.INP";
  ASSERT_EQ(Write_Text_File(real, "old\n"), 1);
  std::filesystem::create_symlink(real, link);
  // Renaming a new file onto the link would turn the link into a plain file and leave the old text
  // in real.INP.
  ASSERT_EQ(Write_Text_File(link, "new\n"), 1);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(kv_test::Read_Bytes(real), "new\r\n");
}

// A page derived from a document (written without fsync, by swapping the
// new file with the old) replaces the old file like any save: the new bytes,
// the old file's mode, no temporary file left, through a symbolic link, and
// never a directory in the file's place.
TEST(TextFile, ADerivedFileReplacesTheOldOneLikeASave) {
  kv_test::TempDir dir;
  const auto page = dir.path / "A_DOC.html";
  ASSERT_EQ(Write_Derived_Text_File(page, "old\n"), 1);
  std::filesystem::permissions(page, static_cast<std::filesystem::perms>(0640));
  ASSERT_EQ(Write_Derived_Text_File(page, "new\n"), 1);
  EXPECT_EQ(kv_test::Read_Bytes(page), "new\r\n");
  EXPECT_EQ(Mode_Of(page), 0640u);
  EXPECT_EQ(Files_In(dir.path), 1) << "the old content is not left behind";
  const auto link = dir.path / "L.html";
  std::filesystem::create_symlink(page, link);
  ASSERT_EQ(Write_Derived_Disk_File(link, [n = 0](std::string& part) mutable { if (n++ == 0) part = "third"; }), 1);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(kv_test::Read_Bytes(page), "third");
  const auto folder = dir.path / "B_DOC.html";
  std::filesystem::create_directory(folder);
  kv_test::Write_Bytes(folder / "inside", "x");
  EXPECT_EQ(Write_Derived_Text_File(folder, "new\n"), 0);
  EXPECT_EQ(kv_test::Read_Bytes(folder / "inside"), "x");
  EXPECT_EQ(Files_In(dir.path), 3) << "page, link and folder; no temporary file";
}

// A directory where the file should go is not replaced: the rename over it
// fails for root too, and the temporary file is removed again.
TEST(TextFile, ADirectoryInTheFilesPlaceIsNotReplaced) {
  kv_test::TempDir dir;
  const auto p = dir.path / "A.INP";
  std::filesystem::create_directory(p);
  kv_test::Write_Bytes(p / "inside", "x");
  std::string error;
  EXPECT_EQ(Write_Text_File(p, "new\n", &error), 0);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(kv_test::Read_Bytes(p / "inside"), "x");
  EXPECT_EQ(Files_In(dir.path), 1) << "no temporary file is left behind";
}

// An interrupted save leaves ".NAME.XXXXXX" beside the file: an old one is
// removed, a fresh one (a save in progress) and other files stay.
TEST(TextFile, StaleTemporaryFilesOfAFileAreRemoved) {
  kv_test::TempDir dir;
  const auto target = dir.path / "X.INP";
  const auto stale = dir.path / ".X.INP.a1B2c3";
  const auto fresh = dir.path / ".X.INP.zzzzzz";
  const auto other = dir.path / ".Y.INP.a1B2c3";
  // Seven characters follow the last dot where a temporary name has six, so this is somebody
  // else's file however old it is.
  const auto longer = dir.path / ".X.INP.a1B2c3d";
  for (const auto& p : {stale, fresh, other, longer}) kv_test::Write_Bytes(p, "x");
  const auto old_time = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  // One hour is well past the limit of 60 seconds. The fresh file keeps its time of writing, so
  // its age alone saves it.
  for (const auto& p : {stale, other, longer}) std::filesystem::last_write_time(p, old_time);
  EXPECT_EQ(kv::Remove_Stale_Temporary_Files(target, std::chrono::seconds(60)), 1);
  EXPECT_FALSE(std::filesystem::exists(stale));
  for (const auto& p : {fresh, other, longer}) EXPECT_TRUE(std::filesystem::exists(p)) << p;
}
