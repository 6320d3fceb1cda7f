#pragma once

#include "framework/forms/ServerDialog.h"

#include <cstdint>
#include <optional>
#include <string>

class QLineEdit;

// "Go to Line Number": asks for a one-based line number.
class TSearchgotoLineNumber : public TServerDialog {
public:
    TSearchgotoLineNumber();

    QLineEdit* LineNumberEdit;

protected:
    // The number shown is selected, so that typing replaces it.
    void showEvent(QShowEvent* event) override;
};

// Shows the dialog with `shownLine`: the text entered, nothing when
// cancelled. The text storage reads the number and asks again while it is
// no line of the text.
std::optional<std::string> AskLineNumber(int32_t shownLine);
