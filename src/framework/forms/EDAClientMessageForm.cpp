/*
 * Lays out a message box and turns clicks and keys into its modal result. The constructor measures
 * the text first, sizes the fixed window from the text, the icon and the number of buttons, and
 * then creates the children at positions that follow from that measurement. addButtons picks the
 * default and cancel buttons while it creates the row. A click goes through pressed, which closes
 * the box with the button's result or shows help and leaves it open.
 */
#include "framework/forms/EDAClientMessageForm.h"

#include "framework/TextUtilities.h"
#include "framework/forms/DialogPlacement.h"
#include "framework/forms/FormWithHelp.h"
#include "framework/forms/ModalRunner.h"
#include "framework/forms/ServerDialog.h"
#include "platform/vcl/qt/QtText.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <array>
#include <optional>

namespace {

struct TButtonKind {
    TMsgDlgBtn bit;
    const char* name;
    const char* caption;
    int32_t modalResult;
};

// The order of this table is the order of the buttons on screen, as addButtons walks it from front
// to back. Help carries mrNone, which pressed takes as the sign not to close the box.
constexpr std::array buttonKinds = {
    TButtonKind{mbYes, "Yes", "&Yes", mrYes},
    TButtonKind{mbNo, "No", "&No", mrNo},
    TButtonKind{mbOK, "OK", "OK", mrOk},
    TButtonKind{mbCancel, "Cancel", "Cancel", mrCancel},
    TButtonKind{mbAbort, "Abort", "&Abort", mrAbort},
    TButtonKind{mbRetry, "Retry", "&Retry", mrRetry},
    TButtonKind{mbIgnore, "Ignore", "&Ignore", mrIgnore},
    TButtonKind{mbAll, "All", "All", mrAll},
    TButtonKind{mbNoToAll, "NoToAll", "NoToAll", mrNoToAll},
    TButtonKind{mbYesToAll, "YesToAll", "YesToAll", mrYesToAll},
    TButtonKind{mbHelp, "Help", "&Help", mrNone},
};

constexpr int IconSize = 32;
constexpr int TextFlags = Qt::TextWordWrap | Qt::TextExpandTabs | Qt::TextShowMnemonic;

// The first of `preferred` that is requested.
std::optional<TMsgDlgBtn> firstRequested(TMsgDlgButtons buttons, std::initializer_list<TMsgDlgBtn> preferred)
{
    for (TMsgDlgBtn bit : preferred)
        if (buttons & bit)
            return bit;
    return std::nullopt;
}

std::optional<QStyle::StandardPixmap> kindIcon(TMsgDlgType kind)
{
    switch (kind) {
    case mtWarning: return QStyle::SP_MessageBoxWarning;
    case mtError: return QStyle::SP_MessageBoxCritical;
    case mtInformation: return QStyle::SP_MessageBoxInformation;
    case mtConfirmation: return QStyle::SP_MessageBoxQuestion;
    case mtCustom: break;
    }
    return std::nullopt;
}

// The message font of the desktop when it names one, else the default.
QFont messageFont()
{
    return QApplication::font("QMessageBoxLabel");
}

// Distances in units of the font's average character, as dialog units are.
struct TMessageMetrics {
    explicit TMessageMetrics(const QFontMetrics& metrics)
    {
        // The average width is taken over the 52 letters, in whole pixels.
        const int x = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52;
        const int y = metrics.height();
        // Horizontal distances are quarters of the average width, vertical ones eighths of the
        // height. With x = 8 and y = 16 the margins are 16 and 16, the spacings 20 and 20, a
        // button is 100 by 28 and the gap between buttons is 8.
        horizontalMargin = MulDiv(8, x, 4);
        verticalMargin = MulDiv(8, y, 8);
        horizontalSpacing = MulDiv(10, x, 4);
        verticalSpacing = MulDiv(10, y, 8);
        buttonWidth = MulDiv(50, x, 4);
        buttonHeight = MulDiv(14, y, 8);
        buttonSpacing = MulDiv(4, x, 4);
    }
    int horizontalMargin, verticalMargin, horizontalSpacing, verticalSpacing;
    int buttonWidth, buttonHeight, buttonSpacing;
};

// Word-wrapped within `width`; a word longer than a line (a path without
// blanks) makes the text break where it must, so the box never outgrows it.
int wrapFlags(const QFontMetrics& metrics, const QString& text, int width)
{
    // Qt's bounding rectangle grows past the given width when a single word does not fit, which is
    // what this test detects.
    if (metrics.boundingRect(QRect(0, 0, width, 0), TextFlags, text).width() <= width)
        return TextFlags;
    return (TextFlags & ~Qt::TextWordWrap) | Qt::TextWrapAnywhere;
}

// Drawn with the flags it was measured with, so the text fits its box.
class TMessageLabel : public QLabel {
public:
    TMessageLabel(const QString& text, int flags, QWidget* parent) : QLabel(text, parent), flags_(flags) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        painter.drawText(rect(), flags_, text());
    }

private:
    int flags_;
};

// TextShowMnemonic reads "&" as the mark of an underlined letter, so "R&D" must become "R&&D" to
// be drawn as "R&D". The text is doubled before it is measured, so that measuring and drawing see
// the same string.
QString withLiteralAmpersands(QString text)
{
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

int primaryScreenWidth()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen a width of 1024 is assumed, so the text still gets 512 pixels to wrap in.
    return screen ? screen->geometry().width() : 1024;
}

}  // namespace

