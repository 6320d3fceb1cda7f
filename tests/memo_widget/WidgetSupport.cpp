/*
 * Drives a real memo widget the way a user would and reads back what it painted. Mouse input names
 * a text position, which the memo's own cell geometry turns into a viewport point; one private
 * method then sends the event to the viewport, while keys go to the memo itself. Events are
 * delivered synchronously, so a test can check the result on its next line.
 */
#include "WidgetSupport.h"

#include "platform/vcl/qt/QtColors.h"
#include "platform/vcl/qt/QtFonts.h"
#include "support/TestPaths.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <cstdlib>

namespace widgettest {

std::unique_ptr<TSyntaxParser> ShippedParser(const std::string& language)
{
    auto parser = std::make_unique<TSyntaxParser>();
    // The language is used as the file's stem, so its case must match on a case-sensitive file
    // system.
    parser->SyntaxScheme().LoadFromFile((testpaths::binDir() / "System" / "Languages" / (language + ".syn")).string());
    parser->UpdateFonts();
    return parser;
}

Editor::Editor()
{
    TFont font;
    font.Name = "Courier New";
    // By VCL convention a negative height gives the character height in pixels, without the
    // internal leading.
    font.Height = -13;
    memo_.SetFont(font);
    memo_.resize(480, 320);
    memo_.show();
    // Qt gives keyboard focus only within the active window, so the activation precedes setFocus.
    QApplication::setActiveWindow(&memo_);
    memo_.setFocus();
}

void Editor::setText(const std::string& text)
{
    source().Text().LoadFromBytes(text);
}

QImage Editor::grab()
{
    return memo_.viewport()->grab().toImage();
}

QPoint Editor::cellCentre(TextPosition position) const
{
    return memo_.CellRect(position).center();
}

QColor Editor::backgroundAt(TextPosition position)
{
    // The top right: the caret bar stands at the left edge.
    return grab().pixelColor(memo_.CellRect(position).topRight());
}

bool Editor::cellShows(TextPosition position, const QColor& colour)
{
    // Painted once for the whole cell; a grab in the loop would render the viewport again for each
    // pixel.
    const QImage image = grab();
    const QRect cell = memo_.CellRect(position);
    // QRect's bottom and right are inclusive, hence the <= in both loops.
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            if (Near(image.pixelColor(x, y), colour, 24))
                return true;
    return false;
}

void Editor::mouse(QEvent::Type type, QPoint point, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    // Qt reports no causing button for a move; a held button shows only in buttons.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, point, memo_.viewport()->mapToGlobal(point), button, buttons, modifiers);
    QApplication::sendEvent(memo_.viewport(), &event);
}

void Editor::press(TextPosition at, Qt::KeyboardModifiers modifiers)
{
    mouse(QEvent::MouseButtonPress, memo_.CellRect(at).topLeft() + QPoint(1, 2), Qt::LeftButton, modifiers);
}

void Editor::dragTo(TextPosition to, Qt::KeyboardModifiers modifiers)
{
    mouse(QEvent::MouseMove, memo_.CellRect(to).topLeft() + QPoint(1, 2), Qt::LeftButton, modifiers);
}

void Editor::release(TextPosition at, Qt::KeyboardModifiers modifiers)
{
    mouse(QEvent::MouseButtonRelease, memo_.CellRect(at).topLeft() + QPoint(1, 2), Qt::NoButton, modifiers);
}

void Editor::doubleClick(TextPosition at)
{
    // Qt's order for a double click: the second press arrives as the double click event itself,
    // and a second release follows.
    press(at);
    release(at);
    mouse(QEvent::MouseButtonDblClick, memo_.CellRect(at).topLeft() + QPoint(1, 2), Qt::LeftButton, Qt::NoModifier);
    release(at);
}

void Editor::key(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
    QApplication::sendEvent(&memo_, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, text);
    QApplication::sendEvent(&memo_, &release);
}

bool Near(const QColor& a, const QColor& b, int tolerance)
{
    // The differences of the three channels are summed and alpha is ignored: 8 off in each channel
    // makes 24 and passes a tolerance of 24, 9 off makes 27 and fails.
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <= tolerance;
}

}  // namespace widgettest
