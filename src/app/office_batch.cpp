// The office batch (see office_batch.h).
#include "app/office_batch.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "host/headless_host.h"
#include "host/out_printf.h"
#include "host/parallel_for.h"
#include "host/text_file.h"
#include "report/governing_utilisation.h"

namespace kv {
namespace {

// The row of one component from its run.
OfficeBatchRow Run_One(const std::string& id, const std::filesystem::path& dir) {
  OfficeBatchRow row;
  row.id = id;
  // Host, streams and calculation are local to the call, so runs side by side share none of them;
  // what a run says is kept in its row until it can be printed in order.
  HeadlessHost host;
  std::ostringstream summary, messages;
  host.message_out = &messages;
  Calculation calc;
  row.status = Batch_Component(id, dir, host, summary, messages, {}, calc);
  row.messages = messages.str();
  // A run without elements counts as failed even if Batch_Component returned 0. The status is then
  // raised to EXIT_FAILED, while a nonzero one is kept; roof type and standard stay empty and
  // max_util stays 0.
  if (!calc.failure.empty() || calc.results_invalid || calc.work.elements.empty()) {
    row.verdict = "Fehler: " + (calc.failure.empty() ? std::string("keine Ergebnisse") : calc.failure);
    if (row.status == 0) row.status = EXIT_FAILED;
    return row;
  }
  row.roof_type = Roof_Type_Name(calc.roof.roof_type);
  row.standard = calc.roof.design_standard == STANDARD_DIN ? "DIN" : "Eurocode";
  const GoverningUtilisation g = Governing_Utilisation(calc);
  // Kept even when the status is nonzero: a run with 0.80 and status 1 shows 0.80 beside "Fehler:
  // nicht gesichert", because the status is tested before the utilisation.
  row.max_util = g.value;
  row.governing = g.member.empty() ? "" : g.member + ", " + g.check;
  // >: a utilisation of exactly 1.00 is met.
  row.verdict = row.status != 0 ? "Fehler: nicht gesichert" : g.value > 1.0 ? "nicht erfüllt" : "erfüllt";
  return row;
}

// "\r12/40 DACH7, noch etwa 5 s" on a terminal.
void Show_Progress(std::ostream& out, std::size_t done, std::size_t total, const std::string& id,
                   std::chrono::steady_clock::time_point start) {
  const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Mean wall time per finished component times those left: 12 of 40 done after 6 s gives 6 / 12 *
  // 28 = 14 s. The test for 0 avoids a division by zero.
  const double left = done ? elapsed / static_cast<double>(done) * static_cast<double>(total - done) : 0;
  char line[96];
  // snprintf cuts a long id off at the buffer's end; the trailing blanks cover digits left over
  // from a longer previous line.
  std::snprintf(line, sizeof line, "\r%zu/%zu %-6s noch etwa %.0f s   ", done, total, id.c_str(), left);
  out << line << std::flush;
}

// Columns padded by characters: "maßgebend" and check names with umlauts
// stay in line with the rest.
void Write_Table(std::ostream& out, const std::vector<OfficeBatchRow>& rows) {
  std::string text;
  // The widths 7, 26, 9, 7 and 40 must match those of the row format below.
  Out_Printf(text, "%-7s %s %-9s %7s  %s %s\n", "Bauteil", Left_Aligned("Dachform", 26).c_str(), "Norm", "max. U",
             Left_Aligned("maßgebend", 40).c_str(), "Ergebnis");
  for (const OfficeBatchRow& r : rows)
    Out_Printf(text, "%s %s %s %7.2f  %s %s\n", Left_Aligned(r.id, 7).c_str(), Left_Aligned(r.roof_type, 26).c_str(),
               Left_Aligned(r.standard, 9).c_str(), r.max_util, Left_Aligned(r.governing, 40).c_str(), r.verdict.c_str());
  out << text;
}

bool Write_Json(const std::string& file, const std::vector<OfficeBatchRow>& rows, std::ostream& err) {
  // ordered_json keeps the keys in the order written below; plain json would sort them by name.
  nlohmann::ordered_json table = nlohmann::ordered_json::array();
  for (const OfficeBatchRow& r : rows)
    table.push_back({{"component", r.id}, {"roof_type", r.roof_type}, {"standard", r.standard},
                     {"max_utilisation", r.max_util}, {"governing", r.governing}, {"status", r.status},
                     {"verdict", r.verdict}});
  std::string error;
  // ensure_ascii: the code-page conversion at the file boundary leaves the text as it is.
  if (Write_Text_File(file, table.dump(1, ' ', true) + "\n", &error)) return true;
  err << "kv-tolp2: " << file << ": " << error << '\n';
  return false;
}

}  // namespace

std::vector<std::string> Office_Batch_Components(const CommandLine& cmd) {
  if (cmd.all_dir.empty()) return cmd.component_ids;
  std::vector<std::string> ids;
  std::error_code ec;
  // With ec, a directory that cannot be opened gives an end iterator, so the loop is skipped and
  // the list stays empty.
  for (const auto& entry : std::filesystem::directory_iterator(cmd.all_dir, ec)) {
    const std::filesystem::path& p = entry.path();
    if (p.extension() == ".INP" && Is_Valid_Component_Id(p.stem().string())) ids.push_back(p.stem().string());
  }
  // Directory order is unspecified. The sort compares characters, so D10 comes before D2.
  std::sort(ids.begin(), ids.end());
  return ids;
}

int Run_Office_Batch(const CommandLine& cmd, std::ostream& out, std::ostream& err) {
  const std::vector<std::string> ids = Office_Batch_Components(cmd);
  if (ids.empty()) {
    err << "kv-tolp2: keine Bauteile" << (cmd.all_dir.empty() ? "" : " in " + cmd.all_dir) << '\n';
    return EXIT_USAGE;
  }
  const std::filesystem::path dir = cmd.all_dir.empty() ? "." : cmd.all_dir;
  // isatty describes only the process's standard output, so it is asked only when out is std::cout
  // itself.
  const bool terminal = &out == &std::cout && isatty(STDOUT_FILENO);
  // Sized before the threads start: each fills its own slot without a lock, and the table keeps
  // the order of ids whichever run ends first.
  std::vector<OfficeBatchRow> rows(ids.size());
  std::mutex progress;
  std::size_t done = 0;
  const auto start = std::chrono::steady_clock::now();
  // Each component writes only its own files and its own row.
  Parallel_For(ids.size(), std::max(1u, std::thread::hardware_concurrency()), [&](std::size_t k) {
    rows[k] = Run_One(ids[k], dir);
    if (!terminal) return;
    // Taken after Run_One, so the calculations still overlap; it guards both the count and the
    // line written.
    const std::lock_guard<std::mutex> lock(progress);
    Show_Progress(out, ++done, ids.size(), ids[k], start);
  });
  if (terminal) out << '\n';
  for (const OfficeBatchRow& r : rows)
    if (!r.messages.empty()) err << "Bauteil " << r.id << ":\n" << r.messages;
  Write_Table(out, rows);
  // Written even when components failed; without a file name this counts as success.
  const bool json = cmd.json_file.empty() || Write_Json(cmd.json_file, rows, err);
  const bool all_pass = std::all_of(rows.begin(), rows.end(), [](const OfficeBatchRow& r) {
    return r.status == 0 && r.verdict == "erfüllt";
  });
  return all_pass && json ? EXIT_OK : EXIT_FAILED;
}

}  // namespace kv
