#pragma once

#include "framework/InterfacePtr.h"
#include "framework/Interfaces.h"

#include <QWidget>

// The place in the host's window where one server view is embedded: the
// view's form becomes a child of this widget and always fills it. Reference
// counts do not govern its life; it lets go of its view before it dies.
class THostFormHolder final : public QWidget, public IExternalFormHolder {
public:
    explicit THostFormHolder(QWidget* parent = nullptr);
    THostFormHolder(const THostFormHolder&) = delete;
    THostFormHolder& operator=(const THostFormHolder&) = delete;
    ~THostFormHolder() override;

    void embed(IServerView* view);
    // Detaches the view's form, which the view then owns alone again.
    void release();
    IServerView* view() const { return view_.get(); }

    HRESULT QueryInterface(const TGUID& iid, void** object) override;
    int32_t AddRef() override { return ++references_; }
    int32_t Release() override { return --references_; }
    TWindowHandle GetParentWindow() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitView();

    TInterfacePtr<IServerView> view_;
    int32_t references_ = 1;
};
