#pragma once

#include "framework/forms/ServerDialog.h"
#include "platform/vcl/Graphics.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TColorBox;
class TTextEditorPreferences;

// "Preferences": edits one preferences object, which changes only when the
// user confirms with valid block indent, margin width and tab stops.
class TPreferencesDialog : public TServerDialog {
public:
    explicit TPreferencesDialog(TTextEditorPreferences& preferences);

    void FillControls(const TTextEditorPreferences& preferences);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* BuildOptionsPage();
    QWidget* BuildGeneralPage();
    QLineEdit* AddEntry(QWidget* page, const char* name, const QString& caption, int top);
    void UpdateWrapButtons();
    void ShowWorkingFont();
    void ChangeFont();
    void ChangeColor();
    void Confirm();
    void WriteBack() const;

    TTextEditorPreferences& preferences_;
    TFont workingFont_;
    std::vector<QCheckBox*> checks_;  // in the order of the option table
    QCheckBox* WordWrap = nullptr;
    QRadioButton* WrapAtMargin = nullptr;
    QRadioButton* WrapAtWindow = nullptr;
    QComboBox* KeyMapping = nullptr;
    QComboBox* NewFileEncoding = nullptr;
    QLineEdit* BlockIndent = nullptr;
    QLineEdit* MarginWidth = nullptr;
    QLineEdit* TabStops = nullptr;
    TColorBox* BackgroundColor = nullptr;
    QLabel* FontLabel = nullptr;
    QPushButton* DefaultButton = nullptr;
};

// Opens the dialog on `preferences`; true when confirmed, and only then are
// they changed.
bool ShowPreferencesDialog(TTextEditorPreferences& preferences);
