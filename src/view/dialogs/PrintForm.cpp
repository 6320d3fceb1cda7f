/*
 * Runs the modal print options dialog and hands the user's choices back. The constructor fills the
 * controls from a preferences object held by reference, and that object stays untouched until
 * Confirm, which both the Print and the OK button reach, has a margin that parses. The printer
 * takes another path: a pick in the combo box goes at once to the shared TPrinters instance, so
 * reject has to put the earlier index back. PrintOptionsDialog wraps the form and, after mrOk,
 * reads the two results that are not preferences: whether to print now and whether to print the
 * selection.
 */
#include "view/dialogs/PrintForm.h"

#include "framework/TextUtilities.h"
#include "framework/forms/ClientMessageBox.h"
#include "framework/forms/ModalRunner.h"
#include "platform/memo/print/Printers.h"
#include "preferences/EditorPreferences.h"
#include "platform/vcl/qt/FormLayout.h"
#include "platform/vcl/qt/QtText.h"

#include <QFrame>
#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPushButton>

// previousPrinter_ is taken in the initializer list, before any control exists that could change
// the shared index; reject relies on it.
TPrintForm::TPrintForm(TTextEditorPreferences& preferences, const std::string& title, bool selectionExists,
                       bool printSelection)
    : preferences_(preferences), previousPrinter_(TPrinters::Instance().PrinterIndex())
{
    UseDesignFont(*this);
    setObjectName("PrintForm");
    setWindowTitle("Print Options");
    setFixedSize(460, 345);
    QWidget* tabControl = AddTabControl(this, 8, 8, 442, 298);
    BuildPrinterGroup(tabControl);
    BuildFileGroup(tabControl, title);
    BuildOptionsGroup(tabControl);

    PrintSelCheck->setEnabled(selectionExists);
    PrintSelCheck->setChecked(printSelection);
    HeaderCheck->setChecked(preferences.PrintHeader);
    LineNumbersCheck->setChecked(preferences.PrintLineNumbers);
    SyntaxPrintCheck->setChecked(preferences.PrintSyntax);
    UseColorCheck->setChecked(preferences.PrintInColour);
    ShowPrintProgress->setChecked(preferences.ShowPrintProgress);
    WrapLinesCheck->setChecked(preferences.WrapLinesForPrinting);
    MarginEdit->setText(QString::fromStdString(RealToText(preferences.PrintIndent)));
    FillPrinters();

    // Print and OK store the same settings and both close with mrOk; only the flag passed to
    // Confirm tells them apart afterwards.
    connect(AddButton(this, "PrintButton", "&Print", 214, 312), &QPushButton::clicked, this,
            [this] { Confirm(true); });
    connect(AddDefaultButton(this, "OkButton", "OK", 294, 312), &QPushButton::clicked, this, [this] { Confirm(false); });
    // Kept in a member because MovesToAnotherControl must recognise this button as the focus
    // target.
    CancelButton = AddButton(this, "CancelButton", "Cancel", 374, 312);
    connect(CancelButton, &QPushButton::clicked, this, &TPrintForm::reject);
}

void TPrintForm::BuildPrinterGroup(QWidget* tabControl)
{
    QGroupBox* group = AddGroup(tabControl, "ChoosePrinterGroup", "Choose Prin&ter", 13, 9, 414, 66);
    ChoosePrinterCombo = new QComboBox(group);
    ChoosePrinterCombo->setObjectName("ChoosePrinterCombo");
    ChoosePrinterCombo->setMaxVisibleItems(4);
    Place(ChoosePrinterCombo, 8, 24, 281, 21);
    // The activated signal comes only from a choice by the user, so FillPrinters can clear and
    // refill the list without changing the shared printer index.
    connect(ChoosePrinterCombo, &QComboBox::activated, this,
            [](int index) { TPrinters::Instance().SetPrinterIndex(index); });
    auto* setup = AddButton(group, "SetupButton", "P&roperties...", 312, 22);
    setup->resize(75, 24);
    connect(setup, &QPushButton::clicked, this, &TPrintForm::ShowPrinterSetup);
}

void TPrintForm::BuildFileGroup(QWidget* tabControl, const std::string& title)
{
    QGroupBox* group = AddGroup(tabControl, "FileToPrintGroup", "&File To Print", 13, 81, 414, 73);
    lblFileName = new QLabel(ToQString(title), group);
    lblFileName->setObjectName("lblFileName");
    Place(lblFileName, 11, 24, 395, 16);
    PrintSelCheck = AddCheck(group, "PrintSelCheck", "Print &selected block", 11, 42, 235);
}

