/*
 * Exercises printing from the options dialog down to the PDF file, with a small stand-alone
 * control in place of an editor. SetupPrint shows the dialog, writes the accepted choices to the
 * control's preferences and has them turned into options and an indent; Print goes straight to the
 * printer with what the control already holds. The printer list, the chosen printer and the PDF
 * file name live in the TPrinters singleton, so the fixture sets them up afresh for each test.
 * Dialogs are modal, so the scripted steps must be installed before the call that opens them.
 */
#include "framework/forms/EDAClientMessageForm.h"
#include "platform/memo/MemoSource.h"
#include "platform/memo/print/Printers.h"
#include "preferences/EditorPreferences.h"
#include "support/DialogDriver.h"
#include "support/PdfPages.h"
#include "support/TestPaths.h"
#include "view/TextPrinting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// An editor control as printing sees it.
class TPrintableText : public TPrintableControl {
public:
    TPrintSource PrintSource() const override
    {
        TPrintSource printed(source.Text());
        // The selection stays unset when there is none, so that printing can tell this from a
        // selected range.
        if (source.HasSelection())
            printed.selection = source.Selection();
        return printed;
    }
    bool HasSelection() const override { return source.HasSelection(); }
    TPrintOptions& PrintOptions() override { return options; }
    int32_t PrintIndent() const override { return indent; }
    int PrintIndentPpi() const override { return 96; }
    TTextEditorPreferences& PrintPreferences() override { return preferences; }
    void ApplyPrintPreferences() override
    {
        // The current options go in along with the preferences, and the result replaces them. The
        // indent is turned from inches into pixels at 96 to the inch: 0.5 becomes 48.
        options = PrintOptionsFromPreferences(preferences, options);
        indent = PrintIndentPixels(preferences.PrintIndent, 96);
    }

    TMemoSource source;
    TTextEditorPreferences preferences;
    TPrintOptions options;
    int32_t indent = 0;
};

// Positions in the printer list that the fixture installs; they must follow the order of the names
// there.
constexpr int Office = 0;
constexpr int PdfFile = 1;

class PrintFormTest : public testing::Test {
protected:
    PrintFormTest()
    {
        // The list has to be in place before the index is set, because the index counts within it.
        TPrinters::Instance().SetPrinterQuery([] { return std::vector<std::string>{"Office", TPrinters::PdfFileEntry}; });
        TPrinters::Instance().SetPrinterIndex(PdfFile);
        control.source.Text().LoadFromBytes("first line\nsecond line\n");
        pdf = testpaths::freshDir("printform") / "out.pdf";
        // With a file name already set, a print does not stop to ask for one. The name lasts for
        // one print.
        TPrinters::Instance().SetPdfFileName(pdf.string());
    }
    // The singleton outlives the test, so the list is taken out again.
    ~PrintFormTest() override { TPrinters::Instance().SetPrinterQuery({}); }

    TPrintableText control;
    fs::path pdf;
};

