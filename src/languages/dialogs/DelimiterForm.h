#pragma once

#include "framework/forms/ServerDialog.h"

#include <string>
#include <vector>

class QButtonGroup;
class QLabel;
class QLineEdit;

// What tells the comment and the string dialog apart.
struct TDelimiterFormText {
    const char* name;
    const char* caption;
    const char* leftLabel;
    const char* rightLabel;
    const char* groupCaption;
    std::vector<const char*> kinds;  // radio captions, kind 0 first
    int pairedOnlyKind;               // -1: the right delimiter always applies
};

// A left and right delimiter and a kind among radio buttons. The right edit
// is enabled, and required, only while it applies to the selected kind; a
// disabled right edit keeps its text, which is returned unchanged.
class TDelimiterForm : public TServerDialog {
public:
    TDelimiterForm(const TDelimiterFormText& text, const std::string& left,
                   const std::string& right, int kind);

    std::string Left() const;
    std::string Right() const;
    int Kind() const;

private:
    bool RightApplies() const;
    void KindChanged();
    void OkClicked();

    int pairedOnlyKind_;
    QLineEdit* leftEdit_;
    QLineEdit* rightEdit_;
    QLabel* rightLabel_;
    QButtonGroup* kinds_;
};

// The comment dialog: kinds single line (0), multi line (1), full line (2).
class TCommentForm : public TDelimiterForm {
public:
    TCommentForm(const std::string& left, const std::string& right, int kind);
};

// The string dialog: kinds single line (0) and multi line (1).
class TStringForm : public TDelimiterForm {
public:
    TStringForm(const std::string& left, const std::string& right, int kind);
};

// True on OK, with the texts as typed and the chosen kind.
bool EditComment(std::string& left, std::string& right, int& kind);
bool EditString(std::string& left, std::string& right, int& kind);
