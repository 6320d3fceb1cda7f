#pragma once

#include "framework/InterfacePtr.h"
#include "framework/InterfacedObject.h"
#include "framework/Interfaces.h"

#include <QPointer>
#include <QWidget>

#include <string>

// A form the host embeds in one of its windows. The three view classes
// (TExternalForm, TAbstractServerView, TServerDocumentView) build one
// IServerDocumentView vtable between them, each adding the slots of its
// interface; each answers QueryInterface for its own interface.
//
// The form is owned: it is deleted with the view unless its host window
// deleted it first. The holder is counted; a host releases it with
// SetHolder(nullptr) before it lets the view go, since a dying view drops
// its holder without calling into it.
class TExternalForm : public TInterfacedObject, public IServerDocumentView {
public:
    // Takes the caption, makes the form frameless and keeps its own reaction
    // to activation from running, as the host's window decides that.
    explicit TExternalForm(QWidget* form);
    ~TExternalForm() override;

    HRESULT QueryInterface(const TGUID& iid, void** object) override { return answerQuery(iid, object); }
    int32_t AddRef() override { return addReference(); }
    int32_t Release() override { return releaseReference(); }

    void SetHolder(IExternalFormHolder* holder) override;
    void AttachToHolder() override;
    void DetachFromHolder() override;
    void GetBounds(int32_t& left, int32_t& top, int32_t& width, int32_t& height) override;
    const char* GetCaption() override;
    TWindowHandle GetWindowHandle() override;
    void HideForm() override;
    void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
    void FocusForm() override;
    void ShowForm() override;

    QWidget* Form() const { return form; }

protected:
    void* findInterface(const TGUID& iid) override;

private:
    std::string caption;
    TInterfacePtr<IExternalFormHolder> holder;
    QPointer<QWidget> form;
};

// Frees the forms of the views still alive. A host may keep a view past the
// library's unload, but no form may outlive the library's code, which the
// application would call into until it ends.
void FreeRemainingForms();
