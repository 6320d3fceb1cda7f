#pragma once

#include "HostDialogs.h"
#include "HostQuestions.h"

#include <ostream>

// Batch runs have nobody to ask: every dialog is cancelled, changes are not
// saved, and help requests and errors are reported on the error stream.
class TBatchDialogs final : public THostDialogs, public THostQuestions {
public:
    explicit TBatchDialogs(std::ostream& report) : report_(report) {}

    std::optional<std::string> chooseFile(const TFileRequest& request) override;
    std::optional<uint32_t> chooseColor(uint32_t initial) override;
    void showHelpTopic(const std::string& topic) override;

    TAnswer askToSaveChanges(const std::string& documentName) override;
    void showError(const std::string& text) override;

    // How many errors were reported.
    int errors() const { return errors_; }

private:
    std::ostream& report_;
    int errors_ = 0;
};
