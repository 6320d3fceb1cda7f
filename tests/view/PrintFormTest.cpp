/*
 * Runs the print options dialog and printing itself against a made-up list of printers. A scripted
 * driver is set up before a call that opens dialogs, since the call does not return until they
 * close; its steps answer the dialogs in the order they open. Afterwards the tests look at the
 * call's result, the view's preferences and print options, and whether the PDF file exists. The
 * printer list, the chosen printer and the PDF name live in one shared TPrinters instance, which
 * SetUp prepares for each test of the fixture.
 */
#include "TextViewFixture.h"

#include "framework/forms/EDAClientMessageForm.h"
#include "platform/memo/print/Printers.h"
#include "preferences/EditorPreferences.h"
#include "support/DialogDriver.h"
#include "support/TestPaths.h"
#include "view/TextPrinting.h"
#include "view/TextView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Positions in the printer list that SetUp installs; they must follow its order.
constexpr int Office = 0;
constexpr int PdfFile = 1;

class PrintFormTest : public TextViewFixture {
protected:
    void SetUp() override
    {
        TextViewFixture::SetUp();
        // Takes the place of the computer's own printers, so the tests do not depend on the
        // machine. It goes before SetPrinterIndex, whose number refers to this list.
        TPrinters::Instance().SetPrinterQuery([] { return std::vector<std::string>{"Office", TPrinters::PdfFileEntry}; });
        TPrinters::Instance().SetPrinterIndex(PdfFile);
        view = makeView();
        view->MemoSource().Text().LoadFromBytes("first line\nsecond line\n");
        // Whether this file exists tells a test if anything was printed.
        pdf = testpaths::freshDir("printform") / "out.pdf";
        TPrinters::Instance().SetPdfFileName(pdf.string());
    }
    void TearDown() override
    {
        // The shared instance outlives the test, so the made-up list is taken out again.
        TPrinters::Instance().SetPrinterQuery({});
        TextViewFixture::TearDown();
    }

    std::unique_ptr<TTextView> view;
    fs::path pdf;
};

TEST_F(PrintFormTest, OkTakesTheOptionsWithoutPrinting)
{
    // Written straight into the view's own preferences, without ApplyPreferences; the dialog must
    // read it from there and show it with two decimals.
    view->Preferences().PrintIndent = 0.5;
    TScriptedDriver driver({[](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Print Options");
        EXPECT_EQ(Find<QLabel>(dialog, "lblFileName").text(), "counter.vhd");
        EXPECT_EQ(Find<QLineEdit>(dialog, "MarginEdit").text(), "0.50");
        // Nothing is selected, so printing the selection cannot be chosen.
        EXPECT_FALSE(Find<QCheckBox>(dialog, "PrintSelCheck").isEnabled());
        EXPECT_EQ(Find<QComboBox>(dialog, "ChoosePrinterCombo").count(), 2);
        EXPECT_EQ(Find<QComboBox>(dialog, "ChoosePrinterCombo").currentIndex(), PdfFile);
        EXPECT_TRUE(Find<QCheckBox>(dialog, "HeaderCheck").isChecked());
        Find<QCheckBox>(dialog, "LineNumbersCheck").setChecked(true);
        Find<QCheckBox>(dialog, "UseColorCheck").setChecked(true);
        Find<QCheckBox>(dialog, "HeaderCheck").setChecked(false);
        Find<QCheckBox>(dialog, "WrapLinesCheck").setChecked(true);
        Press(dialog, "OkButton");
    }});
    EXPECT_TRUE(SetupPrint(*view, "counter.vhd"));
    EXPECT_TRUE(view->Preferences().PrintLineNumbers);
    EXPECT_TRUE(view->Preferences().PrintInColour);
    EXPECT_FALSE(view->Preferences().PrintHeader);
    // Three of these were ticked in the dialog. poPrintSyntax and poShowProgress were on without
    // being touched there, and poPrintHeader is missing because its box was cleared.
    EXPECT_EQ(view->PrintOptions(), (TPrintOptions{poLineNumbers, poInColor, poWrapLines, poPrintSyntax, poShowProgress}));
    EXPECT_EQ(view->PrintIndent(), std::lround(0.5 * view->logicalDpiX()));
    EXPECT_FALSE(fs::exists(pdf));
}

TEST_F(PrintFormTest, PrintPrintsAtOnceWithTheNewOptions)
{
    // Progress is switched off for this print, and the script has a single step, for the options
    // dialog.
    view->Preferences().ShowPrintProgress = false;
    // A selection has to exist before the dialog opens for PrintSelCheck to be enabled.
    view->MemoSource().Select({0, 0}, {0, 5});
    TScriptedDriver driver({[](QDialog& dialog) {
        EXPECT_TRUE(Find<QCheckBox>(dialog, "PrintSelCheck").isEnabled());
        Find<QCheckBox>(dialog, "PrintSelCheck").setChecked(true);
        Press(dialog, "PrintButton");
    }});
    EXPECT_TRUE(SetupPrint(*view, "counter.vhd"));
    EXPECT_TRUE(view->PrintOptions().Contains(poPrintSel));
    EXPECT_TRUE(fs::exists(pdf));
    // Each print asks anew where its PDF file goes.
    EXPECT_EQ(TPrinters::Instance().PdfFileName(), "");
}

