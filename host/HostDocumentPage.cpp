#include "HostDocumentPage.h"

#include <QList>

namespace {

constexpr int PanelWidth = 230;

}  // namespace

THostDocumentPage::THostDocumentPage(IServerDocument* document, QWidget* parent)
    : QSplitter(Qt::Horizontal, parent), document_(TInterfacePtr<IServerDocument>::share(document))
{
    setChildrenCollapsible(false);
    for (int32_t index = 0; index < document_->GetViewCount(); ++index)
        embedView(TInterfacePtr<IServerDocumentView>::adopt(document_->GetView(index)).get());
    // Panels keep their width as the window grows; the main view takes the rest.
    QList<int> sizes;
    for (int index = 0; index < count(); ++index) {
        const bool main = static_cast<THostFormHolder*>(widget(index))->view() == mainView_.get();
        setStretchFactor(index, main ? 1 : 0);
        sizes.append(main ? 4 * PanelWidth : PanelWidth);
    }
    setSizes(sizes);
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
        holder->setMinimumWidth(PanelWidth / 2);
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
