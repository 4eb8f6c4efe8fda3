// The utilisation panels of the result viewer: "Tragfähigkeitsnachweis:",
// "Gebrauchstauglichkeitsnachweis:", "Brandschutznachweis:" (diagrams of the
// utilisation along the members with the member maxima) and
// "Zusammenfassung:" (the overall diagram and one row per check with its
// largest utilisation and a percentage bar).
#pragma once
#include <vector>

#include "calculation/calculation.h"
#include "host/sheet.h"

namespace kv {

enum CheckPanel { PANEL_ULS = 0, PANEL_FIRE = 1, PANEL_SLS = 2, PANEL_SUMMARY = 3 };

// Utilisation kinds of the diagrams: 0 main, 1 special, 2 serviceability 1,
// 3 serviceability 2, 4 fire, 5 overall, 6 serviceability 3.
bool Utilisation_Kind_Counts(const Calculation& calc, int kind);

// The percentage a bar shows for utilisation u: the integer part of
// u x 100.7, but at least 101 once u exceeds 1.0, so that a check that is not
// met never shows a green 100 %.
int Shown_Percentage(double u);

// Buttons of the summary that open the connection program for the left and
// right collar-beam joint (shown with a collar beam).
constexpr int SUMMARY_CONNECTION_LEFT = 34990, SUMMARY_CONNECTION_RIGHT = 34991;

// Appends the panel's items (page area) from y = 8 on; `page_width` in pixels.
void Add_Check_Panel(const Calculation& calc, int panel, int page_width, int first_id, std::vector<SheetItem>& items);

}  // namespace kv
