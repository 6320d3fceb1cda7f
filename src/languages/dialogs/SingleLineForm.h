#pragma once

#include "framework/forms/ServerDialog.h"

#include <QString>

#include <string>

class QLabel;
class QLineEdit;

// A one-line text input; OK is refused while the text is blank.
class TSingleLineForm : public TServerDialog {
public:
    TSingleLineForm(const std::string& caption, const std::string& labelText,
                    const std::string& value);

    // The text as 8-bit Latin-1, the way keywords and extensions are kept.
    std::string Value() const;
    QString Text() const;
    void SetText(const QString& text);

private:
    void OkClicked();

    QLabel* label_;
    QLineEdit* edit_;
};

// True on OK, with `value` set to the text as typed.
bool EditSingleLine(const std::string& caption, const std::string& labelText, std::string& value);
bool EditSingleLine(const std::string& caption, const std::string& labelText, QString& value);
