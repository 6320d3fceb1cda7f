#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the host asks its user on behalf of a server: the seam behind the
// host processes "Client:RunCommonDialog" and "Client:RunHelpTopic". The
// windowed host answers with real dialogs, batch mode and tests with their
// own answers.
class THostDialogs {
public:
    struct TFileRequest {
        bool Save = false;
        std::string Prompt;
        std::string DocumentType;
        std::vector<std::string> FileTypes;   // "FileType1", "FileType2", ... in order
        // Where the dialog starts: a folder, or a file whose folder it shows
        // with its name offered; empty for the dialog's own choice.
        std::string StartPath;
    };

    virtual ~THostDialogs() = default;

    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<std::string> chooseFile(const TFileRequest& request) = 0;
    // The files chosen to open, none when the user cancelled. Answerers
    // that choose one file at a time give that one.
    virtual std::vector<std::string> chooseFilesToOpen(const TFileRequest& request)
    {
        const auto path = chooseFile(request);
        return path ? std::vector<std::string>{*path} : std::vector<std::string>{};
    }
    // The chosen colour (a Windows colour value), or nothing when cancelled.
    virtual std::optional<uint32_t> chooseColor(uint32_t initial) = 0;
    virtual void showHelpTopic(const std::string& topic) = 0;
};
