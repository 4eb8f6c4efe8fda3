// Property sheets described as data. A page builds a Sheet (items with ids,
// kinds, texts, values, positions and active state), hands it to the host's
// sheet runner and gets back the id of the event that ended it, with the
// items' values updated by the user's edits. The headless host answers from
// a script; a browser front end can render the same description as HTML
// forms without any change to the pages.
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kv {

enum class ItemKind {
  Text,          // static text
  Button,        // ends the sheet with its id
  NumberField,   // editable number; `format` is its printf format
  TextField,     // editable text
  CheckBox,      // value "0" / "1"
  ChoiceList,    // value is the index into `choices`
  Register,      // tab strip; its members are RegisterMember items
  RegisterMember,// a tab; selecting it ends the sheet with its id
  Area,          // content area; a click ends the sheet with its id
  Picture,       // named picture file at a position
  TreeGroup,     // caption of a group in a page tree (`level` its depth)
  TreeLeaf,      // entry of a page tree; a click ends the sheet with its id
  PictureStrip,  // one picture per option (`choices` the picture names); value the index
  RadioGroup,    // one of `choices`; value the index
  MultiLineText, // editable text of several lines, at most `max_length` characters
  ReadOnlyValue, // a value shown in `format` with its unit, not editable
  Drawing,       // vector drawing (`shapes`); a click on a shape with a hit id ends
                 // the sheet with the item's id and the hit id as value
};

// One element of a Drawing, in the drawing's own coordinates (pixels, y down).
struct Shape {
  enum class Kind { Line, Polyline, Polygon, Text, Arc, Circle };
  Kind kind = Kind::Line;
  std::vector<double> points;        // x0 y0 x1 y1 ...; Arc: cx cy r start end (degrees); Circle: cx cy r
  std::string stroke = "#222";       // line colour ("none" for no line)
  std::string fill = "none";         // fill of polygons and circles
  double width = 1.0;                // line width
  std::string text;                  // Text: the text (drawn as text, never as markup)
  int anchor = 0;                    // Text: -1 start, 0 middle, 1 end
  bool bold = false;                 // Text: set in bold
  int hit = -1;                      // >= 0: clicking reports this value
  std::string tooltip;               // shown on hover of a clickable shape
  std::string help;                  // help topic key (host/help_topics.h): the shape links to it
};

// The plausible values of a number field, bounds included. An edit outside
// them is refused: the field keeps its value and `error` says why.
struct NumberRange {
  double min = 0;
  double max = 0;
  std::string unit = {};  // the quantity's unit, named in the refusal when the field shows none
};

struct SheetItem {
  int id = 0;                        // event id reported when the item ends the sheet
  ItemKind kind = ItemKind::Text;
  std::string text;                  // caption, label or picture name
  std::string tooltip;
  std::string value;                 // current value (edited in place)
  std::string format;                // number format of a NumberField
  std::vector<std::string> choices;  // entries of a ChoiceList
  std::vector<std::string> choice_pictures;  // ChoiceList: a picture per entry (empty: none),
                                             // drawn before its text
  int x = 0, y = 0, w = 0, h = 0;    // position and size in pixels
  bool active = true;
  bool selected = false;             // the selected member of a register
  bool bold = false;                 // a static text set in bold (titles)
  int area = 0;                      // containing area's id (0: the sheet itself)
  std::string unit;                  // unit shown after a number field ("m", "cm", "°")
  int max_length = 0;                // text fields: most characters (0: no limit)
  int level = 0;                     // tree entries: depth
  std::vector<Shape> shapes;         // the elements of a Drawing
  std::string error;                 // why the last edit of this item was refused
  std::optional<NumberRange> range;  // number fields: the values accepted (none: any finite number)
  bool fit_width = false;            // Area: its items are laid out for w and scaled to the width shown
  std::vector<std::string> shortcuts;  // Button: keys that press it ("Ctrl+Z", "Ctrl+Shift+Z")
  bool opens_document = false;       // Button: the event shows a document (the page opens its tab at once)
  std::string help;                  // help topic key (host/help_topics.h): a link beside the item
                                     // (an area: in its corner) opens that topic
};

struct Sheet {
  std::string title;
  int x = 0, y = 0, w = 0, h = 0;    // frame in pixels
  bool frameless = false;
  std::vector<SheetItem> items;
  int ok_id = 0;                     // the confirming button (0: none)
  int cancel_id = 0;                 // the cancelling button (0: none)
  int unattended_id = 0;             // event reported when nobody can answer (batch, empty script)
  bool outside_cancels = false;      // a click outside the sheet reports cancel_id
  std::string help;                  // help topic key of the sheet (host/help_topics.h), linked in its title
};

// One scripted step of the headless host: value edits and an event, or the
// user resizing or closing the host's window while the sheet runs.
struct SheetEvent {
  enum class Kind { Event, Resize, Close };
  int id = 0;
  std::vector<std::pair<int, std::string>> edits;  // (item id, new value)
  Kind kind = Kind::Event;
  int width = 0, height = 0;                       // new window size of a Resize
};

// Finds the item with that id; nullptr when there is none.
SheetItem* Find_Item(Sheet& sheet, int id);

}  // namespace kv
