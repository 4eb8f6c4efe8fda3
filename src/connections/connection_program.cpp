// Hand-off to the timber connection program (see connection_program.h).
#include "connections/connection_program.h"

#include <cmath>
#include <optional>
#include <system_error>

#include "host/out_printf.h"
#include "model/carried_sections.h"
#include "host/program_version.h"
#include "host/text_file.h"
#include "host/text_scan.h"

namespace kv {
namespace {

// Hands one collar-beam joint at a time to an external program through a text file and reads the
// utilisation back from that same file. Run_Connection_Program checks the installation and the
// job, removes the joint's old files, writes new ones, starts the process and lets Read_Back fill
// the joint's result. Check_Utilisation_of_KBAns does this for the joints switched on, and
// Get_Connection_Utilisation gives out a value only where one was read. Joints are numbered 1 left
// and 2 right, and arrays are indexed by joint - 1. Flags in ctx.session keep the installation
// message and the version check from repeating.
bool Significant(double a, double b) { return std::fabs(a) > 0.01 || std::fabs(b) > 0.01; }

// Writes one line per force pair: load-duration group, situation, N, V. The joint must be 1 or 2,
// as it is used as an index unchecked.
void Write_Loads_Block(std::string& out, const ConnectionForceTable& table, int joint) {
  Out_Text(out, "#LOADS\n");
  const auto& end = table[static_cast<std::size_t>(joint - 1)];
  static constexpr int kOrder[4] = {CF_MAX_N, CF_MIN_N, CF_MAX_V, CF_MIN_V};
  for (int s = 0; s < 2; ++s)
    for (int g = 0; g < N_KLED; ++g) {
      const auto& f = end[static_cast<std::size_t>(s)][static_cast<std::size_t>(g)];
      for (int e : kOrder) {
        // The leading value sits at e and its companion at e + 1, but the file always has N before
        // V. For CF_MAX_V (4), V is f[4] and N is f[5], so the two are swapped here.
        const bool n_first = e == CF_MAX_N || e == CF_MIN_N;
        const double n = n_first ? f[static_cast<std::size_t>(e)] : f[static_cast<std::size_t>(e + 1)];
        const double v = n_first ? f[static_cast<std::size_t>(e + 1)] : f[static_cast<std::size_t>(e)];
        // Also drops the entries that Combine_Connection_Forces zeroed as repeats.
        if (Significant(n, v)) Out_Printf(out, " %d %d %8.2f %8.2f\n", g, s, n, v);
      }
    }
  // Ends the list with -1 where a group number would stand; groups start at 0, so it cannot be
  // mistaken for one. It is written even when the list is empty.
  Out_Text(out, " -1\n\n");
}

// Skips triples with no component above 0.01, which leaves out both unfilled rows and those zeroed
// as duplicates.
void Write_Triple(std::string& out, int g, int m, const ForceTriple& t) {
  if (std::fabs(t[0]) > 0.01 || std::fabs(t[1]) > 0.01 || std::fabs(t[2]) > 0.01)
    Out_Printf(out, " %d %d %8.3f %8.3f %8.3f\n", g, m, t[0], t[1], t[2]);
}

double Element_Kc(const WorkingData& work, int element) {
  if (element < 0 || element >= static_cast<int>(work.elements.size())) return 1.0;
  const double kc = work.elements[static_cast<std::size_t>(element)].kc;
  // A stored 0 is written as 1.0, a factor that reduces nothing; an element index out of range,
  // such as the -1 of an end that does not exist, gives the same.
  return kc == 0 ? 1.0 : kc;
}

// Notch depth at the joint: the start node of the element above it.
double Joint_Notch(const WorkingData& work, const ConnectionEnd& above) {
  // An end that does not exist has element -1 and yields no notch.
  if (above.element < 0 || above.element >= static_cast<int>(work.elements.size())) return 0;
  const int node = work.elements[static_cast<std::size_t>(above.element)].node_start;
  if (node < 0 || node >= static_cast<int>(work.nodes.size())) return 0;
  return work.nodes[static_cast<std::size_t>(node)].notch_depth;
}

void Write_Rafter_Block(std::string& out, const ConnectionJob& job, int joint) {
  Out_Text(out, "#SPARREN\n");
  const std::size_t side = static_cast<std::size_t>(joint - 1);
  const auto& ends = job.rafter_forces.ends[side];
  // Taken once from the start of segment 1 and written for both positions, so the two lists of a
  // joint carry the same depth.
  const double notch = Joint_Notch(job.work, ends[1]);
  for (std::size_t k = 0; k < 2; ++k) {
    Out_Printf(out, " %f %.3f\n", Element_Kc(job.work, ends[k].element), notch);
    // The mode is the outer loop although the group is the first column, so the lines run through
    // all groups of mode 0 before mode 1.
    for (int m = 0; m < N_CONNECTION_MODES; ++m)
      for (int g = 0; g < N_KMOD_GROUPS; ++g) {
        const ConnectionGroup& cg =
            job.rafter_forces.groups[side][k][static_cast<std::size_t>(m)][static_cast<std::size_t>(g)];
        // Order per group is R+0, R-0, R+1, R-1, R+2, R-2, governing, which differs from the order
        // of Connection_Triple.
        for (std::size_t i = 0; i < 3; ++i) {
          Write_Triple(out, g, m, cg.max_rows[i]);
          Write_Triple(out, g, m, cg.min_rows[i]);
        }
        Write_Triple(out, g, m, cg.governing);
      }
    // Each of the two positions has its own terminator.
    Out_Text(out, " -1\n");
  }
}

// Keeps printable characters only, at most CONNECTION_MESSAGE_MAX of them
// (UTF-8 sequences count as one).
std::string Clean_Message(const std::string& line) {
  std::string out;
  int count = 0;
  for (std::size_t i = 0; i < line.size() && count < CONNECTION_MESSAGE_MAX;) {
    const unsigned char c = static_cast<unsigned char>(line[i]);
    // Sequence length from the lead byte: 0xC3 gives 2, 0xE2 gives 3. A stray continuation byte
    // gets length 1 and is dropped below.
    std::size_t len = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    // A sequence cut off by the end of the line ends the message, so no partial character is
    // copied.
    if (i + len > line.size()) break;
    // Control characters, including the CR of a CRLF line, are dropped without counting towards
    // the limit.
    if (c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xC0)) {
      out.append(line, i, len);
      ++count;
    }
    i += len;
  }
  return out;
}

// The line of `text` starting at `pos` (without its LF) and the position
// after it.
std::string Line_At(const std::string& text, std::size_t& pos) {
  const std::size_t end = text.find('\n', pos);
  std::string line = text.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
  // Without a final LF the position becomes text.size(), which ends the caller's loop; a further
  // call at that position returns an empty line.
  pos = end == std::string::npos ? text.size() : end + 1;
  return line;
}

void Remove_Quietly(const std::filesystem::path& p) {
  // The error_code overload keeps a missing or locked file from throwing.
  std::error_code ec;
  std::filesystem::remove(p, ec);
}

void Check_Version_Once(const ConnectionJob& job, const ConnectionContext& ctx) {
  if (ctx.session.version_checked) return;
  // Set before the version is read, so an unreadable version is not tried again in this session.
  ctx.session.version_checked = true;
  const std::optional<ProgramVersion> version = Read_Program_Version(ctx.exec_dir, "KV-QRM74");
  if (!version) return;
  // From 8/2012 on the connection program designs the joint to the Eurocode.
  if (!Is_Version_At_Least(*version, 8, 2012) && job.roof.design_standard == STANDARD_EUROCODE)
    ctx.host.Show_Message({"Warnung",
                           {"Die aktuell installierte Version von KV-JOVA ist",
                            "nicht in der Lage, den Kehlbalkenanschluss nach",
                            "Eurocode nachzuweisen! Der Nachweis wird nach", "DIN 1052 geführt!"}});
}

// Joins id, joint suffix and extension: id "A", joint 2 and ".X" give "A_02.X".
std::filesystem::path Joint_File(const ConnectionContext& ctx, int joint, const char* ext) {
  return ctx.component_dir / (ctx.component_id + Joint_Suffix(joint) + ext);
}

// Writes the ".TXT" note (best effort) and the exchange file (checked).
bool Write_Joint_Files(const ConnectionJob& job, const ConnectionContext& ctx, int joint,
                       int interactive) {
  std::string note;
  Out_Printf(note, joint == 1 ? "1: linker Anschluss (%s)\n" : "2: rechter Anschluss (%s)\n",
             ctx.component_id.c_str());
  static_cast<void>(Write_Text_File(Joint_File(ctx, joint, ".TXT"), note));  // a note only
  std::string error;
  if (Write_Text_File(Joint_File(ctx, joint, ".X"), Connection_Exchange_Text(job, joint, interactive),
                      &error))
    return true;
  ctx.host.Show_Message({"Kehlbalkenanschluss",
                         {"Die Austauschdatei für das Anschlussprogramm kann nicht geschrieben werden:",
                          Joint_File(ctx, joint, ".X").string(), error,
                          "Der Anschluss wird nicht nachgewiesen."}});
  return false;
}

// Why the read-back of a joint gives no valid utilisation; empty when it
// gives one (then `r` holds it and the reported design values).
std::string Read_Back_Failure(const std::filesystem::path& file, bool ended_well, ConnectionResult& r) {
  // The exit state is tested first, so a file left by a failed run is not even opened.
  if (!ended_well) return "das Anschlussprogramm endete mit einem Fehler";
  std::string text;
  if (Read_Text_File(file, text) != FileStatus::Ok) return "die Austauschdatei fehlt nach dem Lauf";
  if (!Parse_Utilisation(text, r)) return "kein lesbarer Wert nach #AUSNUTZUNG";
  // The figures are optional: if they cannot be read, the utilisation still stands.
  r.has_figures = Read_Joint_Figures(text, r.figures);
  return {};
}

// Takes the program's answer for a joint, or says why there is none.
void Read_Back(const ConnectionContext& ctx, int joint, bool ended_well, ConnectionResult& r) {
  const std::filesystem::path file = Joint_File(ctx, joint, ".X");
  const std::string failure = Read_Back_Failure(file, ended_well, r);
  if (failure.empty()) return;
  // The reset has to come before the reason is stored, or it would wipe it.
  r = {};
  r.failure = failure;
  ctx.host.Show_Message({"Kehlbalkenanschluss",
                         {std::string(joint == 1 ? "Anschluss links" : "Anschluss rechts") +
                              ": keine gültige Ausnutzung (" + failure + ")",
                          "Datei: " + file.string()}});
}

}  // namespace