TEST_F(PrintFormTest, OkTakesTheOptionsWithoutPrinting)
{
    control.preferences.PrintIndent = 0.5;
    TScriptedDriver driver({[](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Print Options");
        EXPECT_EQ(Find<QLabel>(dialog, "lblFileName").text(), "counter.vhd");
        EXPECT_EQ(Find<QLineEdit>(dialog, "MarginEdit").text(), "0.50");
        // Nothing is selected in the control, so printing the selection cannot be chosen.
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
    EXPECT_TRUE(SetupPrint(control, "counter.vhd"));
    EXPECT_TRUE(control.preferences.PrintLineNumbers);
    EXPECT_TRUE(control.preferences.PrintInColour);
    EXPECT_FALSE(control.preferences.PrintHeader);
    // Line numbers, colour and wrapping come from the boxes ticked above, and the header option is
    // absent because its box was cleared. The remaining two follow from preferences the dialog was
    // not asked to change.
    EXPECT_EQ(control.options, (TPrintOptions{poLineNumbers, poInColor, poWrapLines, poPrintSyntax, poShowProgress}));
    EXPECT_EQ(control.indent, 48);
    // The file name was set, so a print would have left a file here.
    EXPECT_FALSE(fs::exists(pdf));
}

TEST_F(PrintFormTest, PrintPrintsAtOnceWithTheNewOptions)
{
    // With the progress display off, the options dialog is the one dialog the script has to
    // answer.
    control.preferences.ShowPrintProgress = false;
    control.source.Select({0, 0}, {0, 5});
    TScriptedDriver driver({[](QDialog& dialog) {
        EXPECT_TRUE(Find<QCheckBox>(dialog, "PrintSelCheck").isEnabled());
        Find<QCheckBox>(dialog, "PrintSelCheck").setChecked(true);
        Press(dialog, "PrintButton");
    }});
    EXPECT_TRUE(SetupPrint(control, "counter.vhd"));
    EXPECT_TRUE(control.options.Contains(poPrintSel));
    // At 72 pixels to the inch the half-inch margin is 36 pixels; the checks below allow 2 less
    // for soft edges.
    const auto pages = RenderPdf(pdf, 72);
    ASSERT_EQ(pages.size(), 1u);
    // The printer's page margins: half an inch.
    EXPECT_GE(InkedArea(pages[0]).left(), 36 - 2);
    EXPECT_GE(InkedArea(pages[0]).top(), 36 - 2);
    // Each print asks anew where its PDF file goes.
    EXPECT_EQ(TPrinters::Instance().PdfFileName(), "");
}

TEST_F(PrintFormTest, CancelBringsBackThePrinterChosenBefore)
{
    const TPrintOptions before = control.options;
    TScriptedDriver driver({[](QDialog& dialog) {
        auto& printers = Find<QComboBox>(dialog, "ChoosePrinterCombo");
        printers.setCurrentIndex(Office);
        // QComboBox emits activated for a choice by the user, not for setCurrentIndex, so the test
        // emits it itself.
        emit printers.activated(Office);
        // The choice reaches the singleton while the dialog is still open, which is why Cancel has
        // to put the earlier printer back.
        EXPECT_EQ(TPrinters::Instance().PrinterIndex(), Office);
        Find<QCheckBox>(dialog, "HeaderCheck").setChecked(false);
        Press(dialog, "CancelButton");
    }});
    EXPECT_FALSE(SetupPrint(control, "counter.vhd"));
    EXPECT_EQ(TPrinters::Instance().PrinterIndex(), PdfFile);
    EXPECT_TRUE(control.preferences.PrintHeader);
    EXPECT_EQ(control.options, before);
}

TEST_F(PrintFormTest, AMarginThatIsNoNumberIsReportedWhenLeavingTheField)
{
    std::vector<std::string> messages;
    // Three modal runs are expected: the options dialog, then the message once for leaving the
    // field and once for pressing OK with the bad text.
    TScriptedDriver driver({
        [&](QDialog& dialog) {
            auto& margin = Find<QLineEdit>(dialog, "MarginEdit");
            margin.setText("1,5");
            // The event is delivered directly to the field, so its check runs without any real
            // change of focus.
            QFocusEvent leaving(QEvent::FocusOut, Qt::TabFocusReason);
            QCoreApplication::sendEvent(&margin, &leaving);
            EXPECT_TRUE(Focused(dialog, "MarginEdit"));
            Press(dialog, "OkButton");
            // OK must not close the dialog while the margin is no number; with "1.5" in the field
            // the second press does.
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
    EXPECT_TRUE(SetupPrint(control, "counter.vhd"));
    EXPECT_EQ(messages, (std::vector<std::string>{"Please enter a number", "Please enter a number"}));
    EXPECT_DOUBLE_EQ(control.preferences.PrintIndent, 1.5);
    // 1.5 inches at 96 pixels to the inch.
    EXPECT_EQ(control.indent, 144);
}

// The dialog is the active window with a margin that is no number in its
// field, which has the focus; `leave` moves on from there.
struct TLeavingCase {
    const char* name;
    std::function<void(QDialog&)> leave;
    bool checked;  // the message is shown
};

TEST_F(PrintFormTest, TheMarginIsCheckedWhenTheFocusMovesToAnotherControlOnly)
{
    const auto pressEscape = [](QDialog& dialog) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // Sent to the widget with the focus, as a real key press would be, and left to find its
        // way up to the dialog.
        QCoreApplication::sendEvent(dialog.focusWidget(), &escape);
    };
    const TLeavingCase cases[] = {
        {"tab to a check box",
         [](QDialog& dialog) { Find<QCheckBox>(dialog, "HeaderCheck").setFocus(Qt::TabFocusReason); }, true},
        {"click on the printer list",
         [](QDialog& dialog) { Find<QComboBox>(dialog, "ChoosePrinterCombo").setFocus(Qt::MouseFocusReason); }, true},
        {"escape", pressEscape, false},
        {"click on cancel",
         [](QDialog& dialog) {
             // The focus does move to another control here, but that control is Cancel, so the
             // margin is about to be discarded and no message may appear.
             Find<QWidget>(dialog, "CancelButton").setFocus(Qt::MouseFocusReason);
             Press(dialog, "CancelButton");
         },
         false},
        {"another application", [](QDialog&) { QApplication::setActiveWindow(nullptr); }, false},
    };
    for (const TLeavingCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> messages;
        bool backInTheField = false;
        // The same function serves every modal dialog in a case, so it first tells the message
        // box, which has no margin field, from the print dialog.
        TModalDriverScope driver([&](QDialog& dialog) {
            if (auto* box = dynamic_cast<TEDAClientMessageForm*>(&dialog)) {
                messages.push_back(box->Text().toStdString());
                Press(*box, "OK");
                return;
            }
            // Qt gives the keyboard focus to widgets of the active window, so the dialog is made
            // active before the field takes the focus.
            QApplication::setActiveWindow(&dialog);
            auto& margin = Find<QLineEdit>(dialog, "MarginEdit");
            margin.setFocus(Qt::OtherFocusReason);
            margin.setText("1,5");
            c.leave(dialog);
            // Read while the dialog still exists; the expectations after SetupPrint can no longer
            // look at it.
            backInTheField = Focused(dialog, "MarginEdit");
            // Escape and Cancel have closed the dialog by now. In the other cases it is still open
            // and must be ended, or SetupPrint would not return.
            if (dialog.isVisible())
                Press(dialog, "CancelButton");
        });
        EXPECT_FALSE(SetupPrint(control, "counter.vhd"));
        EXPECT_EQ(messages, c.checked ? std::vector<std::string>{"Please enter a number"} : std::vector<std::string>{});
        if (c.checked) {
            EXPECT_TRUE(backInTheField);
        }
    }
}

TEST_F(PrintFormTest, WithoutPrintersBothOperationsOnlySaySo)
{
    // Replaces the fixture's two entries with an empty list.
    TPrinters::Instance().SetPrinterQuery([] { return std::vector<std::string>{}; });
    std::vector<std::string> messages;
    auto record = [&](QDialog& box) {
        messages.push_back(dynamic_cast<TEDAClientMessageForm&>(box).Text().toStdString());
        Press(box, "OK");
    };
    // One step is for SetupPrint and one for Print, as both are expected to show the same message.
    TScriptedDriver driver({record, record});
    EXPECT_FALSE(SetupPrint(control, "counter.vhd"));
    Print(control, "counter.vhd");
    const std::string message = "There are no printers setup on your computer.";
    EXPECT_EQ(messages, (std::vector<std::string>{message, message}));
    EXPECT_FALSE(fs::exists(pdf));
}

// The PDF file entry asks for its file at each print; the dialog opens in
// the folder the last PDF file went to, in a later session too.
TEST_F(PrintFormTest, ThePdfFileDialogStartsInTheFolderUsedLast)
{
    control.preferences.ShowPrintProgress = false;
    // Print does not pass through the options dialog, so the preferences have to be turned into
    // options here.
    control.ApplyPrintPreferences();
    const fs::path folder = testpaths::freshDir("pdf-folder");
    const QString chosen = QString::fromStdString((folder / "first.pdf").string());
    // The first print chooses the folder and the second must start in it. Where the first one
    // starts depends on earlier use, so it is not checked.
    for (int print = 0; print < 2; ++print) {
        TPrinters::Instance().SetPdfFileName("");
        QString startFolder;
        TScriptedDriver driver({[&](QDialog& dialog) {
            auto& files = dynamic_cast<QFileDialog&>(dialog);
            startFolder = files.directory().absolutePath();
            files.selectFile(chosen);
            dialog.accept();  // the file dialog's own accept takes the chosen name
        }});
        Print(control, "counter.vhd");
        EXPECT_EQ(driver.Runs(), 1u);
        if (print > 0) {
            EXPECT_EQ(startFolder.toStdString(), folder.string());
        }
        EXPECT_TRUE(fs::exists(folder / "first.pdf"));
        // Removed so that the file found after the second pass must have been written by the
        // second print.
        fs::remove(folder / "first.pdf");
    }
}

// Past the limit a write fails as on a full disk, instead of ending the process.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &before_);
        // By default this signal ends the process, so it is ignored before the limit is lowered; a
        // write past the limit then returns an error.
        std::signal(SIGXFSZ, SIG_IGN);
        // The soft limit alone is lowered. The hard limit stays as it was, since an ordinary
        // process could not raise it again afterwards.
        const rlimit limited{bytes, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~TFileSizeLimit()
    {
        // The limit goes back up before the signal regains its default action, the reverse of the
        // order in the constructor.
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, SIG_DFL);
    }
    // A copy would restore the limit a second time, perhaps while the original still relies on it.
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
    rlimit before_{};
};

TEST_F(PrintFormTest, APrintTheDiskCannotHoldIsToldAndKeepsTheOldFile)
{
    control.preferences.ShowPrintProgress = false;
    control.ApplyPrintPreferences();
    testpaths::writeFile(pdf, "an old print\n");
    std::vector<std::string> messages;
    TScriptedDriver driver({[&](QDialog& box) {
        messages.push_back(dynamic_cast<TEDAClientMessageForm&>(box).Text().toStdString());
        Press(box, "OK");
    }});
    {
        // The limit holds for the whole process, so it is confined to this one print and lifted
        // before the files are examined. 2048 bytes are too few for the PDF of even this short
        // text.
        const TFileSizeLimit fullDisk(2048);
        Print(control, "counter.vhd");
    }
    EXPECT_EQ(testpaths::readFile(pdf), "an old print\n");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Could not print to \"" + pdf.string() + "\": " + std::strerror(EIO) +
                               ". The file was left as it was.");
    // The folder was fresh, so the old print must be its one entry.
    EXPECT_EQ(std::distance(fs::directory_iterator(pdf.parent_path()), fs::directory_iterator()), 1)
        << "no temporary left";

    // With room on the disk the same print replaces the old file.
    TPrinters::Instance().SetPdfFileName(pdf.string());
    Print(control, "counter.vhd");
    // The old content was plain text, so a page that renders shows the file was replaced.
    EXPECT_EQ(RenderPdf(pdf, 72).size(), 1u);
}

TEST(PrintHeaderNameTest, StartsWithTheTitleFollowedByDateAndTime)
{
    const std::string name = PrintHeaderName("counter.vhd");
    EXPECT_TRUE(name.starts_with("counter.vhd ")) << name;
    // The title and two spaces make 13 characters, so the name must have at least 22, which leaves
    // 9 or more for the date and time. Their exact text changes with the clock and is not
    // compared.
    EXPECT_GT(name.size(), std::string("counter.vhd  ").size() + 8) << name;
}

}  // namespace
