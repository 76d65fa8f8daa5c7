/*
 * Types into a TextField, sets its text from code and taps it, then checks its text, label, focus
 * and delegate calls. Opening the keyboard gives a field the focus, which typing needs and which
 * one field holds at a time. The fixture is the delegate and writes each call into calls as a
 * short string, so one comparison covers both content and order. Text set from code obeys the same
 * length limit but is not reported. The background test draws a separate field and reads pixels
 * back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextField.h"
#include "support/DirectorFixture.h"
#include "support/GLTestContext.h"
#include "support/Gestures.h"

using namespace engine;

namespace {

// The tattoo studio's text box: 350 × 80, placeholder "Enter Text", at most 10 characters.
class TextFieldTest : public gwtest::DirectorFixture, public TextFieldDelegate {
  protected:
    void SetUp() override {
        testsupport::glRenderer();
        DirectorFixture::SetUp();
        scene = runNewScene();
        field = TextField::create(Size(350, 80), "no such background.png");
        field->setPlaceholder("Enter Text");
        field->setMaxLength(10);
        field->setDelegate(this);
        field->setPosition(384, 700);
        scene->addChild(field, 100);
    }

    void textFieldEditingBegan(TextField*) override { calls.push_back("began"); }
    void textFieldEditingEnded(TextField*) override { calls.push_back("ended"); }
    // The entry holds the whole text after the change, not the piece typed: "c" after "ab" gives
    // "changed abc".
    void textFieldTextChanged(TextField*, const std::string& text) override {
        calls.push_back("changed " + text);
    }
    void textFieldReturned(TextField*) override { calls.push_back("return"); }

    Scene* scene = nullptr;
    TextField* field = nullptr;
    std::vector<std::string> calls;
};

TEST_F(TextFieldTest, DelegateHearsBeganChangedReturnEndedInOrder) {
    field->openKeyboard();
    field->insertText("ab");
    field->insertText("c");
    // Return also closes the keyboard, so "ended" follows "return" and no field keeps the focus.
    field->pressReturn();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"began", "changed ab", "changed abc", "return", "ended"}));
    EXPECT_EQ(field->text(), "abc");
    EXPECT_FALSE(field->isEditing());
    EXPECT_EQ(TextField::focused(), nullptr);
}

TEST_F(TextFieldTest, TheEleventhCodePointIsRefused) {
    field->openKeyboard();
    // Text that is too long is cut, not refused whole: the first ten characters go in and only X
    // is lost.
    field->insertText("0123456789X");
    EXPECT_EQ(field->text(), "0123456789");
    // The field is full, so nothing changes and the delegate gets no further call.
    field->insertText("Y");
    EXPECT_EQ(field->text(), "0123456789");
    EXPECT_EQ(calls, (std::vector<std::string>{"began", "changed 0123456789"}));

    field->setText("");
    // The limit counts code points, not bytes; ten bytes would hold only five of these letters.
    field->insertText(
        "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"
        "\xc3\xa9\xc3\xa9");
    EXPECT_EQ(field->text().size(), 20u);  // ten two-byte code points
}

TEST_F(TextFieldTest, TypingNeedsTheFocusAndDropsLineBreaks) {
    // No keyboard is open yet, so both the text and the return are dropped without a call.
    field->insertText("lost");
    field->pressReturn();
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(calls.empty());
    field->openKeyboard();
    // Opening a field that is already open must not report "began" again.
    field->openKeyboard();
    // The line feed, the carriage return and the tab are dropped; the letters around them arrive
    // as one change.
    field->insertText("a\nb\r\t");
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(calls, (std::vector<std::string>{"began", "changed ab"}));
}

TEST_F(TextFieldTest, LabelShowsPlaceholderWhileEmpty) {
    // The placeholder exists only in the label; text() stays empty while it shows.
    EXPECT_EQ(field->label()->string(), "Enter Text");
    field->setText("Hi");
    EXPECT_EQ(field->label()->string(), "Hi");
    EXPECT_EQ(field->label()->color(), (Rgb{0, 0, 0}));
    field->setText("");
    EXPECT_EQ(field->label()->string(), "Enter Text");
    field->setText("a much longer text");
    EXPECT_EQ(field->text(), "a much lon");
    // None of the setText() calls above may reach the delegate, not even the one that was cut to
    // ten characters.
    EXPECT_TRUE(calls.empty());
}

TEST_F(TextFieldTest, TapOnTheShownBoxOpensTheKeyboard) {
    gwtest::tap({384, 700});
    EXPECT_TRUE(field->isEditing());
    EXPECT_EQ(calls, std::vector<std::string>{"began"});

    field->closeKeyboard();
    // The tap stays where it was and the box moves away, so a hit test on the old place would fail
    // here.
    field->setPosition(100000, 100000);
    gwtest::tap({384, 700});
    EXPECT_FALSE(field->isEditing());
    // A drag that leaves the box opens nothing either.
    field->setPosition(384, 700);
    // The touch begins inside the box, whose upper edge is at y 740, and ends at 900: the keyboard
    // opens only for a touch that also ends on the box.
    gwtest::drag({384, 700}, {{384, 900}});
    EXPECT_FALSE(field->isEditing());
}

TEST_F(TextFieldTest, BackgroundIsANineSliceFillingTheBox) {
    // A 30 × 30 picture: a red border 10 wide round a blue centre.
    TextField* boxed = TextField::create(Size(350, 80), GW_TEST_FIXTURES "/widgets/frame.png");
    boxed->setPosition(384, 300);
    Renderer& renderer = testsupport::glRenderer();
    renderer.setDesignSize(Size(768, 1024));
    renderer.beginFrame();
    // This field is in no scene, so it is visited directly; with the identity transform its
    // position is its place in the window.
    boxed->visit(renderer, AffineTransform::identity(), 0);
    Image* frame = renderer.captureFrame();
    ASSERT_NE(frame, nullptr);
    // The box spans x 209..559 and y 260..340, rows 684..764 from the top. The border keeps its
    // width of 10; the centre stretches.
    const Rgba red{255, 0, 0, 255}, blue{0, 0, 255, 255}, black{0, 0, 0, 255};
    auto at = [&](int x, int y) { return testsupport::pixelAt(*frame, x, y); };
    // Plain stretching from 30 to 350 would make the side borders about 117 wide and turn x 245
    // and 523 red. Likewise row 699 would be red under a top border of about 27.
    EXPECT_EQ(at(214, 724), red);
    EXPECT_EQ(at(245, 724), blue);
    EXPECT_EQ(at(384, 724), blue);
    EXPECT_EQ(at(523, 724), blue);
    EXPECT_EQ(at(554, 724), red);
    EXPECT_EQ(at(384, 689), red);
    EXPECT_EQ(at(384, 699), blue);
    EXPECT_EQ(at(384, 759), red);
    // These four points lie two pixels outside the box, one on each side.
    EXPECT_EQ(at(207, 724), black);
    EXPECT_EQ(at(561, 724), black);
    EXPECT_EQ(at(384, 682), black);
    EXPECT_EQ(at(384, 766), black);
}

TEST_F(TextFieldTest, OpeningAnotherFieldEndsTheFirst) {
    TextField* other = TextField::create(Size(100, 40), "");
    scene->addChild(other);
    field->openKeyboard();
    other->openKeyboard();
    EXPECT_EQ(TextField::focused(), other);
    // Only the first field has a delegate, so the second field's own start is not in the list.
    EXPECT_EQ(calls, (std::vector<std::string>{"began", "ended"}));
    // Removing the focused field must clear the focus, or focused() would go on naming a field
    // that has left the scene.
    other->removeFromParent();
    EXPECT_EQ(TextField::focused(), nullptr);
}

}  // namespace
