/*
 * Checks how template files become objects, how described records pass to and from JSON, and how
 * numbers and text convert. The template tests write their files first, start the engine again and
 * then instantiate, looking at the objects or at the reported fault. The record and number tests
 * call the conversion functions directly, without the fixture.
 */
#include <limits>

#include "platform/core/strings.h"
#include "platform/data/fields.h"
#include "platform/platform_test.h"

namespace ombrevale {
namespace {

using DataTest = PlatformTest;

// Paths resolve within each instance: 'eye' is searched from the root, and '../..' climbs from
// head/eye back to it. The second copy shows that its references do not lead into the first.
TEST_F(DataTest, TemplatesExtendOverrideAndKeepTheirOwnReferences) {
    writeJson("templates/base", R"({'parameters': {'count': 1}, 'Probe': {'target': 'eye', 'number': '$count'},
        'children': {'head': {'children': {'eye': {'Probe': {'partner': '../..', 'number': 2}}}}, 'tail': {}}})");
    writeJson("templates/derived", R"({'template': 'base', 'parameters': {'count': 5},
        'children': {'head/eye': {'Probe': {'number': '$count'}}, 'tail': null}})");
    start();
    for (int copy = 0; copy < 2; ++copy) {
        const Ref<Object> object = Scene::instantiate("derived");
        const Ref<Probe> eye = object->find("head/eye")->get<Probe>();
        EXPECT_EQ(object->get<Probe>()->target, &eye->object());
        EXPECT_EQ(eye->partner, object->get<Probe>());
        // The base gives 2 here; the derived template lays '$count' over it, which takes the
        // derived 5 and not the base's 1.
        EXPECT_EQ(eye->number, 5);
        // The null in the derived template removed tail, so head alone is left.
        EXPECT_EQ(object->childCount(), 1);
    }
}

TEST_F(DataTest, EachMistakeInATemplateIsNamedWithItsFileAndLine) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"'Probe': {", "syntax error"},
        {"'Prob': {}", "unknown component \"Prob\""},
        {"'Probe': {'numbr': 1}", "unknown field \"numbr\""},
        {"'Probe': {'number': 'one'}", "expected a whole number"},
        {"'Probe': {'target': 'nobody'}", "there is no object \"nobody\""},
        {"'Probe': {'number': '$nothing'}", "the parameter \"$nothing\" has no value"},
        {"'Image': {'sprite': 'nothing'}", "there is no Sprite \"nothing\""},
        {"'Image': {'mode': 'Squash'}", "\"Squash\" is not one of"},
        {"'Probe': {}, 'Button': {'on_click': 'Probe.Jump'}", "Probe has no operation \"Jump\""},
        {"'template': 'nothing'", "there is no template \"nothing\""},
        {"'template': 'other'", "the template \"other\" extends or contains itself"},
    };
    // This extends the broken file, so the fault has to name bad.json although "other" is what
    // gets instantiated. In the last case bad extends other in turn, which closes the circle.
    writeJson("templates/other", "{'template': 'bad'}");
    for (const auto& [mistake, message] : cases) {
        writeJson("templates/bad", "{'tag': 'x',\n" + mistake + "}");
        start();
        Scene::instantiate("other");
        EXPECT_TRUE(takeFault("assets/templates/bad.json:2: " + message)) << mistake;
    }
}

enum class Mood : int { Calm = 1, Cross = 2 };
BOOST_DESCRIBE_ENUM(Mood, Calm, Cross)

struct Record {
    float strength = 0;
    Mood mood = Mood::Calm;
    std::string name;
    std::optional<std::vector<int>> list;

    static constexpr std::array field_aliases{FieldAlias{"Strength", "strength"}};
    DESCRIBE_FIELDS(Record, (), strength, mood, name, list)
};

TEST(Fields, RecordsAreWrittenInOrderAndReadLeniently) {
    const Json text =
        Json::parse(R"({"strength": 1, "MOOD": 9, "name": "\"한\n", "extra": [], "Strength": 0.3})", "file");
    // Lenient reading finds mood under "MOOD", keeps 9 although no enumerator has it, and passes
    // over "extra". The 0.3 of the alias "Strength" wins over the 1, and the alias is written
    // again after the fields.
    Record record = fromJson<Record>(text, {.lenient = true});
    EXPECT_EQ(toJson(record).dump(), R"({"strength":0.3,"mood":9,"name":"\"한\n","list":null,"Strength":0.3})");
    EXPECT_THROW(fromJson<Record>(text), DataError);
    // Nesting this deep has to end in an error, not in an exhausted stack.
    EXPECT_THROW(Json::parse(std::string(100000, '['), "file"), DataError);

    record.strength = std::numeric_limits<float>::infinity();
    EXPECT_THROW(toJson(record).dump(), DataError);
}

TEST(Numbers, RoundConvertAndPrintAsFloats) {
    // As a float the product rounds to exactly 38; in double precision it would stay just below
    // and floor to 37.
    EXPECT_EQ(floorToInt(0.95f * 40), 38);
    // Halves go to the even neighbour: 2 + 4. Rounding them up would give 3 + 4.
    EXPECT_EQ(roundToInt(2.5f) + roundToInt(3.5f), 6);
    EXPECT_EQ(toInt(std::nanf("")), 0);
    EXPECT_EQ(toInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(toText(0.1f + 0.2f) + ' ' + toText(40) + ' ' + toText(1 / 3.0f), "0.3 40 0.3333333");
    // Text for files keeps enough digits to read back the same float; 0.3333333 would already be a
    // neighbouring one.
    EXPECT_EQ(toFileText(40) + ' ' + toFileText(1e-5f) + ' ' + toFileText(1 / 3.0f), "40.0 1E-05 0.33333334");
    EXPECT_FALSE(parseFloat("nan") || parseFloat("1,5") || parseInt("1.0") || parseInt(""));
    EXPECT_EQ(Vec2().normalized(), Vec2());
    // The share is clamped to 0..1, giving 4 + 2; unclamped it would be 5 + 0.
    EXPECT_EQ(lerp(2, 4, 1.5f) + lerp(2, 4, -1), 6);
    EXPECT_EQ(firstCharacters("a한é𝄞z", 4), "a한é𝄞");
}

}  // namespace
}  // namespace ombrevale
