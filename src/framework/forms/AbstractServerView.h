#pragma once

#include "framework/forms/ExternalForm.h"

#include <string>

// A named view over a form; a panel view is docked beside the main one.
// A help-aware form (one with a "ContextHelp" property) gets context help
// switched on for a panel view and off for a main view.
class TAbstractServerView : public TExternalForm {
public:
    TAbstractServerView(bool isPanel, const std::string& viewName, QWidget* form);

    int32_t IsPanel() override { return isPanel; }
    const char* GetViewName() override { return viewName.c_str(); }
    void ReceiveNotification(INotification* notification) override {}

protected:
    void* findInterface(const TGUID& iid) override;

private:
    int32_t isPanel;
    std::string viewName;
};
