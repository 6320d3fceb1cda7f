#pragma once

#include "framework/forms/ServerDialog.h"

#include <optional>
#include <string>

class QCheckBox;
class QComboBox;
class QFocusEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class TTextEditorPreferences;

// "Print Options": the printer, what to print and how. Choosing a printer
// makes it current at once; Cancel brings back the one current before.
class TPrintForm : public TServerDialog {
public:
    TPrintForm(TTextEditorPreferences& preferences, const std::string& title, bool selectionExists,
               bool printSelection);

    bool PrintNow() const { return printNow_; }
    bool PrintSelection() const;

    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildPrinterGroup(QWidget* tabControl);
    void BuildFileGroup(QWidget* tabControl, const std::string& title);
    void BuildOptionsGroup(QWidget* tabControl);
    void FillPrinters();
    void ShowPrinterSetup();
    // Leaving the margin for another control of the dialog (not for Cancel,
    // a closing dialog or another window) checks the margin.
    bool MovesToAnotherControl(const QFocusEvent& leaving) const;
    // The margin as typed; none, with the message shown and the focus on
    // the field, when it is not a number.
    std::optional<double> CheckedMargin();
    void Confirm(bool printNow);

    TTextEditorPreferences& preferences_;
    int previousPrinter_;
    bool printNow_ = false;
    QComboBox* ChoosePrinterCombo = nullptr;
    QLabel* lblFileName = nullptr;
    QCheckBox* PrintSelCheck = nullptr;
    QCheckBox* HeaderCheck = nullptr;
    QCheckBox* LineNumbersCheck = nullptr;
    QCheckBox* SyntaxPrintCheck = nullptr;
    QCheckBox* UseColorCheck = nullptr;
    QCheckBox* ShowPrintProgress = nullptr;
    QCheckBox* WrapLinesCheck = nullptr;
    QLineEdit* MarginEdit = nullptr;
    QPushButton* CancelButton = nullptr;
};

// Runs the dialog; true when confirmed with OK or Print, and only then are
// `preferences` and `printSelection` changed. `printNow`: Print was pressed.
bool PrintOptionsDialog(const std::string& title, bool selectionExists, bool& printNow, bool& printSelection,
                        TTextEditorPreferences& preferences);