std::filesystem::path Connection_Program_Path(const std::filesystem::path& exec_dir) {
  return exec_dir / "KV-QRM74" / "kv-qrm74";
}

std::string Joint_Suffix(int joint) { return joint == 2 ? "_02" : "_01"; }

void Write_Connection_Exchange(std::string& out, const ConnectionJob& job, int joint) {
  Write_Loads_Block(out, job.table, joint);
  Write_Rafter_Block(out, job, joint);
}

std::string Connection_Exchange_Text(const ConnectionJob& job, int joint, int interactive) {
  const RoofSystem& roof = job.roof;
  std::string out;
  Out_Printf(out, "\n#CALL\nKV-TOLP2\n%d\n", interactive);
  if (roof.design_standard == STANDARD_EUROCODE) {
    Out_Text(out, "\n#EUROCODE\n«");
    Out_Text(out, job.nad_name);
    Out_Text(out, "»\n");
  }
  // Members 0 and 1 are the left and right rafter, member 2 the collar beam.
  const Member& rafter = roof.members[joint == 2 ? 1 : 0];
  const Member& collar = roof.members[2];
  Out_Text(out, "\n#SYSTEM\n");
  Out_Printf(out, " %d %d %.1f %.1f\n", Enum_Int(roof.material_family), roof.grade, rafter.h, rafter.b);
  Out_Printf(out, " %d %d %.1f %.1f\n", Enum_Int(roof.material_family), roof.grade, collar.h, collar.b);
  Out_Printf(out, " %d %.2f\n\n", roof.service_class,
             joint == 2 ? roof.pitch_right : roof.pitch_left);
  Write_Connection_Exchange(out, job, joint);
  // The fastener layouts stored with the component, for the program to
  // design with; a component without one writes nothing more.
  for (const CarriedSection& section : roof.carried_sections)
    if (section.Starts_With("#KBANSCHLUSS")) Write_Carried_Section(out, section);
  return out;
}

