#pragma once

#include "platform/memo/MemoCodeTemplates.h"
#include "platform/memo/TextPosition.h"

#include <functional>
#include <vector>

class TMemoSource;

// Picks one of the offered templates, or -1 for none; the widget shows them
// in a pop-up list at the caret.
using TTemplateChooser = std::function<int(const std::vector<const TMemoCodeTemplate*>& offered)>;

// Puts a code template into the text at the caret. Without
// soPersistentBlocks the word at the caret names the template: a template
// spelt exactly like the word goes in at once in place of it; otherwise the
// templates whose names begin with the word (case aside) are offered. With soPersistentBlocks every template is offered and goes in
// at the caret.
//
// The lines after the first are indented like the caret's line. When the
// code holds exactly one CaretMarker, it is taken out and the caret put in
// its place, also when a line of the code holds a line break of its own;
// otherwise (no marker, or code that uses "|" itself, as in "a || b") the
// code goes in unchanged and the caret at its end. One undo step.
class TCodeTemplateInserter {
public:
    static constexpr char CaretMarker = '|';

    TCodeTemplateInserter(TMemoSource& source, const TMemoCodeTemplates& templates);

    void SetChooser(TTemplateChooser chooser) { chooser_ = std::move(chooser); }

    // True when a template went in.
    bool ShowCodeTemplates();
    // Replaces the text from one position to the other on one line by
    // code; false when the text refused the change (read-only).
    bool Insert(const TMemoCodeTemplate& code, TextPosition from, TextPosition to);

private:
    struct Word {
        TextPosition start;
        TextPosition end;
        std::string text;
    };

    static std::size_t MarkerCount(const TMemoCodeTemplate& code);
    Word NameAtCaret() const;
    // The first template spelt exactly like the word; nullptr when none.
    const TMemoCodeTemplate* Named(const std::string& name) const;
    std::vector<const TMemoCodeTemplate*> Offered(const std::string& prefix) const;
    std::string IndentOf(int32_t line, int32_t before) const;

    TMemoSource& source_;
    const TMemoCodeTemplates& templates_;
    TTemplateChooser chooser_;
};
