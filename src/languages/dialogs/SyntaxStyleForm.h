#pragma once

#include "framework/forms/ServerDialog.h"

class QCheckBox;
class TAttrItem;
class TColorBox;

// The colours and font style of one scheme style. The style itself changes
// only on OK; its ID and UseDefFont are never touched.
class TSyntaxStyleForm : public TServerDialog {
public:
    TSyntaxStyleForm(const TAttrItem& style);

    // Writes what the dialog shows into `style`.
    void Store(TAttrItem& style) const;

private:
    static void PickColor(TColorBox& swatch);

    TColorBox* foreground_;
    TColorBox* background_;
    QCheckBox* useDefaultBackground_;
    QCheckBox* styleBoxes_[4];
};

bool EditStyle(TAttrItem& style);
