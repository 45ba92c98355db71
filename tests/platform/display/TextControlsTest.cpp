/*
 * Drives text inputs, text areas and lists with simulated touches and keys, then checks what they
 * hold, show and signal. The base fixture starts a runtime and puts controls on its stage, because
 * touches are aimed at stage coordinates. A second fixture builds on it with a filled, scrolling
 * list and helpers that measure its rows on the stage. Its tests ask which rows are in sight, tap
 * or drag there, and compare the selection and the first row afterwards.
 */
#include "platform/display/Display.h"
#include "platform/display/ListControl.h"
#include "platform/display/Quad.h"
#include "platform/display/ScrollPane.h"
#include "platform/display/TextArea.h"
#include "platform/display/TextInput.h"
#include "platform/runtime/Runtime.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

#include <array>
#include <set>

namespace platform {
namespace {

using testing::ElementsAre;

class TextControls : public support::RuntimeTest {
protected:
    void SetUp() override { start(); }

    // Hands back the control it was given, so a test can build, place and keep it in one
    // expression. It also serves to put a removed control back on the stage.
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
    // A maxChars of 0 means no limit: the case with the tab and the newline keeps ten characters
    // under it. In restrict, a dash between two characters makes a range that includes both ends.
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
        // Typing and setText must filter alike, so each case goes through both. With a limit of 4,
        // "abcdefg" is cut to "abcd" rather than refused as a whole.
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
    // The prompt is shown by the inner field alone. It is never part of text(), which is still
    // empty in the check below.
    EXPECT_EQ(name->field().text(), "Your name");

    // No input has the focus yet, so this text is dropped. It must not be kept back for the input
    // that is touched next.
    type("lost");
    frames();
    EXPECT_EQ(name->text(), "") << "typing before a touch";

    // The point lies in the first input, which covers x from 10 to 210 and y from 10 to 40.
    tap(Point{50, 25});
    type("Annabel");
    frames();
    EXPECT_EQ(name->text(), "Annab");
    key("Backspace");
    key("Backspace");
    EXPECT_EQ(name->text(), "Ann");
    key("Return");
    EXPECT_EQ(enters, 1);
    // Typing counts as one change although seven characters came and five were kept, and the two
    // backspaces add one each. Return raises onEnter_Sig but is no change.
    EXPECT_EQ(changes, 3);

    // At y 75 the touch lands in the second input, which spans 60 to 90. The focus moves there, so
    // the keys that follow must leave the first input's text and its count of enters alone.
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
    // focused() is shared by all inputs, so a field that leaves the stage has to clear it.
    // Otherwise it would go on naming a field that can't be touched.
    field->removeFromParent();
    EXPECT_EQ(TextInput::focused(), nullptr);
    // The same field goes back and takes the focus again, so that dispose() is tried on a focused
    // input too.
    put(field);
    field->setFocus(true);
    field->dispose();
    EXPECT_EQ(TextInput::focused(), nullptr);
    type("a");
    frames();
    // With no listener left on the runtime's signal, the "a" typed above can't reach the disposed
    // field.
    EXPECT_EQ(runtime().onTextInput_Sig.numListeners(), 0);
}

/// Where the area's lines lie, in its own coordinates: line k spans [top(k), top(k + 1)).
double lineTop(const TextArea& area, std::size_t line) {
    // The content's y changes as the pane scrolls, and the pane's own y adds the offset inside the
    // area. Passing rows() as the line gives the bottom edge of the last line.
    const ScrollPane& pane = area.scrollPane();
    return pane.y() + pane.content().y() + static_cast<double>(line) * area.field().lineHeight();
}

TEST_F(TextControls, AnAreaFollowsTheNewestLinesWhileItIsAtTheEndAndIsDraggedBackToTheOldest) {
    const auto area =
        put(make<TextArea>(TextArea::Params{.width = 200, .height = 60, .fontSize = 12, .maxLines = 9}), {10, 10});
    const ScrollPane& pane = area->scrollPane();
    area->appendText("one\n");
    // The newline at the end closes the line and opens no empty row after it.
    EXPECT_EQ(pane.rows(), 1U);
    for (const char* line : {"two\n", "three\n", "four\n", "five\n", "six\n", "seven\n", "eight\n", "nine\n", "ten\n"})
        area->appendText(line);
    // Ten lines were appended against maxLines 9, so the oldest, "one", is gone.
    EXPECT_EQ(area->text(), "two\nthree\nfour\nfive\nsix\nseven\neight\nnine\nten\n");
    ASSERT_EQ(pane.rows(), 9U);
    ASSERT_GE(pane.visibleRows(), 2U);
    ASSERT_LT(pane.visibleRows(), 9U) << "the lines must outgrow the box";
    EXPECT_TRUE(pane.atEnd());
    // At least 1, since the view is at the end and shows fewer than nine rows. The first - 1 below
    // therefore can't wrap around.
    const std::size_t first = pane.firstRow();
    // The newest line, and the first in sight, lie wholly inside the box, under its padding.
    EXPECT_LE(lineTop(*area, 9), 60 - 4);
    EXPECT_GE(lineTop(*area, first), 4);
    EXPECT_LT(lineTop(*area, first - 1), 4) << "the line before is out of sight";

    // A drag down by the whole text goes back to the first line, and stays there while more is said.
    press(Point{100, 20});
    moveTo(Point{100, 200});
    release();
    EXPECT_EQ(pane.firstRow(), 0U);
    EXPECT_DOUBLE_EQ(lineTop(*area, 0), 4);
    area->appendText("eleven\n");
    EXPECT_EQ(pane.firstRow(), 0U);
    // The limit of nine has now dropped "two". The view stays at row 0, so the line at its top
    // changes although the row number does not.
    EXPECT_EQ(area->text().substr(0, 6), "three\n");

    // Dragged back to the end, it follows again.
    press(Point{100, 40});
    moveTo(Point{100, -100});
    release();
    EXPECT_TRUE(pane.atEnd());
    area->appendText("twelve\n");
    EXPECT_TRUE(pane.atEnd());
    EXPECT_LE(lineTop(*area, pane.rows()), 60 - 4);

    // A box lower than a line still shows its one line.
    const auto low = put(make<TextArea>(TextArea::Params{.width = 200, .height = 12, .fontSize = 12, .padding = 2}));
    low->setText("low");
    EXPECT_EQ(low->scrollPane().firstRow(), 0U);
}

TEST_F(TextControls, AnAreaDrawsAFallbackForMalformedText) {
    const auto area = put(make<TextArea>(TextArea::Params{.width = 300, .height = 60}));
    const auto widthOf = [&](const std::string& text) {
        area->setText(text);
        return area->field().textBounds().width;
    };
    // The reference text holds the same readable characters as both others, so a greater width can
    // only come from the fallback drawn in addition. 0xC3 opens a two-byte character, but the
    // bracket after it can't continue one and must survive. An input, unlike an area, drops such
    // bytes.
    const double clean = widthOf("bad ( glyph");
    EXPECT_GT(widthOf("bad \xc3( glyph"), clean) << "a malformed byte";
    EXPECT_GT(widthOf("bad (\xf0\x9f\xa6\x80 glyph"), clean) << "a character that the font lacks";
}

// Carries no data: the list tells its items apart by identity.
class Item final : public Object {};

// Counts how often the list hands its data over, which shows whether updateItem refreshes a row.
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
    // Rows are stacked by rowHeight, so index 2 starts at 2 * 20 = 40.
    EXPECT_EQ(list->rendererAt(2)->y(), 40);

