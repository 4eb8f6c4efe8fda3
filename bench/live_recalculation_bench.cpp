// Round trip of a committed edit over the loopback connection: the browser
// posts the event of a check setting, the main menu applies it, recalculates
// the largest roof with every check and every purlin designed, and the
// browser's state request returns the redrawn menu with the utilisation
// strip. Two clients: one that opens a connection per request, and one that
// does what the page does (keep-alive connections, the state request
// already waiting while the edit is posted; timed until the redrawn view
// has arrived). Goal: median under 30 ms. Run:
// build/tolp_bench --benchmark_filter=Live --benchmark_repetitions=10
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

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
  httplib::Client client{"127.0.0.1", host.Port()};  // posts the events
  httplib::Client poller{"127.0.0.1", host.Port()};  // asks for the state, as the page's long poll
  std::atomic<int> seq{0};

  httplib::Headers Headers() const {
    const std::string h = "127.0.0.1:" + std::to_string(host.Port());
    return {{"Host", h}, {"Cookie", "kv_session=" + host.Secret()}, {"Origin", "http://" + h}};
  }
  // Waits for a view newer than the last one; true when it holds the strip.
  bool Next_View() { return Next_View(&client); }
  bool Next_View(httplib::Client* via) {
    const auto r = via->Get("/api/state?after=" + std::to_string(seq), Headers());
    if (!r || r->status != 200) return false;
    const json v = json::parse(r->body);
    seq = v.value("seq", seq.load());
    if (v.value("kind", "") != "sheet") return false;
    for (const json& it : v["sheet"]["items"])
      if (it.value("id", 0) == UTILISATION_STRIP) return !it["shapes"].empty();
    return false;
  }
  bool Post(int id, const std::string& value) {
    const json body{{"seq", seq.load()}, {"id", id}, {"edits", json::array({json::array({id, value})})}};
    const auto r = client.Post("/api/event", Headers(), body.dump(), "application/json");
    return r && r->status == 200;
  }
};

// The largest roof on the check tab, every check on and every purlin designed.
void Largest_Roof_On_The_Check_Tab(ProgramState& s) {
  kv_bench::Largest_Roof_All_Checks(s);
  for (Purlin& p : s.roof.purlins.purlin) {
    p.action_mode = PURLIN_DESIGNED;
    p.field_count_index = N_PURLIN_SPANS - 1;
  }
  s.current_tab = 3;
  s.check_sheet = CHECK_MAIN;
  s.screen_width = 1366;
}

constexpr int kNetSection = CHECK_TAB_FIRST + CHECK_MAIN * 1000 + 6;  // "Nettoquerschnitt ..." check box

// Runs the main menu on the largest roof behind a browser host and times
// `round_trip(browser, on)` per iteration.
template <class RoundTrip>
void Run_Round_Trips(benchmark::State& bs, bool keep_alive, RoundTrip round_trip) {
  ProgramState s;
  Largest_Roof_On_The_Check_Tab(s);
  BrowserHostOptions options;
  options.web_dir = kv_bench::Exec_Dir() / "KV-TOLP2" / "DATA" / "web";
  BrowserHost host(options);
  if (!host.Start()) {
    bs.SkipWithError("no port");
    return;
  }
  auto menu = std::async(std::launch::async, [&] { return Run_Main_Menu(s, host); });
  Browser browser{host};
  for (httplib::Client* c : {&browser.client, &browser.poller}) {
    c->set_keep_alive(keep_alive);
    c->set_tcp_nodelay(true);  // as a browser's sockets: a request's header and body leave at once
  }
  if (!browser.Next_View()) bs.SkipWithError("no strip in the first view");
  bool on = s.checks.use_net_section;
  for (auto _ : bs) {
    on = !on;
    if (!round_trip(browser, on)) {
      bs.SkipWithError("round trip failed");
      break;
    }
  }
  host.Stop();
  static_cast<void>(menu.get());
  bs.counters["purlins"] = static_cast<double>(s.calc.purlins.purlins.size());
  bs.counters["valid"] = s.calc.results_invalid ? 0 : 1;
}

// A connection per request, the state asked for after the post was answered.
void BM_Live_Recalculation_Round_Trip(benchmark::State& bs) {
  Run_Round_Trips(bs, false, [](Browser& b, bool on) { return b.Post(kNetSection, on ? "1" : "0") && b.Next_View(); });
}
BENCHMARK(BM_Live_Recalculation_Round_Trip)->Unit(benchmark::kMillisecond)->UseRealTime();

// As the page: keep-alive connections, the state request waiting on its own
// connection while the edit is posted on another.
void BM_Live_Recalculation_Keep_Alive(benchmark::State& bs) {
  Run_Round_Trips(bs, true, [](Browser& b, bool on) {
    auto view = std::async(std::launch::async, [&b] { return b.Next_View(&b.poller); });
    std::this_thread::sleep_for(std::chrono::microseconds(200));  // the state request is waiting first
    const bool posted = b.Post(kNetSection, on ? "1" : "0");
    return view.get() && posted;
  });
}
BENCHMARK(BM_Live_Recalculation_Keep_Alive)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
