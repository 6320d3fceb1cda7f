#pragma once

#include "framework/forms/ServerDialog.h"

#include <string>

class QLabel;
class QLineEdit;

// A one-line text input; OK is refused while the text is blank.
class TSingleLineForm : public TServerDialog {
public:
    TSingleLineForm(const std::string& caption, const std::string& labelText,
                    const std::string& value);

    std::string Value() const;

private:
    void OkClicked();

    QLabel* label_;
    QLineEdit* edit_;
};

// True on OK, with `value` set to the text as typed.
bool EditSingleLine(const std::string& caption, const std::string& labelText, std::string& value);