    list->setSelectedIndex(2);
    EXPECT_TRUE(list->rendererAt(2)->isSelected());
    // The selected item moves from index 2 to 1 and stays selected. No change is signalled, as the
    // reported values below show.
    list->removeItem(items[0]);
    EXPECT_EQ(list->selectedItem(), items[2].get());
    EXPECT_EQ(list->rendererAt(1)->y(), 20);

    auto& row = dynamic_cast<Row&>(*list->rendererAt(0));
    const int commits = row.commits;
    list->updateItem(items[1]);
    EXPECT_EQ(row.commits, commits + 1);

    list->removeItem(items[2]);
    EXPECT_EQ(list->selectedIndex(), -1);
    // The index is past the end, so the selection stays at -1 and nothing is reported.
    list->setSelectedIndex(7);
    EXPECT_THAT(reported, ElementsAre(2, -1));
    list->setSelectedIndex(0);
    // Emptying the list also drops the selection, which is reported as the last -1.
    list->removeAll();
    EXPECT_EQ(list->size(), 0U);
    EXPECT_THAT(reported, ElementsAre(2, -1, 0, -1));
}

/// A row that can be touched, and taken by a tap as the network's rows are.
class TouchRow final : public ListItemRenderer {
public:
    // Forgets the press, so the ENDED phase that comes later no longer selects the row. A touch
    // that has become a drag depends on this.
    void cancelTouch() override { touched_ = false; }

protected:
    void construct() override {
        ListItemRenderer::construct();
        face_ = addChild(make<Quad>(1, 1));
        addEventListener(TouchEvent::TOUCH, this, &TouchRow::onTouch);
    }
    // The face is two units lower than the row, which leaves a gap between neighbours. A row's
    // bounds on the stage are therefore 26 high where rowHeight is 28.
    void layoutRow() override { face_->setSize(rowWidth(), rowHeight() - 2); }

private:
    void onTouch(TouchEvent& event) {
        if (event.getTouch(this, TouchPhase::BEGAN)) touched_ = true;
        if (touched_ && event.getTouch(this, TouchPhase::ENDED)) {
            touched_ = false;
            // Looks the index up at the moment of the tap, because removing items shifts the rows.
            owner()->setSelectedIndex(owner()->indexOf(data()));
        }
    }

    Ref<Quad> face_;
    bool touched_ = false;
};

class ScrollingList : public TextControls {
protected:
    static constexpr Rect FRAME{20, 30, 150, 170};
    // The frame is 170 high and 170 / 28 is a little over 6, so six whole rows fit and a remainder
    // is left over.
    static constexpr double ROW = 28;

