/*
 * Lays out one document's views side by side in a splitter, with panels to the left and the main
 * view taking the spare width. Each view sits in its own holder, and a holder counts as a panel
 * unless it shows mainView_, so views must be embedded before widths are set. Views are released
 * from their holders before the page goes.
 */
#include "HostDocumentPage.h"

#include <QList>

THostDocumentPage::THostDocumentPage(IServerDocument* document, QWidget* parent)
    : QSplitter(Qt::Horizontal, parent), document_(TInterfacePtr<IServerDocument>::share(document))
{
    setChildrenCollapsible(false);
    for (int32_t index = 0; index < document_->GetViewCount(); ++index)
        embedView(TInterfacePtr<IServerDocumentView>::adopt(document_->GetView(index)).get());
    // Panels keep their width as the window grows; the main view takes the rest.
    for (int index = 0; index < count(); ++index)
        setStretchFactor(index, isPanelAt(index) ? 0 : 1);
    setPanelWidth(DefaultPanelWidth);
}

bool THostDocumentPage::isPanelAt(int index) const
{
    return static_cast<THostFormHolder*>(widget(index))->view() != mainView_.get();
}

int THostDocumentPage::panelWidth() const
{
    const QList<int> widths = sizes();
    // A hidden panel has size 0 in a splitter, so it is passed over.
    for (int index = 0; index < count(); ++index)
        if (isPanelAt(index) && widths[index] > 0)
            return widths[index];
    return DefaultPanelWidth;
}

void THostDocumentPage::setPanelWidth(int width)
{
    QList<int> widths;
    // The sizes act as proportions: one panel at 200 gives 200 and 800, which the splitter scales
    // to its real width.
    for (int index = 0; index < count(); ++index)
        widths.append(isPanelAt(index) ? width : 4 * width);
    setSizes(widths);
}

void THostDocumentPage::setPanelsVisible(bool visible)
{
    for (int index = 0; index < count(); ++index)
        if (isPanelAt(index))
            widget(index)->setVisible(visible);
}

THostDocumentPage::~THostDocumentPage()
{
    releaseViews();
}

void THostDocumentPage::embedView(IServerDocumentView* view)
{
    if (!view)
        return;
    auto* holder = new THostFormHolder(this);
    if (FromHostBool(view->IsPanel())) {
        holder->setMinimumWidth(DefaultPanelWidth / 2);
        // Inserting at the front puts a later panel left of an earlier one.
        insertWidget(0, holder);
    } else {
        if (!mainView_)
            mainView_ = TInterfacePtr<IServerDocumentView>::share(view);
        addWidget(holder);
    }
    holder->embed(view);
}

std::string THostDocumentPage::fileName() const
{
    const char* name = document_->GetFileName();
    return name ? name : "";
}

bool THostDocumentPage::isModified() const
{
    return FromHostBool(document_->GetModified());
}

bool THostDocumentPage::isUntitled() const
{
    // A name without a slash has no folder yet: "Untitled" counts as untitled, "/tmp/a.txt" does
    // not.
    return fileName().find('/') == std::string::npos;
}

void THostDocumentPage::focusMainView()
{
    if (mainView_)
        mainView_->FocusForm();
}

void THostDocumentPage::releaseViews()
{
    for (int index = 0; index < count(); ++index)
        static_cast<THostFormHolder*>(widget(index))->release();
}
