// Property sheets described as data. A page builds a Sheet (items with ids,
// kinds, texts, values, positions and active state), hands it to the host's
// sheet runner and gets back the id of the event that ended it, with the
// items' values updated by the user's edits. The headless host answers from
// a script; a browser front end can render the same description as HTML
// forms without any change to the pages.
#pragma once
#include <string>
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
};

struct SheetItem {
  int id = 0;                        // event id reported when the item ends the sheet
  ItemKind kind = ItemKind::Text;
  std::string text;                  // caption, label or picture name
  std::string tooltip;
  std::string value;                 // current value (edited in place)
  std::string format;                // number format of a NumberField
  std::vector<std::string> choices;  // entries of a ChoiceList
  int x = 0, y = 0, w = 0, h = 0;    // position and size in pixels
  bool active = true;
  bool selected = false;             // the selected member of a register
};

struct Sheet {
  std::string title;
  int x = 0, y = 0, w = 0, h = 0;    // frame in pixels
  bool frameless = false;
  std::vector<SheetItem> items;
  int ok_id = 0;                     // the confirming button (0: none)
  int cancel_id = 0;                 // the cancelling button (0: none)
  int unattended_id = 0;             // event reported when nobody can answer (batch, empty script)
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
