// The page that hands the browser front end's address to the desktop's
// browser: private to the user, forwarding to the address, removed again.
#include "host/opener_page.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "../test_support.h"

namespace kv {
namespace {

// Yields the permission bits alone: the mask drops the file type, so a regular file's 0100600
// becomes 0600. A failed stat gives 0, which matches neither mode expected below.
mode_t Mode_Of(const std::filesystem::path& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

TEST(OpenerPage, IsPrivateForwardsToTheAddressAndKeepsItOutOfItsPath) {
  kv_test::TempDir base;
  const std::string secret = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";
  const std::string address = "http://127.0.0.1:4711/?token=" + secret;
  const auto page = Write_Opener_Page(base.path, address);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->string().find(secret), std::string::npos) << "the path is what other users may see";
  EXPECT_EQ(Mode_Of(*page), 0600u);
  EXPECT_EQ(Mode_Of(page->parent_path()), 0700u);
  // The page sits in a directory of its own directly under the base, so the 0700 checked above
  // covers just that directory.
  EXPECT_EQ(page->parent_path().parent_path(), base.path);
  const std::string html = kv_test::Read_Bytes(*page);
  // This address holds no character that HTML escapes, so it must appear verbatim; the 0 makes the
  // browser forward without delay.
  EXPECT_NE(html.find("<meta http-equiv=\"refresh\" content=\"0;url=" + address + "\">"), std::string::npos)
      << html;
  Remove_Opener_Page(*page);
  // Removal is given the page's path but must take its directory too.
  EXPECT_FALSE(std::filesystem::exists(page->parent_path()));
}

TEST(OpenerPage, AnAddressCannotBreakOutOfTheAttributeAndAMissingBaseFails) {
  kv_test::TempDir base;
  // Unescaped, the quote would end the content attribute and the rest would become markup.
  const auto page = Write_Opener_Page(base.path, "http://x/\"><script>");
  ASSERT_TRUE(page);
  const std::string html = kv_test::Read_Bytes(*page);
  EXPECT_EQ(html.find("<script>"), std::string::npos) << html;
  EXPECT_NE(html.find("&quot;&gt;&lt;script&gt;"), std::string::npos) << html;
  Remove_Opener_Page(*page);
  EXPECT_FALSE(Write_Opener_Page(base.path / "missing", "http://x/"));
}

}  // namespace
}  // namespace kv
