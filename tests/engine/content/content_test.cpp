/*
 * Tests how JSON content becomes typed values and how values are written back. Loading resolves
 * inheritance, parameters and inclusions between files, and refuses faults with the file and field
 * named. Reading a save is more lenient, so that data which no longer fits the types exactly can
 * still be opened.
 */
#include <gmock/gmock.h>

#include "engine/content/codec.h"
#include "support/test_world.h"

namespace engine {
namespace {

// TOP follows RIGHT and so has the value 2, which the save test reads as a number.
ENUM(Side, LEFT = -1, RIGHT = 1, TOP);

struct Part {
  int size = 1;
  std::string label = "plain";
  FIELDS(size, label)
};

struct Machine {
  Side side = Side::LEFT;
  float speed = 0;
  std::vector<int> steps;
  std::map<std::string, Part> parts;
  DateTime built;
  FIELDS(side, speed, steps, parts, built)
};

using ContentTest = testing_support::WorldTest;

TEST_F(ContentTest, InheritanceParametersAndInclusionCombine) {
  WriteContent("shared", R"({"steps": [2, 3], "part": {"$params": {"n": 0}, "size": "$n", "label": "no. ${n}"}})");
  // The label of "a" depends on the side parameter, so a file that extends this one with TOP gets
  // the label "TOP". The null speed leaves the member at its default of 0.
  WriteContent("base", R"({
    "$params": {"side": "RIGHT", "speed": null}, "$defs": {"small": {"label": "$side"}},
    "side": "$side", "speed": "$speed", "parts": {"a": {"$extends": "#$defs/small", "size": 4}, "b": {}}})");
  // The steps become 1, then 2 and 3 spread from shared, then 4: the size of "a" is read from base
  // itself and not from the 5 set here. The null removes the inherited "b".
  WriteContent("machine", R"({
    "$extends": "base", "$with": {"side": "TOP"},  // A comment.
    "steps": [1, "...@shared#steps", "@base#parts/a/size"],
    "parts": {"a": {"size": 5}, "b": null, "c": {"$extends": "shared#part", "$with": {"n": 7}}}})");
  EXPECT_EQ(ToJsonText(*Content::Load<Machine>("machine")),
            R"({"side":"TOP","speed":0.0,"steps":[1,2,3,4],"parts":{"a":{"size":5,"label":"TOP"},)"
            R"("c":{"size":7,"label":"no. 7"}},"built":"0001-01-01T00:00:00.0000000"})");
}

TEST_F(ContentTest, EachFaultIsNamedWithFileAndField) {
  // Must exist, so that the case with an unknown parameter fails on the parameter and not on a
  // missing file.
  WriteContent("base", "{}");
  const std::pair<std::string, std::string> cases[] = {
      {R"({"parts": {"a": {"sise": 1}}})", "bad.json: parts.a.sise: unknown field"},
      {R"({"steps": [1, 2.5]})", "bad.json: steps[1]: expected a whole number"},
      {R"({"steps": [3000000000]})", "bad.json: steps[0]: the number is out of range"},
      {R"({"steps": [1, null]})", "bad.json: steps[1]: an entry of a list cannot be null"},
      {R"({"side": "UP"})", "bad.json: side: unknown member \"UP\""},
      {R"({"built": "2030-02-30T00:00:00"})", "bad.json: built: expected a date"},
      {R"({"speed": 1, "speed": 2})", "bad.json: speed: given twice"},
      {R"({"speed": "@nowhere"})", "bad.json: speed: there is no file \"nowhere\""},
      {R"({"$extends": "base", "$with": {"x": 1}})", "bad.json: $with: \"base\" has no parameter \"x\""},
      {R"({"$extends": "bad"})", "bad.json: $extends: \"bad\" includes itself"},
      {R"({"speed": )", "bad.json: parse error at line 1"},
  };
  for (const auto& [json, message] : cases) {
    // The name stays the same for each case, because one of them has to extend itself by it.
    WriteContent("bad", json);
    EXPECT_THAT([] { (void)Content::Load<Machine>("bad"); },
                testing::ThrowsMessage<ContentError>(testing::StartsWith(message)));
  }
}

TEST_F(ContentTest, ADateThatItsZonePushesOffTheCalendarCanStillBeSaved) {
  // In UTC the first lies 14 hours later, in the year 10000, and the second before the year 1.
  // Neither has a four-digit year there, yet both must survive being written and read.
  for (const char* text : {"9999-12-31T23:59:59-14:00", "0001-01-01T00:00:00+14:00"}) {
    const DateTime date = DateTime::ParseIso(text).value();
    EXPECT_EQ(DateTime::ParseIso(date.ToIso()), date) << text;
  }
}

TEST_F(ContentTest, ASaveMayHaveUnknownMembersAndNumberedEnumerations) {
  Machine machine;
  // Strict loading refuses an unknown member such as "gone"; a save skips it. A null list is read
  // as empty.
  FromJsonText(machine, R"({"gone": 1, "side": 2, "speed": 0.1, "steps": null, "built": "2031-03-04T05:06:07.25Z"})",
               "save");
  EXPECT_EQ(ToJsonText(machine),
            R"({"side":"TOP","speed":0.1,"steps":[],"parts":{},"built":"2031-03-04T05:06:07.2500000Z"})");
}

}  // namespace
}  // namespace engine
