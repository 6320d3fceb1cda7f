/*
 * Ties one server view to a Qt widget: embed hands the view this holder and sizes it, each resize
 * sizes it again, and release or the destructor takes the holder away.
 */
#include "HostFormHolder.h"

#include <utility>

THostFormHolder::THostFormHolder(QWidget* parent) : QWidget(parent) {}

THostFormHolder::~THostFormHolder()
{
    release();
}

void THostFormHolder::embed(IServerView* view)
{
    release();
    view_ = TInterfacePtr<IServerView>::share(view);
    if (!view_)
        return;
    view_->SetHolder(this);
    view_->AttachToHolder();
    fitView();
}

void THostFormHolder::release()
{
    // The member is emptied before the view is called, so a repeated release, or one made during
    // the call, finds nothing to do.
    if (const auto view = std::exchange(view_, nullptr))
        view->SetHolder(nullptr);
}

HRESULT THostFormHolder::QueryInterface(const TGUID& iid, void** object)
{
    if (iid != IUnknown::IID && iid != IExternalFormHolder::IID) {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    *object = static_cast<IExternalFormHolder*>(this);
    AddRef();
    return S_OK;
}

TWindowHandle THostFormHolder::GetParentWindow()
{
    return static_cast<TWindowHandle>(winId());
}

void THostFormHolder::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitView();
}

void THostFormHolder::fitView()
{
    if (view_)
        view_->SetBounds(0, 0, width(), height());
}
