#pragma once

#include <string>

// What the host's own window asks its user: whether to save a changed
// document before it goes, and the errors of its own operations. The window
// answers with message boxes; batch runs and tests give their own answers.
class THostQuestions {
public:
    enum class TAnswer { Yes, No, Cancel };

    virtual ~THostQuestions() = default;

    virtual TAnswer askToSaveChanges(const std::string& documentName) = 0;
    virtual void showError(const std::string& text) = 0;
};