    void SetUp() override {
        TextControls::SetUp();
        list = put(make<ListControl>(ListControl::Params{
                       .width = FRAME.width,
                       .height = FRAME.height,
                       .rowHeight = ROW,
                       .itemRenderer = [] { return Ref<ListItemRenderer>(make<TouchRow>()); },
                   }),
                   {FRAME.x, FRAME.y});
        for (Ref<Item>& item : items) {
            item = make<Item>();
            list->addItem(item);
        }
    }

    [[nodiscard]] Rect rowOnStage(std::size_t index) const { return list->rendererAt(index)->getBounds(&stage()); }
    /// At rest, every row lies wholly inside the part of the frame where rows are drawn, or wholly outside it.
    [[nodiscard]] std::vector<std::size_t> rowsInSight() const {
        const Rect view = list->scrollPane().getBounds(&stage());
        // The pane may be smaller than the frame but must not reach beyond it.
        EXPECT_EQ(view.intersected(FRAME), view);
        std::vector<std::size_t> inSight;
        for (std::size_t i = 0; i < list->size(); ++i) {
            const Rect row = rowOnStage(i);
            const Rect common = row.intersected(view);
            if (common.isEmpty()) continue;
            EXPECT_EQ(common, row) << "row " << i << " is cut at the edge";
            inSight.push_back(i);
        }
        return inSight;
    }
    void drag(double fromY, double toY) {
        press(Point{FRAME.x + 60, fromY});
        // Moves in four equal steps, so the list sees a drag under way and not a single jump.
        for (int step = 1; step <= 4; ++step) moveTo(Point{FRAME.x + 60, fromY + (toY - fromY) * step / 4});
        release();
    }

    Ref<ListControl> list;
    std::array<Ref<Item>, 15> items;
};

TEST_F(ScrollingList, IsDraggedToEveryRowWhichATapThenSelects) {
    ASSERT_EQ(list->scrollPane().visibleRows(), 6U);
    EXPECT_THAT(rowsInSight(), ElementsAre(0, 1, 2, 3, 4, 5));
    std::set<std::size_t> selected;
    // Up by two and a half rows at a time, settling on whole rows, to the end.
    for (int drags = 0; drags < 8 && selected.size() < items.size(); ++drags) {
        for (std::size_t row : rowsInSight()) {
            if (selected.contains(row)) continue;
            tap(rowOnStage(row).center());
            EXPECT_EQ(list->selectedIndex(), static_cast<int>(row));
            selected.insert(row);
        }
        const int before = list->selectedIndex();
        drag(FRAME.bottom() - 10, FRAME.bottom() - 10 - 2.5 * ROW);
        EXPECT_EQ(list->selectedIndex(), before) << "a drag is no tap";
    }
    EXPECT_EQ(selected.size(), items.size());
    EXPECT_TRUE(list->scrollPane().atEnd());
    EXPECT_THAT(rowsInSight(), ElementsAre(9, 10, 11, 12, 13, 14));

    // A touch on a row scrolled out of sight, below the frame, reaches nothing of the list.
    list->scrollPane().setFirstRow(0);
    // Back at the first row, row 6 would lie about here, 14 units under the frame. The selection
    // must stay at 14, the row tapped last.
    tap(Point{FRAME.x + 60, FRAME.bottom() + ROW / 2});
    EXPECT_EQ(list->selectedIndex(), 14);
}

TEST_F(ScrollingList, KeepsItsPlaceAsRowsComeAndGoAndTakesNoDragWhileDisabled) {
    list->scrollPane().scrollToEnd();
    ASSERT_EQ(list->scrollPane().firstRow(), 9U);
    list->removeItem(items[0]);
    list->removeItem(items[1]);
    // Fifteen rows less two leave 13, and 13 - 6 = 7 is the last first row possible.
    EXPECT_EQ(list->scrollPane().firstRow(), 7U) << "the last six rows still fill the frame";
    EXPECT_THAT(rowsInSight(), ElementsAre(7, 8, 9, 10, 11, 12));

    list->setEnabled(false);
    drag(FRAME.y + 20, FRAME.bottom() - 10);
    EXPECT_EQ(list->scrollPane().firstRow(), 7U);
    list->setEnabled(true);
    // Dragging down by exactly one row height brings back one earlier row, from 7 to 6.
    drag(FRAME.y + 20, FRAME.y + 20 + ROW);
    EXPECT_EQ(list->scrollPane().firstRow(), 6U);

    // A short list has nothing to drag, and a tap that wavers still selects.
    list->removeAll();
    EXPECT_EQ(list->scrollPane().firstRow(), 0U);
    list->addItem(items[0]);
    list->addItem(items[1]);
    press(rowOnStage(1).center());
    // The row's face is 26 high, so 10 units below its centre is still on the row.
    moveTo(rowOnStage(1).center() + Point{0, 10});
    release();
    EXPECT_EQ(list->selectedIndex(), 1);
    EXPECT_THAT(rowsInSight(), ElementsAre(0, 1));
}

} // namespace
} // namespace platform
