/*
 * Gives a form its view name and panel flag, answers for IServerView besides the base class's
 * interfaces, and sets the form's context help once, at construction.
 */
#include "framework/forms/AbstractServerView.h"

#include <QMetaObject>
#include <QVariant>

namespace {

constexpr const char* ContextHelpProperty = "ContextHelp";

void switchContextHelp(QWidget* form, bool on)
{
    // The property must be declared by the form's class: setProperty would otherwise add a dynamic
    // one.
    if (form && form->metaObject()->indexOfProperty(ContextHelpProperty) >= 0)
        form->setProperty(ContextHelpProperty, on);
}

}  // namespace

TAbstractServerView::TAbstractServerView(bool isPanel, const std::string& viewName, QWidget* form)
    : TExternalForm(form), isPanel(ToHostBool(isPanel)), viewName(viewName)
{
    switchContextHelp(form, isPanel);
}

void* TAbstractServerView::findInterface(const TGUID& iid)
{
    if (iid == IServerView::IID)
        return static_cast<IServerView*>(this);
    return TExternalForm::findInterface(iid);
}
