// Program entry and start-up (see command_line.h).
#include "app/command_line.h"

#include "kv_version.h"

#include <iostream>

#include "calculation/calculation.h"
#include "calculation/failure_reason.h"
#include "app/component.h"
#include "app/frame_export_action.h"
#include "app/office_batch.h"
#include "app/main_menu.h"
#include "host/instance_lock.h"
#include "model/standard_editions.h"
#include "app/print_menu.h"
#include "report/utilisation_summary.h"
#include "exchange/results_json.h"
#include "document/oli_html.h"
#include "report/print_list.h"
#include "host/text_file.h"
#include "model/roof_load_library.h"

namespace kv {
namespace {

constexpr const char* kHelpText =
    "KV-TOLP2: Sparren- und Kehlbalkendächer nach DIN und Eurocode\n"
    "\n"
    "  kv-tolp2 [--verbose] ID          Bauteil ID im Browser bearbeiten (Hauptmenü);\n"
    "                                   die Adresse wird ausgegeben und geöffnet\n"
    "  kv-tolp2 --no-browser ID         ebenso, die Adresse nur ausgeben\n"
    "  kv-tolp2 --batch [--verbose] ID  wie \"Ende\" ohne Fenster: Bauteil lesen,\n"
    "                                   berechnen, sichern, Druckliste schreiben,\n"
    "                                   Zusammenfassung ausgeben\n"
    "  kv-tolp2 --batch --json FILE ID  dazu die Ergebnisse (Lastfälle, Auflager-\n"
    "                                   kräfte, Schnittgrößen) als JSON in FILE\n"
    "  kv-tolp2 --batch ID ID ...       mehrere Bauteile nebeneinander berechnen, jedes\n"
    "                                   wie einzeln; am Ende eine Tabelle (mit --json\n"
    "                                   FILE auch als JSON); Exit-Status 1, wenn eines\n"
    "                                   fehlschlägt oder nicht erfüllt ist\n"
    "  kv-tolp2 --batch --all DIR       ebenso für jedes Bauteil (*.INP) in DIR\n"
    "  kv-tolp2 --html ID               Druckliste ID_DOC.OLI als ID_DOC.html\n"
    "                                   (A4-Seiten, im Browser lesen und drucken)\n"
    "  kv-tolp2 --pdf ID                Druckliste ID_DOC.OLI als ID_DOC.pdf (A4)\n"
    "  kv-tolp2 --export rimo|tesk ID   berechnen und ID.GRB für KV-RIMO2\n"
    "                                   (3D-Stabwerk) oder KV-TESK2 (ebener\n"
    "                                   Rahmen) schreiben\n"
    "  kv-tolp2 --design [OPTIONEN] ID  Bemessen: die leichtesten Querschnitte des\n"
    "                                   Katalogs, die alle Nachweise erfüllen (Tabelle);\n"
    "                                   --width B, --height H (cm) fest, --grades C24,C30,\n"
    "                                   --vary-spacing (0.60 bis 1.00 m), --limit U,\n"
    "                                   --rafters-differ, --collar-any-width, --json FILE;\n"
    "                                   --apply übernimmt die beste Zeile ins Bauteil\n"
    "  kv-tolp2 --version               Version, Stand und Ausgaben der Normen\n"
    "  kv-tolp2 --help                  diese Hilfe\n"
    "\n"
    "ID: Bauteilkennung, 1 bis 6 Zeichen (Buchstaben, Ziffern, '_', '-'); die\n"
    "Dateien ID.INP (Bauteildatei) und ID_DOC.OLI (Druckliste) liegen im\n"
    "aktuellen Verzeichnis.\n"
    "--verbose: Protokoll der Berechnungsschritte auf stderr.\n"
    "\n"
    "Umgebung: EXEC (enthält KV-TOLP2/DATA) und DRAM (schreibtischglobale\n"
    "Einstellungen) müssen gesetzt sein; TEMP ist optional.\n"
    "Exit-Status: 0 gültige Ergebnisse und alles gesichert, 1 Berechnung oder\n"
    "Sichern fehlgeschlagen, 2 Aufruffehler, 3 Umgebungsvariable fehlt.\n";

#ifndef KV_COMMIT
#define KV_COMMIT "unbekannt"
#endif

// The editions of the standards it implements, after the program's name,
// version and commit.
void Write_Standards(std::ostream& out) {
  out << "Sparren- und Kehlbalkendächer nach DIN und Eurocode\n"
      << "DIN: " << kDinEditions << "\n"
      << "Eurocode: " << kEurocodeEditions << ",\n"
      << "          jeweils mit nationalem Anhang (Parametersatz)\n";
}

void Print_Usage(std::ostream& os, const std::string& program) {
  os << "usage: " << program << " Bauteilkennung\n";
}


// Start-up: frame title, defaults, options defaults, component.
void Start_Component(ProgramState& state, Host& host) {
  Register_Host_Callbacks(state, host);
  Clear_Edit_History(state.edits);  // another component's edits are not this one's
  host.Set_Frame_Title("Bauteil: " + state.component_id);
  Set_System_Defaults(state.roof);
  // Saves interrupted earlier (a kill, a power cut) left their temporary
  // files: those of the component's own files and of the per-user files.
  for (const char* suffix : {".INP", "_DOC.OLI", "_DOC.html", ".GRB"})
    Remove_Stale_Temporary_Files(Component_Path(state, suffix), std::chrono::seconds(60));
  for (const auto& file : {Options_Defaults_Path(state), Office_Defaults_Path(state), Library_File(state.dirs.dram)})
    Remove_Stale_Temporary_Files(file, std::chrono::seconds(60));
  // Without an options file the built-in print options stay.
  static_cast<void>(Load_Options_Defaults(state));
  static_cast<void>(Load_Office_Defaults(state));  // without the file the office stays empty
  // Without a component file the defaults stay; one that cannot be read has
  // been reported and is marked not to be overwritten. A new component's
  // Aufsteller starts as the office's name.
  if (!Load_Component(state, host) && !state.component_unreadable) state.roof.project.author = state.office.name;
  // The component's national-annex set (fallback "Deutschland" with a warning);
  // in DIN mode the wind tables of "DIN 1055-(4+5)".
  Nad_Configure(state.nad, state.dirs.data, state.dirs.dram, state.dirs.exec, state.log);
  // A set that does not load leaves the built-in values and has said so.
  static_cast<void>(Nad_Set(state.nad, host, state.nad.component_name));
  if (state.roof.design_standard == STANDARD_DIN) static_cast<void>(Nad_Load_Din_Wind_Tables(state.nad));
  else if (!state.nad.set_problem.empty())
    host.Show_Message({"NAD-Parametersatz nicht verwendbar",
                       {state.nad.set_problem, "Mit diesem Satz werden keine g\u00FCltigen Ergebnisse berechnet."}});
}

// The document as HTML beside it (ID_DOC.html), for reading and printing in
// a browser: from `text` when the caller has just written the document and
// holds its text, otherwise from the file. Returns true when written;
// otherwise 0 with one line on `err`.
bool Render_Html(const ProgramState& state, const std::optional<std::string>& exec, std::ostream& err,
                 const std::string* text = nullptr) {
  std::string error;
  const std::filesystem::path oli = state.dirs.component / state.document_file;
  std::vector<std::string> notices;  // what the page lacks; it is written all the same
  const HtmlOptions options = Document_Html_Options(state.component_id);
  const bool written =
      text ? Render_Written_Document_Html(*text, oli, options, Find_Picture_Dir(exec), &error, &notices)
           : Render_Document_Html(oli, options, Find_Picture_Dir(exec), &error, &notices);
  for (const std::string& n : notices) err << "kv-tolp2: " << n << '\n';
  if (written) return true;
  err << "kv-tolp2: " << error << '\n';
  return false;
}

// --pdf: the document ID_DOC.OLI as ID_DOC.pdf beside it. Returns true when
// written; otherwise false with the cause on `err`. Chromium's own output
// reaches `err` only where it is more than the noise of a headless run.
bool Write_Pdf(const ProgramState& state, Host& host, std::ostream& err) {
  std::string error;
  const auto pdf = Component_Path(state, "_DOC.pdf");
  const bool written = Write_Document_Pdf(state, host, pdf, &error);
  if (!error.empty()) err << "kv-tolp2: " << error << '\n';
  return written;
}

// The results export after the batch calculation. Returns true when written
// (or not asked for); otherwise false with one line on `err`.
bool Export_Json(const ProgramState& state, const std::string& file, std::ostream& err) {
  if (file.empty()) return true;
  std::string error;
  if (Write_Results_Json(state.calc, state.component_id, file, &error, state.office)) return true;
  err << "kv-tolp2: " << file << ": " << error << '\n';
  return false;
}

int Run_Batch(ProgramState& state, Host& host, std::ostream& out, const std::string& json_file) {
  Start_Component(state, host);
  std::string document;
  const bool finished = Finish_Component(state, host, &document);
  const bool exported = Export_Json(state, json_file, state.log.out ? *state.log.out : std::cerr);
  if (finished) Render_Html(state, state.dirs.exec.string(), state.log.out ? *state.log.out : std::cerr, &document);
  Write_Batch_Summary(out, state);
  if (!finished || !exported) return EXIT_FAILED;
  return state.calc.results_invalid ? EXIT_FAILED : EXIT_OK;
}

// --batch in a directory that cannot be written: the component is read,
// calculated and summarised as usual, nothing beside it is written (the
// results export goes where it was asked to). Always a failure status: the
// component was not saved.
int Run_Batch_Without_Saving(ProgramState& state, Host& host, std::ostream& out, const std::string& json_file) {
  Start_Component(state, host);
  static_cast<void>(Calculate_For_Exit(state, host));  // an unread or damaged file has marked the results invalid
  static_cast<void>(Export_Json(state, json_file, state.log.out ? *state.log.out : std::cerr));
  Write_Batch_Summary(out, state);
  return EXIT_FAILED;
}

enum class ComponentAccess {
  Locked,             // this run holds the component's lock and may save
  ReadOnlyDirectory,  // the directory cannot be written: read and calculate only
  Refused             // another run holds the file, or its lock cannot be made
};

// Whether this run may work on the component: its directory can be written
// and no other run holds the file ID.INP resolves to. Otherwise one line on
// `err` says why.
ComponentAccess Take_Component(const ProgramState& state, InstanceLock& lock, std::ostream& err) {
  if (!Permits_Writing(state.dirs.component)) {
    std::error_code ec;
    const std::filesystem::path dir = std::filesystem::weakly_canonical(state.dirs.component, ec);
    err << "kv-tolp2: Das Verzeichnis " << (ec ? state.dirs.component : dir).string()
        << " ist nicht beschreibbar; Bauteil " << state.component_id << " wird nicht gesichert\n";
    return ComponentAccess::ReadOnlyDirectory;
  }
  const std::filesystem::path lock_file = Lock_File_Of(Component_Path(state, ".INP"));
  switch (lock.Acquire(lock_file)) {
    case LockStatus::Acquired: return ComponentAccess::Locked;
    case LockStatus::Busy:
      err << "kv-tolp2: Bauteil " << state.component_id << " wird bereits bearbeitet\n";
      return ComponentAccess::Refused;
    case LockStatus::CannotCreate: break;
  }
  err << "kv-tolp2: Die Sperrdatei von Bauteil " << state.component_id << " kann nicht angelegt werden ("
      << lock_file.string() << ")\n";
  return ComponentAccess::Refused;
}

// Starts the main menu again as long as it returns without having ended and redraw_requested is
// set. Otherwise the exit code of the last menu run becomes the program's status.
int Run_Interactive(ProgramState& state, Host& host) {
  for (;;) {
    const MenuResult r = Run_Main_Menu(state, host);
    if (r.ended || !state.redraw_requested) return r.exit_code;
  }
}

}  // namespace

const char* Roof_Type_Name(RoofType roof_type) {
  switch (roof_type) {
    case ROOF_MONO_PITCH: return "Pultdach";
    case ROOF_GABLE: return "Satteldach";
    default: return "Satteldach mit Kehlbalken";
  }
}

// Compares bytes against ASCII ranges, so the result does not depend on the locale, and an umlaut
// in UTF-8 is refused. Because '.' and '/' are refused too, an id cannot add a directory or a
// suffix to the file names built from it.
bool Is_Valid_Component_Id(const std::string& id) {
  if (id.empty() || id.size() > 6) return false;
  for (char c : id) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                    c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

bool Parse_Command_Line(const std::vector<std::string>& args, CommandLine& cmd) {
  int ids = 0;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--json") {
      if (i + 1 >= args.size() || args[i + 1].empty()) return false;
      cmd.json_file = args[++i];
    } else if (a == "--export") {
      if (i + 1 >= args.size()) return false;
      const std::string& t = args[++i];
      cmd.export_target = t == "rimo" ? 1 : t == "tesk" ? 2 : 0;
      if (!cmd.export_target) return false;
    } else if (a == "--batch") cmd.batch = true;
    else if (a == "--verbose") cmd.verbose = true;
    else if (a == "--html") cmd.html = true;
    else if (a == "--no-browser") cmd.no_browser = true;
    else if (a == "--pdf") cmd.pdf = true;
    else if (a == "--help" || a == "-h") cmd.help = true;
    else if (a == "--version") cmd.version = true;
    else if (a == "--design") cmd.design = true;
    else if (a == "--all") {
      if (i + 1 >= args.size() || args[i + 1].empty()) return false;
      cmd.all_dir = args[++i];
    }
    else if (!a.empty() && a[0] == '-' && a != "-") {
      if (!Take_Design_Flag(args, i, cmd.design_flags)) return false;
      cmd.design_flags_given = true;
    }
    else {
      if (!Is_Valid_Component_Id(a)) return false;
      if (ids++ == 0) cmd.component_id = a;
      cmd.component_ids.push_back(a);
    }
  }
  if (cmd.help || cmd.version) return true;
  if (cmd.design_flags_given && !cmd.design) return false;  // the search's options need the search
  if (cmd.design) return ids == 1 && !cmd.batch && !cmd.html && !cmd.pdf && !cmd.export_target;
  if (!cmd.json_file.empty() && !cmd.batch) return false;  // the export follows a batch calculation
  // Several components, or all of a directory, only in a batch run.
  if (!cmd.all_dir.empty()) return cmd.batch && ids == 0;
  return ids == 1 || (cmd.batch && ids > 1);
}

