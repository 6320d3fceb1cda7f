#pragma once

#include "HostDialogs.h"

#include <ostream>

// Batch mode has nobody to ask: every dialog is cancelled, and help requests
// are reported on the error stream.
class TBatchDialogs final : public THostDialogs {
public:
    explicit TBatchDialogs(std::ostream& report) : report_(report) {}

    std::optional<std::string> chooseFile(const TFileRequest& request) override;
    std::optional<uint32_t> chooseColor(uint32_t initial) override;
    void showHelpTopic(const std::string& topic) override;

private:
    std::ostream& report_;
};
