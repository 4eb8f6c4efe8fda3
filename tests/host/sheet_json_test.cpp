// Replies of the browser to a running sheet: checked before anything changes.
#include "host/sheet_json.h"
#include "host/text_scan.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

using nlohmann::json;

// Checks how a browser reply is applied to a sheet and how a sheet is written out as JSON. The
// tests build a fresh sample sheet and pass it with a reply to Apply_Sheet_Reply, then read the
// verdict, the event, the error text and the items found by id. Ids and positions differ: item 8
// stands at index 6 and drawing 7 at index 7, so the JSON checks that index into the items depend
// on the order of the add calls here. The pointer add returns is good only until the next add,
// because a growing vector may move its elements.
Sheet Sample_Sheet() {
  Sheet s;
  s.ok_id = 90;
  auto add = [&](int id, ItemKind kind, std::string value, std::vector<std::string> choices = {}) {
    SheetItem it;
    it.id = id;
    it.kind = kind;
    it.value = std::move(value);
    it.choices = std::move(choices);
    s.items.push_back(it);
    return &s.items.back();
  };
  add(1, ItemKind::NumberField, "4.90");
  add(2, ItemKind::ChoiceList, "0", {"a", "b", "c"});
  add(3, ItemKind::CheckBox, "0");
  add(4, ItemKind::TextField, "abc")->max_length = 5;
  add(5, ItemKind::Text, "label");
  add(6, ItemKind::NumberField, "1.0")->active = false;
  add(8, ItemKind::NumberField, "4.90")->range = NumberRange{0.0, 50.0};
  s.items.back().unit = "m";
  SheetItem* d = add(7, ItemKind::Drawing, "");
  Shape hit;
  hit.hit = 12;
  d->shapes = {Shape{}, hit};
  add(90, ItemKind::Button, "");
  return s;
}

// One valid edit for each editable kind, sent in a single reply. The id of the reply is the event
// that ends the sheet, and edits is a list of id and value pairs. Because those pairs start with a
// number, the JSON library keeps them as arrays, while the outer pairs start with a string and
// become an object.
TEST(SheetReply, ValidEditsAreWrittenAndTheEventReturned) {
  Sheet s = Sample_Sheet();
  int event = 0;
  std::string error;
  const json reply = {{"id", 1}, {"edits", {{1, "5,25"}, {2, "2"}, {3, "1"}, {4, "äöüß!"}, {7, "12"}}}};
  ASSERT_EQ(Apply_Sheet_Reply(s, reply, event, error), EditVerdict::Applied) << error;
  EXPECT_EQ(event, 1);
  // The value is stored as typed, comma included, not rewritten as 5.25.
  EXPECT_EQ(Find_Item(s, 1)->value, "5,25");
  EXPECT_EQ(Find_Item(s, 2)->value, "2");
  EXPECT_EQ(Find_Item(s, 3)->value, "1");
  // The limit of item 4 is 5 and counts characters: in UTF-8 the four letters take two bytes each,
  // so the text has 9 bytes and would fail a byte count.
  EXPECT_EQ(Find_Item(s, 4)->value, "äöüß!") << "five characters, though more bytes";
  // A drawing takes the hit number of one of its shapes as its value, here the 12 of the second
  // shape.
  EXPECT_EQ(Find_Item(s, 7)->value, "12");
}

