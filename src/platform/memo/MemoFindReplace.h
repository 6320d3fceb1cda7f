#pragma once

#include "platform/memo/SearchEngine.h"
#include "platform/memo/SearchOptions.h"
#include "platform/memo/TextPosition.h"

#include <memory>
#include <optional>
#include <string>

class TMemoSource;

enum TReplaceAnswer { raReplace, raSkip, raReplaceAll, raCancel };

// A dialog in which the user edits search options; true when confirmed,
// and only then are the options changed.
class TSearchOptionsDialog {
public:
    virtual ~TSearchOptionsDialog() = default;
    virtual bool Execute(TSearchOptions& options) = 0;
};

// Hands out the find and the replace dialog of a text; an editor with a
// dialog set of its own hands in its own factory. Null means no dialog.
class TSearchDialogFactory {
public:
    virtual ~TSearchDialogFactory() = default;
    virtual std::unique_ptr<TSearchOptionsDialog> CreateFindDialog() = 0;
    virtual std::unique_ptr<TSearchOptionsDialog> CreateReplaceDialog() = 0;
};

// What a search tells the user and asks of them.
class TSearchFeedback {
public:
    virtual ~TSearchFeedback() = default;
    virtual void ShowNotFound(const std::string& message) = 0;
    virtual void ShowSearchError(const std::string& message) = 0;
    // Asked with the match selected in the text.
    virtual TReplaceAnswer AskReplace(const TSearchMatch& match) = 0;
};

// Find, replace and find next on one text, with the shared search options
// unless told otherwise.
//
// Scope: with ssSelectedText the search stays in the selection the user
// made. The match this object marks is a selection too, but not the
// user's: while it stands, searches go on behind it (before it, backward)
// inside the block the user selected, and "find next" keeps that scope.
class TMemoFindReplace {
public:
    explicit TMemoFindReplace(TMemoSource& source, TSearchOptions& options = TSearchOptions::Shared());

    void SetDialogFactory(TSearchDialogFactory* factory) { dialogs_ = factory; }
    void SetFeedback(TSearchFeedback* feedback) { feedback_ = feedback; }
    TSearchOptions& Options() { return options_; }

    // The find dialog, then the search; true when a match was marked.
    bool Find();
    // The replace dialog (none for a read-only text), then the
    // replacement; the number of replacements made.
    int FindAndReplace();
    // Repeats the last search or replacement; the scope becomes the whole
    // text when nothing is selected. The number of matches marked or
    // replaced.
    int FindNext();

    // Searches with the options as they stand and marks the match.
    bool Search();
    // Replaces with the options as they stand: the next match, or with
    // ReplaceAll every match in the scope as one undo step. With
    // PromptOnReplace each match is asked about first.
    int Replace();

    static std::string NotFoundMessage(const std::string& text);

private:
    struct Mark {
        TextPosition anchor;
        TextPosition head;
    };

    bool IsOwnMark() const;
    bool HasUserSelection() const;
    TSearchRange ScopeRange();
    // The search starts at the edge of the block the user selected, where
    // an empty match counts too.
    bool StartsAtUserBlock() const;
    // An empty match where the search starts counts, unless the search goes
    // on from its own last match: "^" from 1:1 finds 1:1, and again 2:1.
    bool EmptyMatchAtStart() const;
    TextPosition StartPosition(const TSearchRange& range) const;
    bool Forward() const { return options_.Direction != sdBackward; }
    std::optional<TSearchMatch> FindFrom(TextPosition from, const TSearchRange& range, bool emptyAtFrom = false);
    void MarkRange(TextPosition start, TextPosition end);
    void NotFound();
    void ReportError(const std::string& message);

    int ReplaceNext(const TSearchRange& range, TextPosition from, bool emptyAtFrom);
    int ReplaceEvery(TSearchRange range, TextPosition from, bool ask, bool emptyAtFrom);
    // Replaces the match; the position behind the new text.
    TextPosition ReplaceMatch(const TSearchMatch& match);

    TMemoSource& source_;
    TSearchOptions& options_;
    TSearchEngine engine_;
    TSearchDialogFactory* dialogs_ = nullptr;
    TSearchFeedback* feedback_ = nullptr;
    std::optional<Mark> mark_;          // the selection this object made last
    std::optional<TSearchRange> block_;  // the user's selection the scope keeps
};