TEST_F(PrintFormTest, CancelBringsBackThePrinterChosenBefore)
{
    const TPrintOptions before = view->PrintOptions();
    TScriptedDriver driver({[](QDialog& dialog) {
        auto& printers = Find<QComboBox>(dialog, "ChoosePrinterCombo");
        printers.setCurrentIndex(Office);
        // Qt emits activated when a user picks an entry, not on setCurrentIndex, so the signal is
        // sent by hand.
        emit printers.activated(Office);
        // The choice reaches the shared printers at once, while the dialog is still open, so
        // Cancel has to put the old index back.
        EXPECT_EQ(TPrinters::Instance().PrinterIndex(), Office);
        Find<QCheckBox>(dialog, "HeaderCheck").setChecked(false);
        Press(dialog, "CancelButton");
    }});
    EXPECT_FALSE(SetupPrint(*view, "counter.vhd"));
    EXPECT_EQ(TPrinters::Instance().PrinterIndex(), PdfFile);
    EXPECT_TRUE(view->Preferences().PrintHeader);
    EXPECT_EQ(view->PrintOptions(), before);
}

TEST_F(PrintFormTest, AMarginThatIsNoNumberIsReportedWhenLeavingTheField)
{
    std::vector<std::string> messages;
    // The first step is still running while the two message boxes open: one when the field loses
    // the focus, one when OK is pressed. The comma makes 1,5 no number, so that OK leaves the
    // dialog open; after 1.5 the next OK closes it.
    TScriptedDriver driver({
        [&](QDialog& dialog) {
            auto& margin = Find<QLineEdit>(dialog, "MarginEdit");
            margin.setText("1,5");
            // The event is sent directly, so the field's check runs without the focus really
            // moving. Afterwards the focus has to be on MarginEdit.
            QFocusEvent leaving(QEvent::FocusOut, Qt::TabFocusReason);
            QCoreApplication::sendEvent(&margin, &leaving);
            EXPECT_TRUE(Focused(dialog, "MarginEdit"));
            Press(dialog, "OkButton");
            EXPECT_TRUE(dialog.isVisible());
            margin.setText("1.5");
            Press(dialog, "OkButton");
        },
        [&](QDialog& box) {
            messages.push_back(dynamic_cast<TEDAClientMessageForm&>(box).Text().toStdString());
            Press(box, "OK");
        },
        [&](QDialog& box) {
            messages.push_back(dynamic_cast<TEDAClientMessageForm&>(box).Text().toStdString());
            Press(box, "OK");
        },
    });
    EXPECT_TRUE(SetupPrint(*view, "counter.vhd"));
    EXPECT_EQ(messages, (std::vector<std::string>{"Please enter a number", "Please enter a number"}));
    EXPECT_DOUBLE_EQ(view->Preferences().PrintIndent, 1.5);
    // At 96 dots per inch, 1.5 inches are 144 pixels.
    EXPECT_EQ(view->PrintIndent(), std::lround(1.5 * view->logicalDpiX()));
}

TEST_F(PrintFormTest, WithoutPrintersBothOperationsOnlySaySo)
{
    TPrinters::Instance().SetPrinterQuery([] { return std::vector<std::string>{}; });
    std::vector<std::string> messages;
    // Serves as both steps of the script. The copies share messages through the reference, so the
    // vector collects the two texts in order.
    auto record = [&](QDialog& box) {
        messages.push_back(dynamic_cast<TEDAClientMessageForm&>(box).Text().toStdString());
        Press(box, "OK");
    };
    TScriptedDriver driver({record, record});
    // The options dialog must not open here, as the script has steps for the two message boxes
    // alone.
    EXPECT_FALSE(SetupPrint(*view, "counter.vhd"));
    Print(*view, "counter.vhd");
    const std::string message = "There are no printers setup on your computer.";
    EXPECT_EQ(messages, (std::vector<std::string>{message, message}));
    EXPECT_FALSE(fs::exists(pdf));
}

TEST(PrintHeaderNameTest, StartsWithTheTitleFollowedByDateAndTime)
{
    const std::string name = PrintHeaderName("counter.vhd");
    EXPECT_TRUE(name.starts_with("counter.vhd ")) << name;
    // The title's 11 characters and two blanks make 13; more than 8 beyond that leaves room for a
    // date and a time without fixing their format.
    EXPECT_GT(name.size(), std::string("counter.vhd  ").size() + 8) << name;
}

}  // namespace
