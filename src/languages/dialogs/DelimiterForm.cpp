#include "languages/dialogs/DelimiterForm.h"

#include "framework/forms/ModalRunner.h"
#include "languages/dialogs/DialogParts.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const TDelimiterFormText commentText{"CommentForm",
                                     " Edit Comment",
                                     "Left Delimeter ",
                                     "Right Delimeter ",
                                     "Comment type ",
                                     {"Single line comment", "Multi line comment", "Full line comment"},
                                     1};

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
    if (form.ShowModal() != mrOk)
        return false;
    left = form.Left();
    right = form.Right();
    kind = form.Kind();
    return true;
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

    auto* fields = new QGridLayout;
    auto* leftLabel = new QLabel(text.leftLabel, this);
    leftLabel->setObjectName("LeftLabel");
    fields->addWidget(leftLabel, 0, 0);
    fields->addWidget(leftEdit_, 0, 1);
    fields->addWidget(rightLabel_, 1, 0);
    fields->addWidget(rightEdit_, 1, 1);

    auto* group = new QGroupBox(text.groupCaption, this);
    group->setObjectName("KindGroup");
    auto* radios = new QVBoxLayout(group);
    for (size_t i = 0; i < text.kinds.size(); ++i) {
        auto* radio = new QRadioButton(text.kinds[i], group);
        radio->setObjectName(QStringLiteral("Kind%1").arg(i));
        kinds_->addButton(radio, static_cast<int>(i));
        radios->addWidget(radio);
    }
    if (QAbstractButton* selected = kinds_->button(kind))
        selected->setChecked(true);
    connect(kinds_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            KindChanged();
    });

    auto* top = new QHBoxLayout;
    top->addLayout(fields, 1);
    top->addWidget(group);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    auto* buttons = new QHBoxLayout;
    connect(AddOkCancelRow(*this, *buttons).ok, &QPushButton::clicked, this, &TDelimiterForm::OkClicked);
    layout->addLayout(buttons);
    KindChanged();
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
    return std::max(kinds_->checkedId(), 0);
}

bool TDelimiterForm::RightApplies() const
{
    return pairedOnlyKind_ < 0 || Kind() == pairedOnlyKind_;
}

void TDelimiterForm::KindChanged()
{
    rightEdit_->setEnabled(RightApplies());
    rightLabel_->setEnabled(RightApplies());
}

void TDelimiterForm::OkClicked()
{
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