bool Parse_Utilisation(const std::string& text, ConnectionResult& r) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::string line = Line_At(text, pos);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Matches only at the start of a line. The keyword is 11 characters long, hence the substr
    // below.
    if (line.rfind("#AUSNUTZUNG", 0) != 0) continue;
    // The number follows on the same line or on the next one.
    std::string rest = line.substr(11);
    // Accepts "#AUSNUTZUNG 0.85" as well as the keyword alone with 0.85 on the line after it.
    if (Trim(rest).empty()) rest = Line_At(text, pos);
    double value = 0;
    // The first keyword line decides: if its number fails, no later one is tried and r stays as it
    // was.
    if (!Parse_Real(rest, value)) return false;  // no number, or garbage after it
    r.result_available = true;
    r.utilisation = value;
    r.message.clear();
    // Only a negative value is followed by a message, taken from the line after the number.
    if (value < 0 && pos < text.size()) r.message = Clean_Message(Line_At(text, pos));
    return true;
  }
  return false;
}

bool Run_Connection_Program(const ConnectionJob& job, const ConnectionContext& ctx, int joint,
                            int interactive, ConnectionResults& results) {
  const std::filesystem::path program = Connection_Program_Path(ctx.exec_dir);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(program, ec)) {
    // The program is missing for both joints, so both results are replaced, not just that of this
    // joint.
    results = {};
    for (ConnectionResult& r : results) r.program_missing = true;
    if (!ctx.session.missing_reported)
      ctx.host.Show_Message({"Installationsfehler",
                             {"Das Anschlussprogramm KV-QRM74 ist nicht installiert:",
                              program.string(), "Die Kehlbalkenanschlüsse werden nicht geführt."}});
    ctx.session.missing_reported = true;
    return false;
  }
  Check_Version_Once(job, ctx);
  // These conditions concern the whole roof, so both results are cleared here too.
  if (job.results_invalid || !Has_Collar_Beam(job.roof)) {
    results = {};
    return false;
  }
  // Guards the index joint - 1 used below.
  if (joint != 1 && joint != 2) return false;
  // A joint that is switched off counts as success and its entry is left alone;
  // Get_Connection_Utilisation holds back any older value in it.
  if (!(joint == 1 ? job.checks.connection_left : job.checks.connection_right)) return true;
  ConnectionResult& r = results[static_cast<std::size_t>(joint - 1)];
  // Result and files of an earlier run go before anything is written, so a failure from here on
  // cannot show old values as new.
  r = {};
  for (const char* ext : {".X", ".TXT", ".OLI"}) Remove_Quietly(Joint_File(ctx, joint, ext));
  if (!Write_Joint_Files(job, ctx, joint, interactive)) return false;
  const std::string number = std::to_string(joint);
  const bool ended_well = ctx.host.Start_Process(
      program, {program.string(), ctx.component_id, "112", number, number}, true);
  // Must follow the process, which answers in the same ".X" file. A failed read-back still returns
  // true below; the caller finds the reason in r.failure.
  Read_Back(ctx, joint, ended_well, r);
  return true;
}

bool Check_Utilisation_of_KBAns(const ConnectionJob& job, const ConnectionContext& ctx,
                                ConnectionResults& results) {
  // With both joints switched off nothing is run, not even the installation check, and the result
  // is true.
  bool last = true;
  if (job.checks.connection_left) last = Run_Connection_Program(job, ctx, 1, 0, results);
  if (job.checks.connection_right) last = Run_Connection_Program(job, ctx, 2, 0, results);
  return last;
}

bool Get_Connection_Utilisation(const CheckSettings& checks, const ConnectionResults& results,
                                int joint, double& out) {
  if (joint != 1 && joint != 2) return false;
  const bool on = joint == 1 ? checks.connection_left : checks.connection_right;
  const ConnectionResult& r = results[static_cast<std::size_t>(joint - 1)];
  // On false, out keeps the caller's value.
  if (!on || !r.result_available) return false;
  out = r.utilisation;
  return true;
}

}  // namespace kv