// A variable that is set but empty counts as missing. EXEC is tested first, so if both are missing
// only EXEC is reported, and dirs stays untouched until both tests have passed.
bool Read_Directories(Host& host, Directories& dirs, std::ostream& err) {
  const auto exec = host.Get_Env("EXEC");
  if (!exec || exec->empty()) {
    err << "kv-tolp2: the environment variable EXEC is not set (the directory that holds KV-TOLP2/DATA)\n";
    return false;
  }
  const auto dram = host.Get_Env("DRAM");
  if (!dram || dram->empty()) {
    err << "kv-tolp2: the environment variable DRAM is not set (the per-user settings directory)\n";
    return false;
  }
  dirs.exec = *exec;
  dirs.data = dirs.exec / "KV-TOLP2" / "DATA";
  dirs.dram = *dram;
  const auto temp = host.Get_Env("TEMP");
  std::error_code ec;
  // TEMP is optional, so the system's temporary directory replaces it. The overload with an error
  // code does not throw; on failure it returns an empty path, and the function still returns true.
  dirs.temp = temp && !temp->empty() ? std::filesystem::path(*temp)
                                     : std::filesystem::temp_directory_path(ec);
  return true;
}

void Write_Batch_Summary(std::ostream& out, const ProgramState& state) {
  const RoofSystem& r = state.roof;
  out << "Bauteil " << state.component_id << ": " << Roof_Type_Name(r.roof_type) << ", "
      << (r.design_standard == STANDARD_DIN ? "DIN" : "Eurocode") << '\n';
  out << "Ergebnisse: " << (state.calc.results_invalid ? "ungültig" : "gültig") << '\n';
  if (state.calc.results_invalid) out << "Fehler: " << kNoResultsHeadline << '\n';
  if (!state.calc.failure.empty()) out << "Ursache: " << state.calc.failure << '\n';
  if (r.design_standard == STANDARD_EUROCODE && !state.calc.nad_set.empty())  // none without a calculation
    out << "Parametersatz: " << state.calc.nad_set << '\n';
  out << "Lastfälle: " << state.calc.work.load_cases.size() << '\n';
  out << "Bauteildatei: " << Component_Path(state, ".INP").string() << '\n';
  out << "Druckliste: " << (state.dirs.component / state.document_file).string() << '\n';
  Write_Utilisation_Summary(out, state.calc);
}

