#pragma once

#include "platform/memo/MemoFindReplace.h"

// What the searches of a text window tell the user and ask of them, in the
// host's message boxes.
class TTextSearchFeedback final : public TSearchFeedback {
public:
    explicit TTextSearchFeedback(const TSearchOptions& options) : options_(options) {}

    void ShowNotFound(const std::string& message) override;
    void ShowSearchError(const std::string& message) override;
    // Yes replaces, No skips to the next match, All replaces the rest.
    TReplaceAnswer AskReplace(const TSearchMatch& match) override;

private:
    const TSearchOptions& options_;
};
