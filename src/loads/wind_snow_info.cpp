// Information texts of the snow and wind sheets (see wind_snow_info.h).
#include "loads/wind_snow_info.h"

namespace kv {

// Builds the fixed German texts of the two information buttons from literals alone, one string per
// line, so neither text changes with the roof or the site entered.
Message Snow_Info_Message() {
  return {"",
          {"Die Formeln zur Berechnung der charakteristischen",
           "Schneelast auf dem Boden sk aus der Schneelastzone und",
           "der Geländehöhe über Meeresniveau gilt nur in Deutschland",
           "(vgl. DIN 1055-5 wie auch EC 1-1-3/NA-DE).",
           "",
           "Falls Sie außerhalb Deutschlands bauen, geben Sie bitte",
           "den Wert für sk direkt vor.",
           "",
           "Lösen Sie hierzu zunächst den Automatikschalter!"}};
}

// The closing advice matters: while qh_auto is on, Update_Velocity_Pressure overwrites a typed
// q(h) for terrains 0..5. Lines are broken by hand, even inside "Berücksichtigung", so rewording
// means breaking them again.
Message Wind_Info_Message() {
  return {"",
          {"Die hier dargestellte Vorgehensweise entspricht",
           "DIN 1055-4 wie auch Eurocode unter Anwendung des",
           "deutschen nationalen Anwendungsdokumentes",
           "DIN EN 1991-1-4/NA.",
           "",
           "Falls Sie außerhalb Deutschlands bauen oder",
           "weitere spezielle Vorgaben (wie etwa Berück-",
           "sichtigung der Topographie) benötigen, ermitteln",
           "Sie den Wert für q(h) direkt in KV-VENIX und tragen",
           "ihn hier ein.",
           "",
           "Lösen Sie hierzu zunächst den Automatikschalter!"}};
}

}  // namespace kv
