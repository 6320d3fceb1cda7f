#pragma once

#include "framework/forms/ServerDialog.h"

#include <cstdint>
#include <optional>
#include <string>

class QLineEdit;
class TMemoSource;

// "Go to Line Number": asks for a one-based line number.
class TSearchgotoLineNumber : public TServerDialog {
public:
    TSearchgotoLineNumber();

    QLineEdit* LineNumberEdit;
};

// Shows the dialog with `shownLine`: the text entered, nothing when
// cancelled.
std::optional<std::string> AskLineNumber(int32_t shownLine);

// Asks for a line, shown one-based; `line` is zero-based. False when
// cancelled, `line` then unchanged. On OK a number N gives line N - 1, not
// below 0; text that is no number leaves `line` as it was.
bool GoToLineDialog(int32_t& line);

// Asks until the answer is a line of the text (a number beyond the end
// comes back in the dialog) and moves the caret there, keeping its column;
// false when cancelled.
bool GotoLineWithDialog(TMemoSource& source);