TEDAClientMessageForm::TEDAClientMessageForm(const QString& text, TMsgDlgType kind, TMsgDlgButtons requested)
    : QDialog(HostMainWindow(), Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      text(text)
{
    // The font is set before anything is measured, and the child widgets inherit it; set later,
    // the text could outgrow the sizes computed below.
    setFont(messageFont());
    const QFontMetrics metrics(font());
    const TMessageMetrics m(metrics);

    const QString shown = withLiteralAmpersands(text);
    // Lines wrap at half the primary screen's width; shorter text keeps its own smaller width,
    // which then sets the width of the box.
    const int textWidth = primaryScreenWidth() / 2;
    const int flags = wrapFlags(metrics, shown, textWidth);
    const QSize textSize = metrics.boundingRect(QRect(0, 0, textWidth, 0), flags, shown).size();
    const auto icon = kindIcon(kind);
    const int iconTextWidth = textSize.width() + (icon ? IconSize + m.horizontalSpacing : 0);
    const int iconTextHeight = icon ? std::max(textSize.height(), IconSize) : textSize.height();

    const int count = static_cast<int>(std::count_if(buttonKinds.begin(), buttonKinds.end(),
                                                     [&](const TButtonKind& b) { return requested & b.bit; }));
    // There is one gap fewer than there are buttons, and max keeps that from going negative when
    // none is requested. With buttons of 100 and gaps of 8, two buttons take 2 * 100 + 8 = 208.
    const int groupWidth = count * m.buttonWidth + std::max(count - 1, 0) * m.buttonSpacing;
    const int clientWidth = std::max(iconTextWidth, groupWidth) + 2 * m.horizontalMargin;
    // From top to bottom: margin, text or icon, spacing, buttons, margin. With the sizes from the
    // example in TMessageMetrics and a text 32 high, that is 16 + 32 + 20 + 28 + 16 = 112.
    const int clientHeight = iconTextHeight + m.buttonHeight + m.verticalSpacing + 2 * m.verticalMargin;
    setFixedSize(clientWidth, clientHeight);

    if (icon) {
        auto* image = new QLabel(this);
        image->setObjectName(QStringLiteral("Image"));
        image->setPixmap(style()->standardIcon(*icon, nullptr, this).pixmap(IconSize, IconSize));
        image->setGeometry(m.horizontalMargin, m.verticalMargin, IconSize, IconSize);
    }
    auto* message = new TMessageLabel(shown, flags, this);
    message->setObjectName(QStringLiteral("Message"));
    message->setTextFormat(Qt::PlainText);
    message->setWordWrap(true);
    // Taking the text width off iconTextWidth leaves the icon and its spacing, or 0 without an
    // icon. With a margin of 16 and a spacing of 20 the text starts at 32 + 20 + 16 = 68, or at 16
    // when there is no icon.
    message->setGeometry(iconTextWidth - textSize.width() + m.horizontalMargin, m.verticalMargin, textSize.width(),
                         textSize.height());

    const QRect first((clientWidth - groupWidth) / 2, iconTextHeight + m.verticalMargin + m.verticalSpacing,
                      m.buttonWidth, m.buttonHeight);
    addButtons(requested, first, m.buttonWidth + m.buttonSpacing);
    // No default button exists when none of OK, Yes and Retry was requested.
    if (defaultButton)
        defaultButton->setFocus();
}

void TEDAClientMessageForm::addButtons(TMsgDlgButtons requested, QRect place, int step)
{
    // The fallbacks need not be among the requested buttons; then no button in the loop matches
    // and the pointer stays null. OK comes before Yes as default, and Cancel before No for Escape.
    // A box with OK alone has that one button in both roles, so Escape there answers mrOk.
    const auto defaultBit = firstRequested(requested, {mbOK, mbYes}).value_or(mbRetry);
    const auto cancelBit = firstRequested(requested, {mbCancel, mbNo}).value_or(mbOK);
    for (const TButtonKind& kindOfButton : buttonKinds) {
        if (!(requested & kindOfButton.bit))
            continue;
        auto* button = new QPushButton(ToQString(kindOfButton.caption), this);
        button->setObjectName(ToQString(kindOfButton.name));
        button->setGeometry(place);
        const int32_t result = kindOfButton.modalResult;
        connect(button, &QPushButton::clicked, this, [this, result] { pressed(result); });
        if (kindOfButton.bit == defaultBit) {
            button->setDefault(true);
            defaultButton = button;
        }
        if (kindOfButton.bit == cancelBit)
            cancelButton = button;
        buttons.push_back(button);
        // The place moves on for shown buttons only, so the ones left out leave no gap in the row.
        place.translate(step, 0);
    }
}

// QDialog calls this when the frame is closed. Its own version would answer QDialog::Rejected, so
// the box ends with mrCancel here, whether or not a Cancel button is shown.
void TEDAClientMessageForm::reject()
{
    done(mrCancel);
}

void TEDAClientMessageForm::keyPressEvent(QKeyEvent* event)
{
    // Escape is handled here because QDialog would reject the box. It becomes a click, so the
    // result is that of the cancel button; without such a button the key is swallowed and the box
    // stays open.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (cancelButton)
            cancelButton->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TEDAClientMessageForm::pressed(int32_t modalResult)
{
    if (modalResult != mrNone) {
        done(modalResult);
        return;
    }
    // Help: the box has no help context of its own, so the master help's
    // topic stands in, as for F1 on a form without one.
    ShowMasterHelpPopup(*this);
}
