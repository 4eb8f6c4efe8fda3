// The batch summary lines of the collar-beam joints, and the utilisation
// text they and the result panels share.
#include "report/connection_summary.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>

#include "host/out_printf.h"

namespace kv {
namespace {

TEST(UtilisationText, TwoDecimalsAndExponentFormBeyondABillion) {
  struct Case { double u; const char* text; };
  const Case cases[] = {
      {0.534, "0.53"}, {1.0, "1.00"}, {-0.004, "0.00"}, {999999999.994, "999999999.99"},
      {1e9, "1.00e+09"}, {1e308, "1.00e+308"}, {std::numeric_limits<double>::max(), "1.80e+308"},
  };
  for (const Case& c : cases) EXPECT_EQ(Utilisation_Text(c.u), c.text) << c.u;
}

// A connection program may hand back any finite number: the summary line
// holds it whole, not the first 31 of its 309 digits.
TEST(ConnectionSummary, AHugeUtilisationIsPrintedWholeAndNotMet) {
  Calculation calc;
  calc.roof.roof_type = ROOF_COLLAR;
  calc.checks.connection_left = 1;
  calc.checks.connection_right = 1;
  calc.connection_results[0].result_available = true;
  calc.connection_results[0].utilisation = 1e308;
  calc.connection_results[1].result_available = true;
  calc.connection_results[1].utilisation = 0.534;
  std::ostringstream out;
  Write_Connection_Summary(out, calc);
  EXPECT_EQ(out.str(),
            "Ausnutzung Kehlbalkenanschluss links: 1.00e+308 (nicht erf\u00FCllt)\n"
            "Ausnutzung Kehlbalkenanschluss rechts: 0.53\n");
}

}  // namespace
}  // namespace kv
