// The worked examples of the help: each ships its component file; a batch
// run of that file (as the page tells the user to do) prints the summary
// the page quotes, and every figure the page quotes from the results
// equals the results export of that run, in the digits the page shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/command_line.h"
#include "host/headless_host.h"
#include "../installed_data.h"
#include "../test_support.h"

namespace kv {
namespace {

const std::filesystem::path kHelpDir = std::filesystem::path(KV_SOURCE_DIR) / "data" / "help";

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string Unescape(std::string s) {
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""},
                                 {"&amp;", "&"}}) {
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
      s.replace(at, from.size(), to);
  }
  return s;
}

// A figure as the page writes it: fixed digits, decimal comma.
std::string German(double v, int digits) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", digits, v);
  std::string s = buf;
  for (char& c : s)
    if (c == '.') c = ',';
  return s;
}

struct BatchRun {
  std::string summary;
  nlohmann::json results;
};

// Copies the shipped component into an empty directory and runs it as the
// page says: kv-tolp2 --batch --json ID.json ID.
BatchRun Batch_Run(const std::string& id) {
  kv_test::TempDir dir;
  const auto old = std::filesystem::current_path();
  std::filesystem::copy_file(kHelpDir / (id + ".INP"), dir.path / (id + ".INP"));
  std::filesystem::current_path(dir.path);
  HeadlessHost host = kv_test::Installed_Host(dir.path);
  std::ostringstream out, err;
  const int status = Kv_Main({"kv-tolp2", "--batch", "--json", id + ".json", id}, host, out, err);
  BatchRun run{out.str(), nlohmann::json::parse(Read(id + ".json"), nullptr, false)};
  std::filesystem::current_path(old);
  EXPECT_EQ(status, 0) << id << ": " << err.str();
  return run;
}

TEST(HelpExamples, EveryQuotedFigureIsWhatTheProgramComputesForTheShippedFile) {
  static const std::regex batch_block(R"re(<pre data-batch="([A-Z0-9_]+)">([^<]*)</pre>)re");
  static const std::regex figure(R"re(<span data-(json|count)="([^"]+)"(?: data-digits="(\d+)")?>([^<]*)</span>)re");
  int pages = 0;
  for (const char* page : {"beispiel_kehlbalken.html", "beispiel_pfetten.html"}) {
    const std::string html = Read(kHelpDir / page);
    std::smatch b;
    ASSERT_TRUE(std::regex_search(html, b, batch_block)) << page << " quotes its batch run";
    const std::string id = b[1].str();
    const BatchRun run = Batch_Run(id);
    ASSERT_FALSE(run.results.is_discarded()) << id;
    EXPECT_EQ(Unescape(b[2].str()) + "\n", run.summary) << page;
    int figures = 0;
    for (std::sregex_iterator i(html.begin(), html.end(), figure), end; i != end; ++i, ++figures) {
      const auto& m = *i;
      const nlohmann::json::json_pointer ptr(m[2].str());
      ASSERT_TRUE(run.results.contains(ptr)) << page << ": " << m[2].str();
      const nlohmann::json& v = run.results.at(ptr);
      const std::string shown = m[4].str();
      if (m[1].str() == "count") EXPECT_EQ(shown, std::to_string(v.size())) << page << ": " << m[2].str();
      else EXPECT_EQ(shown, German(v.get<double>(), std::stoi(m[3].str()))) << page << ": " << m[2].str();
    }
    EXPECT_GE(figures, 20) << page << " quotes its figures";
    ++pages;
  }
  EXPECT_EQ(pages, 2);
}

}  // namespace
}  // namespace kv