TEST(SheetReply, AnyFaultRefusesTheWholeReplyAndChangesNothing) {
  // Malformed: no page produces these; Refused: the user typed something
  // that is no number or out of the field's range.
  const EditVerdict M = EditVerdict::Malformed, R = EditVerdict::Refused;
  // Several rows put a good edit before the bad one, so writing edits while still checking them
  // would show up as a changed item 1. The row with 51 for item 8 and then 3 for item 2 needs the
  // check to go on after a refusal, since the later malformed edit decides the verdict.
  const std::pair<json, EditVerdict> cases[] = {
      {json::array(), M},                                      // not an object
      {{{"edits", json::array()}}, M},                          // no event
      {{{"id", "1"}}, M},                                       // event not a number
      {{{"id", 999}}, M},                                       // unknown event
      {{{"id", 5}}, M},                                         // a text cannot end the sheet
      {{{"id", 6}}, M},                                         // inactive item
      {{{"id", 90}, {"edits", {{1, "7"}, {999, "1"}}}}, M},     // unknown item after a good edit
      {{{"id", 90}, {"edits", {{1, "7"}, {1, "x"}}}}, R},       // not a number
      {{{"id", 90}, {"edits", {{1, "inf"}}}}, R},               // not finite
      {{{"id", 90}, {"edits", {{1, "7"}, {8, "51"}}}}, R},      // beyond the range after a good edit
      {{{"id", 90}, {"edits", {{8, "51"}, {2, "3"}}}}, M},      // a malformed edit outweighs a refused one
      {{{"id", 90}, {"edits", {{2, "3"}}}}, M},                 // beyond the list
      {{{"id", 90}, {"edits", {{2, "-1"}}}}, M},
      {{{"id", 90}, {"edits", {{3, "2"}}}}, M},                 // check box 0/1 only
      {{{"id", 90}, {"edits", {{4, "abcdef"}}}}, M},            // over the length limit
      {{{"id", 90}, {"edits", {{5, "new"}}}}, M},               // a text is not editable
      {{{"id", 90}, {"edits", {{6, "2"}}}}, M},                 // inactive field
      {{{"id", 90}, {"edits", {{7, "3"}}}}, M},                 // no such hit in the drawing
      {{{"id", 90}, {"edits", {{1}}}}, M},                      // malformed edit
      {{{"id", 90}, {"edits", "1=2"}}, M},
  };
  for (const auto& [reply, verdict] : cases) {
    Sheet s = Sample_Sheet();
    // No item has the id -5, so an event written in spite of a fault is noticed.
    int event = -5;
    std::string error;
    EXPECT_EQ(Apply_Sheet_Reply(s, reply, event, error), verdict) << reply.dump();
    EXPECT_FALSE(error.empty()) << reply.dump();
    EXPECT_EQ(event, -5);
    EXPECT_EQ(Find_Item(s, 1)->value, "4.90") << reply.dump();
    EXPECT_EQ(Find_Item(s, 8)->value, "4.90") << reply.dump();
  }
}

TEST(SheetReply, NumberOutsideItsRangeIsRefusedAtTheItemWithTheRange) {
  // Item 8 takes 0 to 50 m, bounds included.
  struct Case { const char* typed; const char* error; };
  const Case cases[] = {
      {"0", ""},
      {"50", ""},
      {" 12,5 ", ""},
      {"50.001", "50.001 m liegt au\u00DFerhalb des zul\u00E4ssigen Bereichs 0 bis 50 m"},
      {"-0,5", "-0.5 m liegt au\u00DFerhalb des zul\u00E4ssigen Bereichs 0 bis 50 m"},
      {"1e308", "1e+308 m liegt au\u00DFerhalb des zul\u00E4ssigen Bereichs 0 bis 50 m"},
      {"zwölf", "keine g\u00FCltige Zahl"},
  };
  for (const Case& c : cases) {
    Sheet s = Sample_Sheet();
    // The old reason sits on an item the reply does not edit. It must vanish for accepted and
    // refused numbers alike, which is why it is checked before the two outcomes part.
    Find_Item(s, 1)->error = "stale reason of an earlier edit";
    int event = -5;
    std::string error;
    const json reply = {{"id", 8}, {"edits", {{8, c.typed}}}};
    const EditVerdict verdict = Apply_Sheet_Reply(s, reply, event, error);
    EXPECT_EQ(Find_Item(s, 1)->error, "") << "only the last edit's reason shows";
    if (c.error[0] == '\0') {
      EXPECT_EQ(verdict, EditVerdict::Applied) << c.typed;
      // The accepted text is kept with its blanks and comma, so " 12,5 " comes back unchanged.
      EXPECT_EQ(Find_Item(s, 8)->value, c.typed);
      EXPECT_EQ(event, 8);
      continue;
    }
    EXPECT_EQ(verdict, EditVerdict::Refused) << c.typed;
    EXPECT_EQ(Find_Item(s, 8)->value, "4.90") << "the field keeps its value";
    EXPECT_EQ(Find_Item(s, 8)->error, c.error);
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(event, -5) << "the sheet keeps running";
    // Index 6 is item 8, because the sample adds it before drawing 7.
    EXPECT_EQ(Sheet_To_Json(s)["items"][6]["error"], c.error) << "the page shows the reason";
  }
}

