/*
 * Answers the host's dialog requests without a user: each call writes a line to report_, and where
 * a reply is due it is fixed, an empty optional for a file or colour and No for saving changes.
 */
#include "BatchDialogs.h"

std::optional<std::string> TBatchDialogs::chooseFile(const TFileRequest& request)
{
    report_ << "texthost: no file dialog in batch mode (" << (request.Save ? "save" : "open") << ": "
            << request.Prompt << "); cancelled\n";
    return std::nullopt;
}

std::optional<uint32_t> TBatchDialogs::chooseColor(uint32_t initial)
{
    report_ << "texthost: no colour dialog in batch mode; cancelled\n";
    return std::nullopt;
}

void TBatchDialogs::showHelpTopic(const std::string& topic)
{
    report_ << "texthost: help topic \"" << topic << "\" requested\n";
}

THostQuestions::TAnswer TBatchDialogs::askToSaveChanges(const std::string& documentName)
{
    report_ << "texthost: changes to " << documentName << " are not saved\n";
    return TAnswer::No;
}

void TBatchDialogs::showError(const std::string& text)
{
    report_ << "texthost: " << text << '\n';
    // Only errors are counted; cancelled dialogs and unsaved changes are not.
    ++errors_;
}
