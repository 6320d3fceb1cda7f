#pragma once

#include "framework/forms/EDAClientMessageForm.h"

#include <cstdint>
#include <string>

// Shows a message box with `caption` and answers the modal result of the
// button pressed (mrCancel when it was closed by its frame). Texts are
// 8-bit, shown as Latin-1.
int32_t ClientMessageBox(const std::string& text, const std::string& caption, TMsgDlgType kind,
                         TMsgDlgButtons buttons);

// "Halvorn Error" with OK.
void ShowErrorMessage(const std::string& text);
// "Halvorn Information" with OK.
void ShowInformationMessage(const std::string& text);
// "Confirm" with Yes and No; true when Yes was pressed.
bool ConfirmMessage(const std::string& text);
