/*
 * Shows a search's messages and its replace question in the host's message boxes. The search
 * options are held by reference and must outlive this object.
 */
#include "view/TextSearchFeedback.h"

#include "framework/forms/ClientMessageBox.h"
#include "framework/forms/ModalRunner.h"

void TTextSearchFeedback::ShowNotFound(const std::string& message)
{
    ShowInformationMessage(message);
}

void TTextSearchFeedback::ShowSearchError(const std::string& message)
{
    ShowErrorMessage(message);
}

TReplaceAnswer TTextSearchFeedback::AskReplace(const TSearchMatch&)
{
    switch (ClientMessageBox("Replace this occurrence of '" + options_.TextToFind + "'?", "Confirm", mtConfirmation,
                             mbYes | mbNo | mbCancel | mbAll)) {
    case mrYes:
        return raReplace;
    case mrNo:
        return raSkip;
    case mrAll:
        return raReplaceAll;
    // Cancel and any other result count as raCancel, so nothing is replaced.
    default:
        return raCancel;
    }
}