void TPrintForm::BuildOptionsGroup(QWidget* tabControl)
{
    QGroupBox* group = AddGroup(tabControl, "OptionsGroup", "Opt&ions", 13, 161, 414, 121);
    HeaderCheck = AddCheck(group, "HeaderCheck", "Header/page &number", 11, 24, 173);
    LineNumbersCheck = AddCheck(group, "LineNumbersCheck", "&Line numbers", 11, 44, 121);
    SyntaxPrintCheck = AddCheck(group, "SyntaxPrintCheck", "Synta&x print", 11, 64, 150);
    UseColorCheck = AddCheck(group, "UseColorCheck", "Us&e color", 11, 84, 121);
    ShowPrintProgress = AddCheck(group, "ShowPrintProgress", "Show print pro&gress", 205, 24, 164);
    WrapLinesCheck = AddCheck(group, "WrapLinesCheck", "&Wrap lines", 205, 44, 121);
    MarginEdit = AddLabelledEdit(group, "Label1", "Left &margin (inches):", 205, 74, "MarginEdit", 312, 72, 81);
    // The filter lets the form see the focus leave this field and check the number at that moment,
    // not just on confirming.
    MarginEdit->installEventFilter(this);
}

bool TPrintForm::PrintSelection() const
{
    return PrintSelCheck->isChecked();
}

void TPrintForm::FillPrinters()
{
    const TPrinters& printers = TPrinters::Instance();
    ChoosePrinterCombo->clear();
    for (const std::string& name : printers.Names())
        ChoosePrinterCombo->addItem(ToQString(name));
    // A row number doubles as the printer index, here and in the activated handler, so the names
    // must stay in the order Names gives them, unsorted and unfiltered.
    ChoosePrinterCombo->setCurrentIndex(printers.PrinterIndex());
}

void TPrintForm::ShowPrinterSetup()
{
    setEnabled(false);
    QPageSetupDialog setup(&TPrinters::Instance().Printer(), this);
    setup.exec();
    setEnabled(true);
    // The refresh comes before the refill, because FillPrinters reads both the names and the
    // current index from TPrinters.
    TPrinters::Instance().Refresh();
    FillPrinters();
}

bool TPrintForm::eventFilter(QObject* watched, QEvent* event)
{
    // The returned margin is dropped here: the call is made for its message alone. The event still
    // goes on to the base class, so the field finishes its own focus handling.
    if (watched == MarginEdit && event->type() == QEvent::FocusOut &&
        MovesToAnotherControl(static_cast<const QFocusEvent&>(*event)))
        CheckedMargin();
    return TServerDialog::eventFilter(watched, event);
}

// Decides whether leaving the margin field should check it. Tab to a check box of this form gives
// true; a click on Cancel gives false, so a user with a bad number can still leave without being
// stopped by the message.
bool TPrintForm::MovesToAnotherControl(const QFocusEvent& leaving) const
{
    switch (leaving.reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::MouseFocusReason:
    case Qt::ShortcutFocusReason:
        break;
    default:
        return false;  // the dialog closes, or another window takes the focus
    }
    // The focus widget is already the one taking the focus.
    const QWidget* next = QApplication::focusWidget();
    // No new focus widget counts as staying in the dialog, so the margin is checked then too; a
    // widget of another window does not.
    return next != CancelButton && (!next || next->window() == this);
}

// Gives the margin as a number, or shows the message and gives nullopt. Both the focus filter and
// Confirm use it, so the field is parsed again on confirming even if it was checked before.
std::optional<double> TPrintForm::CheckedMargin()
{
    double margin = 0;
    if (TextToReal(FromQString(MarginEdit->text()), margin))
        return margin;
    // The message takes the focus; it comes back to the field afterwards.
    MarginEdit->removeEventFilter(this);
    ShowErrorMessage("Please enter a number");
    MarginEdit->setFocus();
    // Goes back on only after the focus has returned, so that none of the focus changes around the
    // message can start a second check.
    MarginEdit->installEventFilter(this);
    return std::nullopt;
}

void TPrintForm::Confirm(bool printNow)
{
    const std::optional<double> margin = CheckedMargin();
    // Leaving before the first assignment keeps the preferences all or nothing, and the dialog
    // stays open for a correction.
    if (!margin)
        return;
    preferences_.PrintHeader = HeaderCheck->isChecked();
    preferences_.PrintLineNumbers = LineNumbersCheck->isChecked();
    preferences_.PrintSyntax = SyntaxPrintCheck->isChecked();
    preferences_.PrintInColour = UseColorCheck->isChecked();
    preferences_.ShowPrintProgress = ShowPrintProgress->isChecked();
    preferences_.WrapLinesForPrinting = WrapLinesCheck->isChecked();
    preferences_.PrintIndent = *margin;
    printNow_ = printNow;
    done(mrOk);
}

// Only the printer index needs undoing, since the other controls have written nothing yet.
void TPrintForm::reject()
{
    TPrinters::Instance().SetPrinterIndex(previousPrinter_);
    TServerDialog::reject();
}

bool PrintOptionsDialog(const std::string& title, bool selectionExists, bool& printNow, bool& printSelection,
                        TTextEditorPreferences& preferences)
{
    TPrintForm form(preferences, title, selectionExists, printSelection);
    // Cleared before the dialog runs, so a cancelled call leaves it false, while printSelection
    // keeps the caller's value. Print ends with true and printNow true, OK with true and printNow
    // false.
    printNow = false;
    if (form.ShowModal() != mrOk)
        return false;
    printSelection = form.PrintSelection();
    printNow = form.PrintNow();
    return true;
}
