#pragma once

#include "framework/forms/ServerDialog.h"

#include <string>

class QLineEdit;

// A two-line text input; OK is refused while either text is blank.
class TDualLineForm : public TServerDialog {
public:
    TDualLineForm(const std::string& caption, const std::string& leftLabel,
                  const std::string& rightLabel, const std::string& leftValue, const std::string& rightValue);

    std::string LeftValue() const;
    std::string RightValue() const;

private:
    void OkClicked();

    QLineEdit* leftEdit_;
    QLineEdit* rightEdit_;
};

// True on OK, with both values set to the texts as typed.
bool EditDualLine(const std::string& caption, const std::string& leftLabel,
                  const std::string& rightLabel, std::string& leftValue, std::string& rightValue);
