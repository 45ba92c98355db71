#include "platform/display/Display.h"
#include "platform/display/ListControl.h"
#include "platform/display/TextArea.h"
#include "platform/display/TextInput.h"
#include "platform/runtime/Runtime.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::ElementsAre;

class TextControls : public support::RuntimeTest {
protected:
    void SetUp() override { start(); }

    template <class Control>
    Ref<Control> put(Ref<Control> control, Point at = {}) {
        runtime().display().stage().addChild(control);
        control->setPosition(at.x, at.y);
        return control;
    }

    Ref<TextInput> input(TextInput::Params params, Point at = {}) {
        return put(make<TextInput>(std::move(params)), at);
    }
};

TEST_F(TextControls, AnInputTakesOnlyAllowedCharactersUpToItsLimit) {
    struct Case {
        const char* restrict;
        std::size_t maxChars;
        std::string typed;
        std::string kept;
    };
    const Case cases[]{
        {"a-zA-Z0-9", 16, "Ann 42!_é", "Ann42"},
        {"a-zA-Z0-9", 4, "abcdefg", "abcd"},
        {"", 3, "žluť", "žlu"},                  // counted in characters, not bytes
        {"", 0, "ok\xff\xfe!\xe2\x82", "ok!"},   // malformed UTF-8 is dropped, whole
        {"", 0, "tab\there\nnew", "tabherenew"}, // no control characters
        {"-a-c", 0, "-abcd", "-abc"},            // a dash at an end stands for itself
    };
    for (const Case& test : cases) {
        const auto field = input({.maxChars = test.maxChars, .restrict = test.restrict});
        field->insertText(test.typed);
        EXPECT_EQ(field->text(), test.kept) << test.typed;
        field->setText(test.typed);
        EXPECT_EQ(field->text(), test.kept) << "set " << test.typed;
    }
}

TEST_F(TextControls, ATouchedInputTakesTypingBackspaceAndEnter) {
    const auto name = input({.width = 200, .height = 30, .prompt = "Your name", .maxChars = 5}, {10, 10});
    const auto other = input({.width = 200, .height = 30}, {10, 60});
    int changes = 0;
    int enters = 0;
    name->onChange_Sig.add([&] { ++changes; });
    name->onEnter_Sig.add([&] { ++enters; });
    EXPECT_EQ(name->field().text(), "Your name");

    type("lost");
    frames();
    EXPECT_EQ(name->text(), "") << "typing before a touch";

    tap(Point{50, 25});
    type("Annabel");
    frames();
    EXPECT_EQ(name->text(), "Annab");
    key("Backspace");
    key("Backspace");
    EXPECT_EQ(name->text(), "Ann");
    key("Return");
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(changes, 3);

    tap(Point{50, 75});
    EXPECT_TRUE(other->hasFocus());
    EXPECT_FALSE(name->hasFocus());
    type("x");
    key("Backspace");
    key("Return");
    frames();
    EXPECT_EQ(name->text(), "Ann");
    EXPECT_EQ(enters, 1);

    name->setText("");
    EXPECT_EQ(name->field().text(), "Your name") << "the prompt of an empty input";
}

TEST_F(TextControls, AnInputThatLeavesTheStageOrEndsGivesUpTheKeyboard) {
    const auto field = input({});
    field->setFocus(true);
    ASSERT_EQ(TextInput::focused(), field.get());
    field->removeFromParent();
    EXPECT_EQ(TextInput::focused(), nullptr);
    put(field);
    field->setFocus(true);
    field->dispose();
    EXPECT_EQ(TextInput::focused(), nullptr);
    type("a");
    frames();
    EXPECT_EQ(runtime().onTextInput_Sig.numListeners(), 0);
}

TEST_F(TextControls, AnAreaKeepsTheNewestLinesInSight) {
    const auto area = put(make<TextArea>(TextArea::Params{.width = 200, .height = 60, .fontSize = 12, .maxLines = 5}));
    area->appendText("one\n");
    EXPECT_EQ(area->field().vAlign(), VAlign::TOP);
    for (const char* line : {"two\n", "three\n", "four\n", "five\n", "six\n", "seven\n"}) area->appendText(line);
    EXPECT_EQ(area->text(), "three\nfour\nfive\nsix\nseven\n");
    EXPECT_EQ(area->field().vAlign(), VAlign::BOTTOM) << "five lines of 12 points outgrow 60";
    const Rect text = area->field().textBounds();
    EXPECT_LE(text.bottom(), area->field().height() + 0.5);
    EXPECT_EQ(area->clipRect(), (Rect{0, 0, 200, 60}));
}

TEST_F(TextControls, AnAreaDrawsAFallbackForMalformedText) {
    const auto area = put(make<TextArea>(TextArea::Params{.width = 300, .height = 60}));
    const auto widthOf = [&](const std::string& text) {
        area->setText(text);
        return area->field().textBounds().width;
    };
    const double clean = widthOf("bad ( glyph");
    EXPECT_GT(widthOf("bad \xc3( glyph"), clean) << "a malformed byte";
    EXPECT_GT(widthOf("bad (\xf0\x9f\xa6\x80 glyph"), clean) << "a character that the font lacks";
}

class Item final : public Object {};

class Row final : public ListItemRenderer {
public:
    void commitData() override { ++commits; }
    int commits = 0;
};

TEST_F(TextControls, AListKeepsItsSelectionOnTheSameItem) {
    const auto list = put(make<ListControl>(
        ListControl::Params{.rowHeight = 20, .itemRenderer = [] { return Ref<ListItemRenderer>(make<Row>()); }}));
    std::vector<int> reported;
    list->onChange_Sig.add([&] { reported.push_back(list->selectedIndex()); });
    const Ref<Item> items[]{make<Item>(), make<Item>(), make<Item>()};
    for (const Ref<Item>& item : items) list->addItem(item);
    EXPECT_EQ(list->rendererAt(2)->y(), 40);

    list->setSelectedIndex(2);
    EXPECT_TRUE(list->rendererAt(2)->isSelected());
    list->removeItem(items[0]);
    EXPECT_EQ(list->selectedItem(), items[2].get());
    EXPECT_EQ(list->rendererAt(1)->y(), 20);

    auto& row = dynamic_cast<Row&>(*list->rendererAt(0));
    const int commits = row.commits;
    list->updateItem(items[1]);
    EXPECT_EQ(row.commits, commits + 1);

    list->removeItem(items[2]);
    EXPECT_EQ(list->selectedIndex(), -1);
    list->setSelectedIndex(7);
    EXPECT_THAT(reported, ElementsAre(2, -1));
    list->setSelectedIndex(0);
    list->removeAll();
    EXPECT_EQ(list->size(), 0U);
    EXPECT_THAT(reported, ElementsAre(2, -1, 0, -1));
}

} // namespace
} // namespace platform