// A unit such as m is set off by a blank, the degree sign is not, and an empty unit must leave no
// stray blank behind the numbers.
TEST(SheetReply, DegreesFollowTheNumberAndFactorsHaveNoUnit) {
  EXPECT_EQ(Describe_Refused_Number(90, {0, 85}, "\u00B0"),
            "90\u00B0 liegt au\u00DFerhalb des zul\u00E4ssigen Bereichs 0 bis 85\u00B0");
  EXPECT_EQ(Describe_Refused_Number(-1, {0, 2}, ""),
            "-1 liegt au\u00DFerhalb des zul\u00E4ssigen Bereichs 0 bis 2");
}

TEST(SheetReply, UserNumbersAcceptCommaAndSpacesOnly) {
  struct Case { const char* text; int ok; double value; };
  const Case cases[] = {{"4.9", 1, 4.9}, {" 4,90 ", 1, 4.9}, {"-0.5", 1, -0.5}, {"1e2", 1, 100},
                        {"", 0, 0}, {"4.9m", 0, 0}, {"nan", 0, 0}, {"1,2,3", 0, 0}, {"--1", 0, 0}};
  for (const Case& c : cases) {
    double v = 0;
    EXPECT_EQ(Parse_User_Number(c.text, v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_DOUBLE_EQ(v, c.value) << c.text;
    }
  }
}

TEST(SheetJson, CarriesTheVocabularyOfTheItems) {
  const json j = Sheet_To_Json(Sample_Sheet());
  ASSERT_EQ(j["items"].size(), 9u);
  EXPECT_EQ(j["items"][0]["kind"], "number_field");
  EXPECT_EQ(j["items"][3]["max_length"], 5);
  EXPECT_EQ(j["items"][6]["min"], 0.0);
  EXPECT_EQ(j["items"][6]["max"], 50.0);
  // The keys are left out, not written as null or zero, since a zero would read as a real bound.
  EXPECT_FALSE(j["items"][0].contains("min")) << "a field without a range takes any finite number";
  EXPECT_EQ(j["items"][7]["kind"], "drawing");
  EXPECT_EQ(j["items"][7]["shapes"][1]["hit"], 12);
  // The first shape has no hit set, so its key is missing and only the second can be picked.
  EXPECT_FALSE(j["items"][7]["shapes"][0].contains("hit"));
  EXPECT_EQ(j["ok_id"], 90);
}

TEST(SheetJson, ListPicturesAndGroupsWithAPageOfTheirOwn) {
  Sheet s = Sample_Sheet();
  // One entry for each of the choices a, b and c, in the same order. The empty string holds the
  // place of b, which has no picture, so the third picture stays with c.
  s.items[1].choice_pictures = {"euroflags_19", "", "euroflags_4"};
  EXPECT_EQ(Sheet_To_Json(s)["items"][1]["choice_pictures"],
            json::array({"euroflags_19", "", "euroflags_4"}));
  EXPECT_FALSE(Sheet_To_Json(s)["items"][0].contains("choice_pictures"));
  // A tree group with an id opens its page; one without (a caption) ends nothing.
  SheetItem group;
  group.kind = ItemKind::TreeGroup;
  group.id = 2001;
  // push_back stores a copy, so the same variable can be changed to id 0 and added again as the
  // caption.
  s.items.push_back(group);
  group.id = 0;
  s.items.push_back(group);
  int event = 0;
  std::string error;
  // The reply has no edits at all: an event alone is enough.
  EXPECT_EQ(Apply_Sheet_Reply(s, json{{"id", 2001}}, event, error), EditVerdict::Applied) << error;
  EXPECT_EQ(event, 2001);
  // A group with id 0 does exist by now, so finding an item with the event's id is not enough to
  // accept it.
  EXPECT_EQ(Apply_Sheet_Reply(s, json{{"id", 0}}, event, error), EditVerdict::Malformed);
}

}  // namespace
}  // namespace kv