int Batch_Component(const std::string& id, const std::filesystem::path& dir, Host& host, std::ostream& out,
                    std::ostream& err, const BatchOptions& options, Calculation& calc) {
  ProgramState state;
  state.component_id = id;
  state.document_file = id + "_DOC.OLI";
  state.log.verbose = options.verbose;
  state.log.out = &err;
  if (!Read_Directories(host, state.dirs, err)) return EXIT_ENVIRONMENT;
  state.dirs.component = dir;
  InstanceLock lock;
  const ComponentAccess access = Take_Component(state, lock, err);
  if (access == ComponentAccess::Refused) return EXIT_FAILED;
  const int status = access == ComponentAccess::Locked ? Run_Batch(state, host, out, options.json_file)
                                                       : Run_Batch_Without_Saving(state, host, out, options.json_file);
  calc = std::move(state.calc);
  return status;
}

int Kv_Main(const std::vector<std::string>& argv, Host& host, std::ostream& out, std::ostream& err) {
  const std::string program = argv.empty() ? "kv-tolp2" : argv[0];
  CommandLine cmd;
  if (!Parse_Command_Line({argv.begin() + (argv.empty() ? 0 : 1), argv.end()}, cmd)) {
    Print_Usage(err, program);
    return EXIT_USAGE;
  }
  if (cmd.version) {
    out << "KV-TOLP2 " << kProgramVersion << " (Stand " << KV_COMMIT << ")\n";
    Write_Standards(out);
    return EXIT_OK;
  }
  if (cmd.help) {
    Print_Usage(out, program);
    out << '\n' << kHelpText;
    return EXIT_OK;
  }
  if (cmd.batch && (cmd.component_ids.size() > 1 || !cmd.all_dir.empty()))
    return Run_Office_Batch(cmd, out, err);
  if (cmd.batch) {
    Calculation calc;
    return Batch_Component(cmd.component_id, ".", host, out, err, {cmd.verbose, cmd.json_file}, calc);
  }
  ProgramState state;
  state.component_id = cmd.component_id;
  state.document_file = cmd.component_id + "_DOC.OLI";
  state.log.verbose = cmd.verbose;
  state.log.out = &err;
  // --html needs neither EXEC nor DRAM: it only reads ID_DOC.OLI.
  if (cmd.html) return Render_Html(state, host.Get_Env("EXEC"), err) ? EXIT_OK : EXIT_FAILED;
  if (!Read_Directories(host, state.dirs, err)) return EXIT_ENVIRONMENT;
  if (cmd.pdf) return Write_Pdf(state, host, err) ? EXIT_OK : EXIT_FAILED;
  InstanceLock lock;
  const ComponentAccess access = Take_Component(state, lock, err);
  if (cmd.design && access != ComponentAccess::Refused && (access == ComponentAccess::Locked || !cmd.design_flags.apply)) {
    Start_Component(state, host);
    return Run_Design(state, host, cmd.design_flags, cmd.json_file, out, err);
  }
  if (access != ComponentAccess::Locked) return EXIT_FAILED;
  Start_Component(state, host);
  if (cmd.export_target) {
    static_cast<void>(Calculate_Results(state, host));  // the export refuses invalid results
    return Export_Frame_Data(state, host, cmd.export_target) ? EXIT_OK : EXIT_FAILED;
  }
  return Run_Interactive(state, host);
}

}  // namespace kv
