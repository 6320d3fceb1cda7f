#pragma once

#include "syntax/SyntaxParser.h"

#include <QSyntaxHighlighter>

class QTextDocument;

// Colours a text document with a syntax scheme, line by line as the editor
// does, carrying each line's end state to the next.
class TSchemeHighlighter : public QSyntaxHighlighter {
public:
    TSchemeHighlighter(TColor defaultForeground, TColor defaultBackground, QTextDocument* document);

    // Colours with a copy of `scheme` from now on.
    void SetScheme(const TSyntaxScheme& scheme);
    TSyntaxParser& Parser() { return parser_; }

protected:
    void highlightBlock(const QString& text) override;

private:
    TSyntaxParser parser_;
};
