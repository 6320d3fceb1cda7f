#pragma once

#include "HostFormHolder.h"
#include "framework/InterfacePtr.h"
#include "framework/Interfaces.h"

#include <QSplitter>

#include <map>
#include <string>

// One open document in the host's window: its panel views docked on the
// left, its main view filling the rest. The page remembers the status texts
// its views set, so switching pages shows each document's own.
class THostDocumentPage final : public QSplitter {
public:
    THostDocumentPage(IServerDocument* document, QWidget* parent = nullptr);
    ~THostDocumentPage() override;

    IServerDocument* document() const { return document_.get(); }
    // The view processes act on; null when the document has none.
    IServerDocumentView* mainView() const { return mainView_.get(); }
    std::string fileName() const;
    bool isModified() const;
    // A name without a folder part: the document has never been saved.
    bool isUntitled() const;
    void focusMainView();
    // Detaches every view; the page shows nothing afterwards.
    void releaseViews();

    // The width of the docked panels beside the main view.
    int panelWidth() const;
    void setPanelWidth(int width);
    void setPanelsVisible(bool visible);

    std::map<int32_t, std::string>& statusTexts() { return statusTexts_; }

    static constexpr int DefaultPanelWidth = 230;

private:
    void embedView(IServerDocumentView* view);
    bool isPanelAt(int index) const;

    TInterfacePtr<IServerDocument> document_;
    TInterfacePtr<IServerDocumentView> mainView_;
    std::map<int32_t, std::string> statusTexts_;
};
