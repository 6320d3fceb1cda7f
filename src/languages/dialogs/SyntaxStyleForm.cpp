/*
 * Lets the user edit one style's two colours, background switch and font flags in a fixed-size
 * modal dialog. EditStyle drives it: the constructor copies the style into the controls, ShowModal
 * runs, and Store copies the controls back only after mrOk. Until then the controls alone hold the
 * pending edit, so cancelling needs no undo. One table of font flags serves both directions.
 */
#include "languages/dialogs/SyntaxStyleForm.h"

#include "framework/HostColorDialog.h"
#include "framework/forms/ColorBox.h"
#include "framework/forms/ModalRunner.h"
#include "languages/dialogs/DialogParts.h"
#include "syntax/SyntaxScheme.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct TStyleBox {
    const char* name;
    const char* caption;
    TFontStyle style;
};

// The row index is also the index into the styleBoxes_ member, which has four slots: a further row
// needs a larger array there, or the constructor writes past its end.
constexpr TStyleBox styleBoxes[] = {
    {"Bold", "&Bold", fsBold},
    {"Italic", "&Italic", fsItalic},
    {"Underline", "&Underline", fsUnderline},
    {"Strikeout", "&Strikeout", fsStrikeOut},
};

}  // namespace

TSyntaxStyleForm::TSyntaxStyleForm(const TAttrItem& style)
    : TServerDialog(),
      foreground_(new TColorBox(this)),
      background_(new TColorBox(this)),
      useDefaultBackground_(new QCheckBox("Use &default background", this))
{
    setObjectName("SyntaxStyleForm");
    setWindowTitle("Edit Style");
    foreground_->setObjectName("ForegroundColor");
    background_->setObjectName("BackgroundColor");
    useDefaultBackground_->setObjectName("UseDefaultBackground");
    foreground_->SetColor(style.Font.Color);
    background_->SetColor(style.BackColor);
    useDefaultBackground_->setChecked(style.UseDefBack);

    auto* colors = new QGridLayout;
    const auto addColorRow = [&](int row, const char* label, TColorBox* swatch, const char* name,
                                 const char* caption) {
        colors->addWidget(new QLabel(label, this), row, 0);
        swatch->setMinimumSize(48, 20);
        colors->addWidget(swatch, row, 1);
        QPushButton* pick = NewButton(name, caption, this);
        // The swatch pointer is captured by value because a click comes long after this lambda's
        // parameters are gone.
        connect(pick, &QPushButton::clicked, this, [swatch] { PickColor(*swatch); });
        colors->addWidget(pick, row, 2);
    };
    addColorRow(0, "Foreground :", foreground_, "ForegroundButton", "&Color...");
    addColorRow(1, "Background :", background_, "BackgroundButton", "Col&or...");
    colors->addWidget(useDefaultBackground_, 2, 0, 1, 3);
    colors->setColumnStretch(1, 1);

    QGroupBox* group = NewGroup("FontStyleGroup", "Font Style", this);
    auto* boxes = new QVBoxLayout(group);
    for (size_t i = 0; i < std::size(styleBoxes); ++i) {
        const TStyleBox& box = styleBoxes[i];
        styleBoxes_[i] = NewCheck(box.name, box.caption, style.Font.Style & box.style, group);
        boxes->addWidget(styleBoxes_[i]);
    }

    LayOutFieldsAndGroup(*this, colors, group, [this] { accept(); }).ok->setFocus();
    // Comes last because the size hint is complete only once all the fields are laid out.
    setFixedSize(sizeHint());
}

void TSyntaxStyleForm::PickColor(TColorBox& swatch)
{
    // Passed by reference, the colour goes in as the swatch's present one and is put back only
    // when ChooseColor answers true.
    TColor color = swatch.Color();
    if (ChooseColor(color))
        swatch.SetColor(color);
}

void TSyntaxStyleForm::Store(TAttrItem& style) const
{
    style.Font.Color = foreground_->Color();
    style.BackColor = background_->Color();
    style.UseDefBack = useDefaultBackground_->isChecked();
    // Built up from zero, so an unchecked box clears its flag: Bold and Italic checked give fsBold
    // | fsItalic, whatever the style held before.
    TFontStyles fontStyle = 0;
    for (size_t i = 0; i < std::size(styleBoxes); ++i) {
        if (styleBoxes_[i]->isChecked())
            fontStyle |= styleBoxes[i].style;
    }
    style.Font.Style = fontStyle;
}

bool EditStyle(TAttrItem& style)
{
    TSyntaxStyleForm form(style);
    if (form.ShowModal() != mrOk)
        return false;
    form.Store(style);
    return true;
}
