/*
 * One dialog serves comments and strings, driven by a TDelimiterFormText with the captions, the
 * kinds and the kind that needs a right delimiter. EditComment and EditString pick the form class,
 * and EditDelimiters builds it from the caller's values and passes both to RunPairForm. While the
 * form is open, a change of kind enables or disables the right edit, and OK closes it only when no
 * edit that applies is blank.
 */
#include "languages/dialogs/DelimiterForm.h"

#include "languages/dialogs/DialogParts.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// Only kind 1, the multi line comment, takes a right delimiter; the single line and full line
// kinds use the left one alone.
const TDelimiterFormText commentText{"CommentForm",
                                     " Edit Comment",
                                     "Left Delimeter ",
                                     "Right Delimeter ",
                                     "Comment type ",
                                     {"Single line comment", "Multi line comment", "Full line comment"},
                                     1};

// Both string kinds take a right delimiter, hence -1.
const TDelimiterFormText stringText{"StringForm",
                                    " Edit String",
                                    "Left Delimeter :",
                                    "Right Delimeter :",
                                    "String type :",
                                    {"Single line string", "Multi line string"},
                                    -1};

template <class Form>
bool EditDelimiters(std::string& left, std::string& right, int& kind)
{
    Form form(left, right, kind);
    return RunPairForm(form, left, right, kind);
}

}  // namespace

TDelimiterForm::TDelimiterForm(const TDelimiterFormText& text, const std::string& left,
                               const std::string& right, int kind)
    : TServerDialog(),
      pairedOnlyKind_(text.pairedOnlyKind),
      leftEdit_(NewTextEdit("LeftEdit", this)),
      rightEdit_(NewTextEdit("RightEdit", this)),
      rightLabel_(new QLabel(text.rightLabel, this)),
      kinds_(new QButtonGroup(this))
{
    setObjectName(text.name);
    setWindowTitle(text.caption);
    leftEdit_->setText(ToQString(left));
    rightEdit_->setText(ToQString(right));
    rightLabel_->setObjectName("RightLabel");

    auto* leftLabel = new QLabel(text.leftLabel, this);
    leftLabel->setObjectName("LeftLabel");
    QGridLayout* fields = NewPairFields(leftLabel, leftEdit_, rightLabel_, rightEdit_);

    // The buttons keep the order of text.kinds, so their object names run Kind0, Kind1 and so on.
    std::vector<TKindButton> buttons;
    for (size_t i = 0; i < text.kinds.size(); ++i)
        buttons.push_back({QStringLiteral("Kind%1").arg(i), text.kinds[i]});
    QGroupBox* group = NewKindGroup(text.groupCaption, buttons, *kinds_, kind, this, [this] { KindChanged(); });
    LayOutFieldsAndGroup(*this, fields, group, [this] { OkClicked(); });
    // Sets the right edit's first state for the kind passed in, before the user has clicked
    // anything.
    KindChanged();
    // The size is fixed last, because the hint depends on the finished layout.
    setFixedSize(sizeHint());
}

std::string TDelimiterForm::Left() const
{
    return FromQString(leftEdit_->text());
}

std::string TDelimiterForm::Right() const
{
    return FromQString(rightEdit_->text());
}

int TDelimiterForm::Kind() const
{
    // checkedId is -1 while no button is checked, which counts as kind 0.
    return std::max(kinds_->checkedId(), 0);
}

bool TDelimiterForm::RightApplies() const
{
    // With paired kind 1, kinds 0 and 2 give false and kind 1 gives true; a negative paired kind
    // gives true for every kind.
    return pairedOnlyKind_ < 0 || Kind() == pairedOnlyKind_;
}

void TDelimiterForm::KindChanged()
{
    rightEdit_->setEnabled(RightApplies());
    rightLabel_->setEnabled(RightApplies());
}

void TDelimiterForm::OkClicked()
{
    // A right edit that does not apply is left out of the check, so its being blank does not keep
    // the dialog open.
    if (!FocusFirstBlank({leftEdit_, RightApplies() ? rightEdit_ : nullptr}))
        accept();
}

TCommentForm::TCommentForm(const std::string& left, const std::string& right, int kind)
    : TDelimiterForm(commentText, left, right, kind)
{
}

TStringForm::TStringForm(const std::string& left, const std::string& right, int kind)
    : TDelimiterForm(stringText, left, right, kind)
{
}

bool EditComment(std::string& left, std::string& right, int& kind)
{
    return EditDelimiters<TCommentForm>(left, right, kind);
}

bool EditString(std::string& left, std::string& right, int& kind)
{
    return EditDelimiters<TStringForm>(left, right, kind);
}
