#pragma once

#include <string>

class QDialog;

// Shows a dialog modally; true when it was accepted.
bool RunModal(QDialog& dialog);

bool ConfirmMessage(const std::string& text);
void ShowErrorMessage(const std::string& text);
