/*
 * Checks the text view from the outside: the line states and gutter pictures it defines when
 * built, the way it shares key presses with the host, and what it hands over for printing. The
 * fixture copies the gutter pictures into a host folder of the test's own before a view is made,
 * because building a view reads them from there. The key test also has a fake host as the current
 * client; it sends Qt events straight to the view, then compares what the host was asked with what
 * reached the text.
 */
#include "TextViewFixture.h"

#include "framework/FakeHost.h"
#include "framework/InterfacePtr.h"
#include "syntax/SyntaxParser.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include <stdexcept>

namespace {

class TextViewTest : public TextViewFixture {};

TEST_F(TextViewTest, ConstructionDefinesTheFourLineStates)
{
    struct Expected {
        const char* name;
        TColor text, back;
    };
    const Expected states[] = {{"BreakPoint", clWindow, clRed},
                               {"ExecutionPoint", clWindow, clBlue},
                               {"Error line", clWindow, clMaroon},
                               {"Disabled breakpoint", clRed, clLime}};
    // Fetched apart from the view, so that the indexes, counts and pictures below have the
    // untouched pack to be compared with.
    const TGutterImages packImages = DefaultGutterImages();
    const auto view = makeView();
    for (const Expected& state : states) {
        SCOPED_TRACE(state.name);
        const TTextStyle* style = view->TextStyles().At(view->TextStyles().IndexOf(state.name));
        ASSERT_NE(style, nullptr);
        EXPECT_EQ(style->FontColor, state.text);
        EXPECT_EQ(style->BackColor, state.back);
        EXPECT_EQ(style->FontStyle, 0);
        EXPECT_FALSE(style->UseMemoFont);
        EXPECT_FALSE(style->UseMemoColor);
        EXPECT_EQ(style->UpdateMemoColors, mcNone);
        const TGutterImage* image = view->GutterImgs().At(view->GutterImgs().IndexOf(state.name));
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->BookmarkIndex, -1);
        EXPECT_FALSE(image->Picture.isNull());
    }
    // The break point picture takes the place of the pack's own.
    EXPECT_EQ(view->GutterImgs().IndexOf("BreakPoint"), packImages.IndexOf("BreakPoint"));
    // Four states add three entries: BreakPoint keeps the index it has in the pack and gets a new
    // picture, while the other three names are appended.
    EXPECT_EQ(view->GutterImgs().Count(), packImages.Count() + 3);
    EXPECT_NE(view->GutterImgs().At(view->GutterImgs().IndexOf("BreakPoint"))->Picture,
              packImages.At(packImages.IndexOf("BreakPoint"))->Picture);
    EXPECT_TRUE(view->Keys().Empty());
    EXPECT_EQ(view->PrintOptions(), TPrintOptions{poShowProgress});
    EXPECT_TRUE(view->WantTabs());
    EXPECT_FALSE(view->KeyTakenByHost());
}

TEST_F(TextViewTest, APictureThatCannotBeReadFailsTheConstruction)
{
    for (const char* file : {"TextBreakpoint.bmp", "TextExecution.bmp", "TextError.bmp", "TextDisabledBreakpoint.bmp"}) {
        SCOPED_TRACE(file);
        const auto path = buttons() / file;
        // One file is spoiled per pass and its bytes are put back at the end, so the path in the
        // error must belong to this file and the next pass starts with four readable pictures.
        const std::string bytes = testpaths::readFile(path);
        testpaths::writeFile(path, "not a bitmap");
        try {
            makeView();
            ADD_FAILURE() << "constructed";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
        }
        testpaths::writeFile(path, bytes);
    }
}

TEST_F(TextViewTest, ThePicturesShowThroughTheirBackground)
{
    const auto view = makeView();
    const QImage& picture = view->GutterImgs().At(view->GutterImgs().IndexOf("BreakPoint"))->Picture;
    // The bottom left pixel is background and must be fully transparent; the pixel just off the
    // centre belongs to the mark and keeps its red.
    EXPECT_EQ(qAlpha(picture.pixel(0, picture.height() - 1)), 0);
    EXPECT_EQ(QColor(picture.pixel(picture.width() / 2 + 1, picture.height() / 2 + 1)), QColor(Qt::red));
}

