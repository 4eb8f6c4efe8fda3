// Replies of the browser to a running sheet: checked before anything changes.
#include "host/sheet_json.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

using nlohmann::json;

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
  SheetItem* d = add(7, ItemKind::Drawing, "");
  Shape hit;
  hit.hit = 12;
  d->shapes = {Shape{}, hit};
  add(90, ItemKind::Button, "");
  return s;
}

TEST(SheetReply, ValidEditsAreWrittenAndTheEventReturned) {
  Sheet s = Sample_Sheet();
  int event = 0;
  std::string error;
  const json reply = {{"id", 1}, {"edits", {{1, "5,25"}, {2, "2"}, {3, "1"}, {4, "äöüß!"}, {7, "12"}}}};
  ASSERT_EQ(Apply_Sheet_Reply(s, reply, event, error), 1) << error;
  EXPECT_EQ(event, 1);
  EXPECT_EQ(Find_Item(s, 1)->value, "5,25");
  EXPECT_EQ(Find_Item(s, 2)->value, "2");
  EXPECT_EQ(Find_Item(s, 3)->value, "1");
  EXPECT_EQ(Find_Item(s, 4)->value, "äöüß!") << "five characters, though more bytes";
  EXPECT_EQ(Find_Item(s, 7)->value, "12");
}

TEST(SheetReply, AnyFaultRefusesTheWholeReplyAndChangesNothing) {
  const json cases[] = {
      json::array(),                                      // not an object
      {{"edits", json::array()}},                          // no event
      {{"id", "1"}},                                       // event not a number
      {{"id", 999}},                                       // unknown event
      {{"id", 5}},                                         // a text cannot end the sheet
      {{"id", 6}},                                         // inactive item
      {{"id", 90}, {"edits", {{1, "7"}, {999, "1"}}}},     // unknown item after a good edit
      {{"id", 90}, {"edits", {{1, "7"}, {1, "x"}}}},       // not a number
      {{"id", 90}, {"edits", {{1, "inf"}}}},               // not finite
      {{"id", 90}, {"edits", {{2, "3"}}}},                 // beyond the list
      {{"id", 90}, {"edits", {{2, "-1"}}}},
      {{"id", 90}, {"edits", {{3, "2"}}}},                 // check box 0/1 only
      {{"id", 90}, {"edits", {{4, "abcdef"}}}},            // over the length limit
      {{"id", 90}, {"edits", {{5, "new"}}}},               // a text is not editable
      {{"id", 90}, {"edits", {{6, "2"}}}},                 // inactive field
      {{"id", 90}, {"edits", {{7, "3"}}}},                 // no such hit in the drawing
      {{"id", 90}, {"edits", {{1}}}},                      // malformed edit
      {{"id", 90}, {"edits", "1=2"}},
  };
  for (const json& reply : cases) {
    Sheet s = Sample_Sheet();
    int event = -5;
    std::string error;
    EXPECT_EQ(Apply_Sheet_Reply(s, reply, event, error), 0) << reply.dump();
    EXPECT_FALSE(error.empty()) << reply.dump();
    EXPECT_EQ(event, -5);
    EXPECT_EQ(Find_Item(s, 1)->value, "4.90") << reply.dump();
  }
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
  ASSERT_EQ(j["items"].size(), 8u);
  EXPECT_EQ(j["items"][0]["kind"], "number_field");
  EXPECT_EQ(j["items"][3]["max_length"], 5);
  EXPECT_EQ(j["items"][6]["kind"], "drawing");
  EXPECT_EQ(j["items"][6]["shapes"][1]["hit"], 12);
  EXPECT_FALSE(j["items"][6]["shapes"][0].contains("hit"));
  EXPECT_EQ(j["ok_id"], 90);
}

TEST(SheetJson, ListPicturesAndGroupsWithAPageOfTheirOwn) {
  Sheet s = Sample_Sheet();
  s.items[1].choice_pictures = {"euroflags_19", "", "euroflags_4"};
  EXPECT_EQ(Sheet_To_Json(s)["items"][1]["choice_pictures"],
            json::array({"euroflags_19", "", "euroflags_4"}));
  EXPECT_FALSE(Sheet_To_Json(s)["items"][0].contains("choice_pictures"));
  // A tree group with an id opens its page; one without (a caption) ends nothing.
  SheetItem group;
  group.kind = ItemKind::TreeGroup;
  group.id = 2001;
  s.items.push_back(group);
  group.id = 0;
  s.items.push_back(group);
  int event = 0;
  std::string error;
  EXPECT_EQ(Apply_Sheet_Reply(s, json{{"id", 2001}}, event, error), 1) << error;
  EXPECT_EQ(event, 2001);
  EXPECT_EQ(Apply_Sheet_Reply(s, json{{"id", 0}}, event, error), 0);
}

}  // namespace
}  // namespace kv
