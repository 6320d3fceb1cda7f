/*
 * Wraps a widget as a form that a host can embed, move, show and focus through an interface. The
 * widget sits in a guarded pointer, because a host window may delete it first, and the calls that
 * use it test that pointer. Setting a holder does not embed the form yet: AttachToHolder does, in
 * the window the holder names at that time. Views register in a shared set while they live, from
 * which FreeRemainingForms finds the forms to delete.
 */
#include "framework/forms/ExternalForm.h"

#include <QCoreApplication>
#include <QEvent>

#include <set>
#include <vector>

namespace {

// Swallows the activation events of one form.
class TActivationSink : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Answering true for WindowActivate stops the event before the form sees it.
        return event->type() == QEvent::WindowActivate || QObject::eventFilter(watched, event);
    }
};

// Every view while it lives.
std::set<TExternalForm*>& liveViews()
{
    static std::set<TExternalForm*> views;
    return views;
}

}  // namespace

void FreeRemainingForms()
{
    // Without the application its widgets are gone with their windows.
    if (!QCoreApplication::instance())
        return;
    // A form going may take views with it.
    std::vector<QPointer<QWidget>> forms;
    // The forms are collected before the first is deleted, since a view destroyed on the way
    // removes itself from the set and would upset a loop over it. The guarded pointers turn null
    // for forms that went with another, and deleting null does nothing.
    for (const TExternalForm* view : liveViews())
        forms.emplace_back(view->Form());
    for (const QPointer<QWidget>& form : forms)
        delete form.data();
}

TExternalForm::TExternalForm(QWidget* form) : form(form)
{
    liveViews().insert(this);
    if (!form)
        return;
    caption = form->windowTitle().toStdString();
    form->setWindowFlag(Qt::FramelessWindowHint);
    // The sink is a child of the form and is deleted with it.
    form->installEventFilter(new TActivationSink(form));
}

TExternalForm::~TExternalForm()
{
    liveViews().erase(this);
    holder.detach();
    // Null when the host window has already deleted the form.
    delete form.data();
}

void* TExternalForm::findInterface(const TGUID& iid)
{
    if (iid == IUnknown::IID || iid == IExternalForm::IID)
        return static_cast<IExternalForm*>(this);
    return TInterfacedObject::findInterface(iid);
}

void TExternalForm::SetHolder(IExternalFormHolder* newHolder)
{
    holder = TInterfacePtr<IExternalFormHolder>::share(newHolder);
    if (!holder && form)
        DetachFromHolder();
}

void TExternalForm::AttachToHolder()
{
    if (!form)
        return;
    // setParent moves a widget to (0, 0) of its new parent and hides it, so the position is saved
    // first and the form shown again afterwards.
    const QPoint place = form->pos();
    // QWidget::find knows only this process's widgets; without a holder or a match the form is
    // hidden instead of embedded.
    QWidget* parent = holder ? QWidget::find(holder->GetParentWindow()) : nullptr;
    if (parent) {
        form->setParent(parent);
        form->setVisible(true);
    } else {
        form->setVisible(false);
    }
    form->setGeometry(place.x(), place.y(), form->width(), form->height());
}

void TExternalForm::DetachFromHolder()
{
    if (!form)
        return;
    // Without a parent the form becomes a top-level window, so it is hidden first.
    form->setVisible(false);
    form->setParent(nullptr);
}

void TExternalForm::GetBounds(int32_t& left, int32_t& top, int32_t& width, int32_t& height)
{
    // A default QRect gives 0 for the position and the size alike.
    const QRect bounds = form ? form->geometry() : QRect();
    left = bounds.left();
    top = bounds.top();
    width = bounds.width();
    height = bounds.height();
}

// The pointer leads into the caption member, so it holds only until the next call or the end of
// the view. Once the form is gone, the last caption read is answered.
const char* TExternalForm::GetCaption()
{
    if (form)
        caption = form->windowTitle().toStdString();
    return caption.c_str();
}

TWindowHandle TExternalForm::GetWindowHandle()
{
    return form ? static_cast<TWindowHandle>(form->winId()) : 0;
}

void TExternalForm::HideForm()
{
    if (form)
        form->hide();
}

void TExternalForm::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height)
{
    if (form)
        form->setGeometry(left, top, width, height);
}

void TExternalForm::FocusForm()
{
    if (!form || !form->isVisible() || !form->isEnabled())
        return;
    // Focus returns to the child that last had it within the form, or goes to the form itself.
    QWidget* target = form->focusWidget() ? form->focusWidget() : form.data();
    target->setFocus(Qt::OtherFocusReason);
}

void TExternalForm::ShowForm()
{
    if (form)
        form->show();
}
