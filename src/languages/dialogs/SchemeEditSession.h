#pragma once

#include "syntax/SyntaxScheme.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The three delimiter tabs of the scheme editor.
enum class TDelimiterCategory { Comments, Strings, Numbers };

// One row of a delimiter grid: the entry and where it lives.
struct TDelimiterRow {
    std::string Name;  // the delimiter, a pair as "left and right"
    std::string Type;  // the kind's text
    int Kind;
    TLineToken* Entry;
};

// The scheme editor's work without its form: a private copy of a scheme whose
// first block and style table are edited, with one style per delimiter
// category. Nothing reaches the caller's scheme until it takes the copy.
class TSchemeEditSession {
public:
    TSchemeEditSession(TColor defaultForeground, TColor defaultBackground);

    // Copies `scheme` and prepares the copy for editing: plain text keeps
    // the editor's default, each category and keyword set gets a style (a
    // number kind without one takes the number style), and every sub-switch
    // is on (Finish turns off those without entries).
    void Load(const TSyntaxScheme& scheme);
    // Tidies the copy and answers the scheme to store: the one loaded with
    // what the edits changed (SchemeEditMerge.h), nullptr when they changed
    // nothing.
    std::unique_ptr<TSyntaxScheme> Finish();

    TSyntaxScheme& WorkScheme() { return *workScheme_; }
    TSyntaxBlock& EditedBlock() { return workScheme_->SyntaxBlocks[0]; }

    // A style with the smallest free ID and the editor's default colours.
    TAttrItem& NewStyle();
    // The style of that ID; one is made for an ID that names none.
    TAttrItem& StyleOf(int32_t id);
    // The colour a style is drawn on.
    TColor BackgroundOf(const TAttrItem& style) const;

    int32_t CategoryStyleID(TDelimiterCategory category) const;
    bool& CategorySwitch(TDelimiterCategory category);

    std::vector<TDelimiterRow> Rows(TDelimiterCategory category);
    // Adds an entry of `kind` at the end of that kind's list, in the
    // category's style; answers its row.
    int AddEntry(TDelimiterCategory category, int kind, const std::string& left, const std::string& right);
    // Moves the entry of `row` to the end of the list of `kind`, with the new
    // delimiters; answers its new row.
    int ReplaceEntry(TDelimiterCategory category, int row, int kind, const std::string& left,
                     const std::string& right);
    void RemoveEntry(TDelimiterCategory category, int row);
    // The kind a row's "Type" text names, without regard to case; -1 if none.
    static int KindOfType(TDelimiterCategory category, const std::string& type);

    // The keywords of a set in keyword order. Adding and replacing take the
    // trimmed text and refuse a blank one or one already there; each answers
    // the new keyword's row, or -1 when nothing changed.
    static std::vector<std::string> Keywords(const TKeywordSet& set);
    static int AddKeyword(TKeywordSet& set, const std::string& text);
    static int ReplaceKeyword(TKeywordSet& set, int row, const std::string& text);
    // Answers the row to select afterwards, -1 when none is left.
    static int RemoveKeyword(TKeywordSet& set, int row);
    static void SetKeywords(TKeywordSet& set, const std::vector<std::string>& keywords);

    TKeywordSet& AddKeywordSet(const std::string& name);

private:
    // `id` when it names a style (made for it when missing), else a new style's.
    int32_t StyleOrNew(int32_t id);

    std::unique_ptr<TSyntaxScheme> read_;      // as loaded
    std::unique_ptr<TSyntaxScheme> unedited_;  // prepared and tidied, before any edit
    std::unique_ptr<TSyntaxScheme> workScheme_;
    TColor defaultForeground_;
    TColor defaultBackground_;
    int32_t commentStyleID_ = -1;
    int32_t stringStyleID_ = -1;
    int32_t numberStyleID_ = -1;
};
