/*
 * Walks a widget tree from the top down and restyles its labels and check boxes. The grey-text
 * test reads the palette a widget has at that moment, so colours must be set before
 * ApplyDialogLook runs.
 */
#include "framework/forms/DialogLook.h"

#include "platform/vcl/qt/QtColors.h"

#include <QCheckBox>
#include <QLabel>
#include <QPalette>

namespace {

constexpr int CheckBoxHeight = 19;

bool writtenInGreyText(const QWidget& widget)
{
    return widget.palette().color(QPalette::Active, widget.foregroundRole()) == ToQColor(clGrayText);
}

void applyGreyTextRule(QWidget& widget)
{
    if (!writtenInGreyText(widget))
        return;
    QPalette palette = widget.palette();
    // With no colour group named, the colour goes to the active, inactive and disabled states
    // alike, though the test above reads the active one.
    palette.setColor(widget.foregroundRole(), ToQColor(cl3DDkShadow));
    widget.setPalette(palette);
    QFont font = widget.font();
    // Built at run time: Qt's font cache keeps the name past the library's unload.
    font.setFamily(QString::fromLatin1("Arial"));
    widget.setFont(font);
}

void applyToOne(QWidget& widget)
{
    if (qobject_cast<QLabel*>(&widget)) {
        applyGreyTextRule(widget);
    } else if (qobject_cast<QCheckBox*>(&widget)) {
        widget.setFixedHeight(CheckBoxHeight);
        applyGreyTextRule(widget);
    }
}

}  // namespace

void ApplyDialogLook(QWidget& widget)
{
    applyToOne(widget);
    for (QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        ApplyDialogLook(*child);
}
