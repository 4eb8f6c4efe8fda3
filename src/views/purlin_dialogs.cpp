// The dialogs "Einzellängen" and "effektive Lagerflächen" of the purlin page
// (see purlin_pages.h): a working copy of the values is edited and copied
// back only on "bestätigen".
#include <algorithm>
#include <string>

#include "views/purlin_pages.h"
#include "views/sheet_items.h"

namespace kv {
namespace {

enum DialogId { DLG_CANCEL = 1, DLG_OK = 2, DLG_VALUE = 10 };
constexpr double DEFAULT_SPAN = 1.6;  // [m] shown for a span length that is not positive

Sheet Value_Dialog(const std::string& title, const char* help, int width, const std::vector<std::string>& head,
                   const std::vector<std::string>& labels, const double* values, const char* format, const char* unit,
                   const ValueRange& range) {
  Sheet s;
  s.title = title;
  s.help = help;
  s.w = width;
  s.h = static_cast<int>(labels.size()) * 23 + 100;
  s.ok_id = DLG_OK;
  s.cancel_id = DLG_CANCEL;
  s.unattended_id = DLG_CANCEL;
  const std::pair<int, const char*> buttons[] = {{DLG_CANCEL, "abbrechen"}, {DLG_OK, "bestätigen"}};
  int x = std::max(0, width - 2 * 108);
  for (const auto& [id, tip] : buttons) {
    SheetItem b;
    b.id = id;
    b.kind = ItemKind::Button;
    b.text = tip;
    b.tooltip = tip;
    b.x = x; b.y = 0; b.w = 100; b.h = 29;
    x += 108;
    s.items.push_back(b);
  }
  int y = 36;
  for (const std::string& line : head) {
    SheetItem t = Page_Text(line, 0, y, width);
    t.area = 0;
    s.items.push_back(t);
    y += 20;
  }
  for (std::size_t i = 0; i < labels.size(); ++i) {
    SheetItem n = Within(Page_Number(DLG_VALUE + static_cast<int>(i), labels[i], values[i], format, unit, 0, y + 8),
                         range);
    n.area = 0;
    s.items.push_back(n);
    y += 30;
  }
  return s;
}

// A span length typed as zero or less is shown and kept as the default span.
double Span_As_Kept(double typed) { return typed > 0 ? typed : DEFAULT_SPAN; }

// A bearing area is never negative.
double Area_As_Kept(double typed) { return std::max(0.0, typed); }

// Runs the dialog until confirmed (true) or cancelled (false); a committed
// field redraws it with the working values, each as `kept` keeps it.
template <std::size_t N>
bool Run_Value_Dialog(const std::string& title, const char* help, int width, const std::vector<std::string>& head,
                      const std::vector<std::string>& labels, std::array<double, N>& work, const char* format,
                      const char* unit, const ValueRange& range, double (*kept)(double), Host& host) {
  for (;;) {
    Sheet s = Value_Dialog(title, help, width, head, labels, work.data(), format, unit, range);
    const int event = host.Run_Sheet(s);
    for (std::size_t i = 0; i < labels.size() && i < N; ++i)
      work[i] = kept(Item_Number_Within(s, DLG_VALUE + static_cast<int>(i), work[i], range));
    if (event == DLG_OK) return true;
    if (event < DLG_VALUE) return false;  // "abbrechen", the close button or nobody to answer
  }
}

}  // namespace

bool Edit_Span_Lengths(int count, std::array<double, N_PURLIN_SPANS>& lengths, Host& host) {
  std::array<double, N_PURLIN_SPANS> work = lengths;
  for (double& v : work) v = Span_As_Kept(v);
  count = std::clamp(count, 1, N_PURLIN_SPANS);
  std::vector<std::string> labels;
  for (int k = 1; k <= count; ++k) labels.push_back("Feld " + std::to_string(k));
  if (!Run_Value_Dialog("Einzellängen", "pfetten#einzellaengen", 200,
                        {"Felder werden von", "links nach rechts", "durchnummeriert."}, labels,
                        work, "%6.2f", "m", kRangePurlinSpan, Span_As_Kept, host))
    return false;
  lengths = work;
  return true;
}

bool Edit_Bearing_Areas(int count, std::array<double, N_PURLIN_SUPPORTS>& areas, int index, Host& host) {
  std::array<double, N_PURLIN_SUPPORTS> work = areas;
  count = std::clamp(count, 0, N_PURLIN_SUPPORTS);
  std::vector<std::string> labels;
  for (int k = 1; k <= count; ++k) labels.push_back(std::string("Lager ") + Purlin_Letter(index) + std::to_string(k));
  if (!Run_Value_Dialog("effektive Lagerflächen", "pfetten#auflagerflaechen", 210,
                        {"effektive Lagerflächen", "Aef gemäß EC5 - 6.1.5"}, labels,
                        work, "%6.0f", "cm²", kRangeBearingArea, Area_As_Kept, host))
    return false;
  areas = work;
  return true;
}

}  // namespace kv
