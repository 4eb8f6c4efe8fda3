// Stand-in for the timber connection program, used by the tests only.
// Called as: PROGRAM ID 112 JOINT JOINT, in the component's directory. It
// reads ID_0n.X, appends "#AUSNUTZUNG" and writes a small ID_0n.OLI.
// The utilisation is the largest |N| of the "#LOADS" lines divided by 100,
// so a test can check that the forces arrived. Files in the directory steer
// the failure cases: STANDIN_NEG (a negative value and a message line),
// STANDIN_NAN (a value that is no number), STANDIN_FAIL (exit 1, no
// result), STANDIN_SILENT (exit 0, no result), STANDIN_VALUE_FAIL (a valid
// value, then exit 1), STANDIN_GARBAGE ("0.5abc"), STANDIN_DELETE (the
// exchange file removed, exit 0).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

bool Exists(const char* name) { return std::ifstream(name).good(); }

double Largest_N(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  bool loads = false;
  double largest = 0;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line == "#LOADS") { loads = true; continue; }
    if (!loads) continue;
    int g = 0, s = 0;
    double n = 0, v = 0;
    if (std::sscanf(line.c_str(), "%d %d %lf %lf", &g, &s, &n, &v) != 4) break;
    largest = std::fmax(largest, std::fabs(n));
  }
  return largest;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5 || std::string(argv[2]) != "112" || std::string(argv[3]) != argv[4]) return 2;
  const std::string base = std::string(argv[1]) + (std::string(argv[3]) == "2" ? "_02" : "_01");
  std::ifstream in(base + ".X", std::ios::binary);
  if (!in) return 3;
  std::stringstream ss;
  ss << in.rdbuf();
  in.close();
  if (Exists("STANDIN_FAIL")) return 1;
  if (Exists("STANDIN_SILENT")) return 0;
  if (Exists("STANDIN_DELETE")) return std::remove((base + ".X").c_str()) == 0 ? 0 : 4;
  std::ofstream out(base + ".X", std::ios::binary | std::ios::app);
  if (Exists("STANDIN_NEG")) {
    out << "#AUSNUTZUNG\r\n-1.0\r\nAnschluss\x01 nicht m\x94glich: Kehlbalken zu schmal "
           "fuer die gewaehlte Verbindung, bitte Querschnitt pruefen und neu rechnen lassen!!\r\n";
  } else if (Exists("STANDIN_NAN")) {
    out << "#AUSNUTZUNG\r\nnan\r\n";
  } else if (Exists("STANDIN_GARBAGE")) {
    out << "#AUSNUTZUNG\r\n0.5abc\r\n";
  } else if (Exists("STANDIN_VALUE_FAIL")) {
    out << "#AUSNUTZUNG\r\n0.42\r\n";
    return 1;
  } else {
    char value[64];
    std::snprintf(value, sizeof value, "%.6f", Largest_N(ss.str()) / 100.0);
    out << "#AUSNUTZUNG\r\n" << value << "\r\n";
  }
  std::ofstream doc(base + ".OLI", std::ios::binary);
  doc << "Anschlussnachweis " << argv[3] << "\r\n";
  return 0;
}
