// Round trip of a committed edit over the loopback connection: the browser
// posts the event of a check setting, the main menu applies it, recalculates
// the largest roof with every check and every purlin designed, and the
// browser's state request returns the redrawn menu with the utilisation
// strip. Goal: median under 50 ms. Run:
// build/tolp_bench --benchmark_filter=Live --benchmark_repetitions=10
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <future>

#include "app/main_menu.h"
#include "bench_support.h"
#include "host/browser_host.h"
#include "views/check_tab.h"
#include "views/utilisation_strip.h"

namespace {

using namespace kv;
using nlohmann::json;

struct Browser {
  BrowserHost& host;
  httplib::Client client{"127.0.0.1", host.Port()};
  int seq = 0;

  httplib::Headers Headers() const {
    const std::string h = "127.0.0.1:" + std::to_string(host.Port());
    return {{"Host", h}, {"Cookie", "kv_session=" + host.Secret()}, {"Origin", "http://" + h}};
  }
  // Waits for a view newer than the last one; true when it holds the strip.
  bool Next_View() {
    const auto r = client.Get("/api/state?after=" + std::to_string(seq), Headers());
    if (!r || r->status != 200) return false;
    const json v = json::parse(r->body);
    seq = v.value("seq", seq);
    if (v.value("kind", "") != "sheet") return false;
    for (const json& it : v["sheet"]["items"])
      if (it.value("id", 0) == UTILISATION_STRIP) return !it["shapes"].empty();
    return false;
  }
  bool Post(int id, const std::string& value) {
    const json body{{"seq", seq}, {"id", id}, {"edits", json::array({json::array({id, value})})}};
    const auto r = client.Post("/api/event", Headers(), body.dump(), "application/json");
    return r && r->status == 200;
  }
};

void BM_Live_Recalculation_Round_Trip(benchmark::State& bs) {
  ProgramState s;
  kv_bench::Use_Installed_Data(s);
  kv_bench::Largest_Roof(s, STANDARD_EUROCODE);
  s.checks.special_check = 1;
  s.checks.fire_check = 1;
  s.checks.sls_check_3 = 1;
  for (Purlin& p : s.roof.purlins.purlin) {
    p.action_mode = PURLIN_DESIGNED;
    p.field_count_index = N_PURLIN_SPANS - 1;
  }
  s.current_tab = 3;
  s.check_sheet = CHECK_MAIN;
  s.screen_width = 1366;
  BrowserHostOptions options;
  options.web_dir = kv_bench::Exec_Dir() / "KV-TOLP2" / "DATA" / "web";
  BrowserHost host(options);
  if (!host.Start()) {
    bs.SkipWithError("no port");
    return;
  }
  auto menu = std::async(std::launch::async, [&] { return Run_Main_Menu(s, host); });
  Browser browser{host};
  if (!browser.Next_View()) bs.SkipWithError("no strip in the first view");
  const int net_section = CHECK_TAB_FIRST + CHECK_MAIN * 1000 + 6;  // "Nettoquerschnitt ..." check box
  bool on = s.checks.use_net_section;
  for (auto _ : bs) {
    on = !on;
    if (!browser.Post(net_section, on ? "1" : "0") || !browser.Next_View()) {
      bs.SkipWithError("round trip failed");
      break;
    }
  }
  host.Stop();
  static_cast<void>(menu.get());
  bs.counters["purlins"] = static_cast<double>(s.calc.purlins.purlins.size());
  bs.counters["valid"] = s.calc.results_invalid ? 0 : 1;
}
BENCHMARK(BM_Live_Recalculation_Round_Trip)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
