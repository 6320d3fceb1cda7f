#pragma once

#include "platform/memo/widget/DCMemo.h"
#include "syntax/SyntaxParser.h"

#include <QColor>
#include <QEvent>
#include <QImage>
#include <QPoint>

#include <memory>
#include <string>

// What the editor widget tests share (with support/QtApplication.cpp): a
// shown editor with a known font, the shipped VHDL colouring, grabs and
// synthetic input.
namespace widgettest {

// A parser with a shipped scheme ("VHDL" for System/Languages/VHDL.syn).
std::unique_ptr<TSyntaxParser> ShippedParser(const std::string& language);

class Editor {
public:
    Editor();
    TDCMemo& memo() { return memo_; }
    TMemoSource& source() { return memo_.MemoSource(); }
    void setText(const std::string& text);

    // The viewport as painted now.
    QImage grab();
    // The centre of the cell of a text position, in viewport coordinates.
    QPoint cellCentre(TextPosition position) const;
    // The background at a cell: a pixel of its top row, which no glyph touches.
    QColor backgroundAt(TextPosition position);
    // Whether some pixel of the cell is close to colour.
    bool cellShows(TextPosition position, const QColor& colour);

    void press(TextPosition at, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void dragTo(TextPosition to, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void release(TextPosition at, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void doubleClick(TextPosition at);
    void key(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {});

private:
    void mouse(QEvent::Type type, QPoint point, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);

    TDCMemo memo_;
};

bool Near(const QColor& a, const QColor& b, int tolerance = 48);

}  // namespace widgettest