// A host that takes the keys it is told to.
class ShortcutHost : public TFakeClient {
public:
    int32_t IsShortcut(int32_t key, int32_t alt, int32_t shift, int32_t ctrl) override
    {
        asked.push_back({key, alt, shift, ctrl});
        // The answer is -1 for yes and 0 for no, the same form in which the modifiers arrive.
        return key == takenKey ? -1 : 0;
    }
    void RunPendingShortcut() override { ++shortcutsRun; }

    struct Ask {
        int32_t key, alt, shift, ctrl;
        bool operator==(const Ask&) const = default;
    };
    std::vector<Ask> asked;
    int32_t takenKey = 0;
    int shortcutsRun = 0;
};

class HostKeysTest : public TextViewHostFixture<ShortcutHost> {
protected:
    void key(TTextView& view, int qtKey, Qt::KeyboardModifiers modifiers, const QString& text)
    {
        QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
        QApplication::sendEvent(&view, &press);
    }
};

TEST_F(HostKeysTest, AKeyTheHostTakesNeverInsertsItsCharacter)
{
    const auto view = makeView();
    const TTextEditorPreferences defaults;
    // A new view has an empty key set, as the construction test checks, and the Left key at the
    // end needs one to move the caret.
    view->ApplyPreferences(defaults);
    host_->takenKey = 'Q';
    key(*view, Qt::Key_Q, Qt::ShiftModifier, "Q");
    EXPECT_TRUE(view->KeyTakenByHost());
    EXPECT_EQ(host_->shortcutsRun, 1);
    // Shift alone was held, so in the order key, alt, shift, ctrl the host sees Q, 0, -1, 0.
    EXPECT_EQ(host_->asked.back(), (ShortcutHost::Ask{'Q', 0, -1, 0}));
    // A character that still arrives for it is dropped.
    QInputMethodEvent late;
    late.setCommitString("q");
    QApplication::sendEvent(view.get(), &late);
    EXPECT_EQ(view->MemoSource().Text().Line(0), "");

    key(*view, Qt::Key_W, Qt::ControlModifier | Qt::AltModifier, "w");
    // The host declines W, so the flag left by Q is cleared, the character is inserted in spite of
    // Ctrl and Alt, and the count of shortcuts run stays at 1.
    EXPECT_FALSE(view->KeyTakenByHost());
    EXPECT_EQ(host_->asked.back(), (ShortcutHost::Ask{'W', -1, 0, -1}));
    EXPECT_EQ(view->MemoSource().Text().Line(0), "w");
    EXPECT_EQ(host_->shortcutsRun, 1);

    // Keys the host leaves run the key set in place.
    key(*view, Qt::Key_Left, Qt::NoModifier, "");
    // Inserting "w" left the caret at column 1, so one step to the left gives 0.
    EXPECT_EQ(view->MemoSource().CaretColumn(), 0);
}

}  // namespace

namespace {

TEST_F(TextViewTest, PrintingTakesTheTextFontColouringAndSelection)
{
    const auto view = makeView();
    TSyntaxParser parser;
    view->MemoSource().SetSyntaxParser(&parser);
    view->MemoSource().Text().LoadFromBytes("one\ntwo\n");
    for (bool colour : {true, false}) {
        view->SetOptions(colour ? TMemoOptions{moColorSyntax} : TMemoOptions{});
        EXPECT_EQ(view->PrintSource().colouring, colour ? &view->MemoSource().Colouring() : nullptr);
    }
    EXPECT_FALSE(view->PrintSource().selection);
    view->MemoSource().Select({0, 1}, {1, 2});
    const TPrintSource printed = view->PrintSource();
    ASSERT_TRUE(printed.selection);
    EXPECT_EQ(printed.selection->Start(), (TextPosition{0, 1}));
    // Addresses are compared here because printing works on the view's own text and tab rack, not
    // on copies of them.
    EXPECT_EQ(&printed.text, &view->MemoSource().Text());
    EXPECT_EQ(printed.font, view->Font());
    EXPECT_EQ(printed.tabs, &view->MemoSource().TabRack());
    // The parser is declared after the view and so is destroyed before it; it has to be detached
    // first.
    view->MemoSource().SetSyntaxParser(nullptr);
}

}  // namespace
