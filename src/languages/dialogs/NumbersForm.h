#pragma once

#include "framework/forms/ServerDialog.h"

#include <string>

class QButtonGroup;
class QLabel;
class QLineEdit;

// Kinds of number entries, as the numbers dialog numbers its radio buttons.
enum TNumberKind { nkPrefix = 0, nkSuffix = 1, nkPrefixAndSuffix = 2 };

// A number prefix, suffix, or prefix-and-suffix pair. The right edit shows
// only for a pair; "Prefix and Suffix" is offered when allowed or when the
// entry already is a pair.
class TNumbersForm : public TServerDialog {
public:
    TNumbersForm(bool allowPrefixAndSuffix, const std::string& left, int kind,
                 const std::string& right);

    std::string Left() const;
    std::string Right() const;
    int Kind() const;

private:
    void KindChanged();
    void OkClicked();

    QLineEdit* leftEdit_;
    QLineEdit* rightEdit_;
    QLabel* leftLabel_;
    QLabel* rightLabel_;
    QButtonGroup* kinds_;
};

bool EditNumber(bool allowPrefixAndSuffix, std::string& left, int& kind, std::string& right);
