/*
 * Saves PNG pictures of the host window, alone or with a server dialog drawn over it. For a
 * dialog, saveDialog runs the dialog's process while a TDialogGrabber handles the modal dialogs
 * that open: it presses buttons along a given path, grabs the dialog at its end and dismisses it.
 * Once the process returns, the grabber holds either a picture, the name of a button it could not
 * find, or neither if the wanted dialog never opened, and the exit status follows from that.
 */
#include "HostScreenshot.h"

#include "HostWindow.h"
#include "ModalWatch.h"
#include "ScreenshotDialogs.h"
#include "framework/TextUtilities.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QPainter>

#include <sstream>
#include <vector>

namespace hostscreenshot {

namespace {

// Lets the window lay itself out and paint before it is grabbed.
void settle()
{
    // Handling events can post further ones, such as a paint after a layout, so one round may not
    // be enough.
    for (int round = 0; round < 4; ++round)
        QApplication::processEvents();
}

int save(const QImage& image, const std::string& path, std::ostream& err)
{
    if (image.isNull() || !image.save(QString::fromStdString(path), "PNG")) {
        err << "texthost: cannot write the picture " << path << '\n';
        return NotWritten;
    }
    return Saved;
}

constexpr int CaptionHeight = 24;

// The dialog with a caption bar over the middle of the window, as a desktop
// shows it; offscreen windows have no frames of their own.
QImage composite(const QImage& window, const QImage& dialog, const QString& caption)
{
    const QSize framed(dialog.width(), dialog.height() + CaptionHeight);
    // The canvas grows to hold a dialog larger than the window, so nothing of it is cut off.
    QImage canvas(window.size().expandedTo(framed), QImage::Format_ARGB32);
    canvas.fill(Qt::darkGray);
    QPainter painter(&canvas);
    painter.drawImage(0, 0, window);
    // A 300 by 200 dialog over an 800 by 600 window takes 300 by 224 with its caption, so the bar
    // starts at (250, 188) and the dialog at (250, 212).
    const QPoint place((canvas.width() - framed.width()) / 2, (canvas.height() - framed.height()) / 2);
    const QRect bar(place, QSize(framed.width(), CaptionHeight));
    painter.fillRect(bar, QApplication::palette().color(QPalette::Highlight));
    painter.setPen(QApplication::palette().color(QPalette::HighlightedText));
    painter.drawText(bar.adjusted(8, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft, caption);
    painter.drawImage(place + QPoint(0, CaptionHeight), dialog);
    painter.setPen(QPen(Qt::black, 1));
    // A rectangle drawn with a one-pixel pen reaches one pixel past its size; with the top left
    // moved out by one, the line runs just outside the dialog on all four sides.
    painter.drawRect(QRect(place, framed).adjusted(-1, -1, 0, 0));
    return canvas;
}

const TScreenshotDialog* findDialog(const std::string& name)
{
    for (const TScreenshotDialog& dialog : ScreenshotDialogs())
        if (TextEquals(dialog.Name, name))
            return &dialog;
    return nullptr;
}

// Splits "a>b" into "a" and "b" and drops empty parts. An empty text gives no presses, so the
// first dialog that opens is the one grabbed.
std::vector<std::string> pressPath(const std::string& press)
{
    std::vector<std::string> buttons;
    std::istringstream parts(press);
    for (std::string button; std::getline(parts, button, '>');)
        if (!button.empty())
            buttons.push_back(button);
    return buttons;
}

// Presses the way to the wanted dialog among the modal ones the process
// opens, grabs it, then cancels every dialog that is still open.
class TDialogGrabber final : public TModalWatch {
public:
    TDialogGrabber(THostWindow& window, std::vector<std::string> presses)
        : window_(window), presses_(std::move(presses))
    {
    }

    const QImage& picture() const { return picture_; }
    const std::string& missingButton() const { return missingButton_; }

private:
    void onModal(QWidget& modal) override
    {
        // After a picture or a failure, further dialogs are just dismissed, so that the process
        // can come to its end.
        if (!picture_.isNull() || !missingButton_.empty()) {
            dismiss(modal);
            return;
        }
        // Each modal dialog uses up one press. With two presses, the first two dialogs are clicked
        // through and the third is grabbed.
        if (next_ < presses_.size()) {
            auto* button = modal.findChild<QAbstractButton*>(QString::fromStdString(presses_[next_]));
            if (!button) {
                missingButton_ = presses_[next_];
                dismiss(modal);
                return;
            }
            ++next_;
            // The click is queued to happen after this handler returns. A click can open the next
            // modal dialog and would otherwise hold this call until that dialog closed.
            QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
            return;
        }
        settle();
        picture_ = composite(window_.grab().toImage(), modal.grab().toImage(), modal.windowTitle());
        dismiss(modal);
    }

    THostWindow& window_;
    std::vector<std::string> presses_;
    std::size_t next_ = 0;
    QImage picture_;
    std::string missingButton_;
};

std::string knownNames()
{
    std::string names;
    for (const TScreenshotDialog& dialog : ScreenshotDialogs())
        names += (names.empty() ? "" : ", ") + std::string(dialog.Name);
    return names;
}

}  // namespace

int saveWindow(THostWindow& window, const std::string& path, std::ostream& err)
{
    window.show();
    settle();
    return save(window.grab().toImage(), path, err);
}

int saveDialog(THostWindow& window, const std::string& name, const std::string& path, std::ostream& err)
{
    const TScreenshotDialog* dialog = findDialog(name);
    if (!dialog) {
        err << "texthost: no dialog is named \"" << name << "\"; the dialogs are: " << knownNames() << '\n';
        return NoSuchDialog;
    }
    return saveDialog(window, *dialog, path, err);
}

int saveDialog(THostWindow& window, const TScreenshotDialog& wanted, const std::string& path, std::ostream& err)
{
    const TScreenshotDialog* dialog = &wanted;
    // Dialogs act on a document; without files given they get an empty one.
    if (window.documentCount() == 0)
        window.newDocument();
    window.show();
    settle();
    // The grabber has to exist before the process starts, as the dialogs open and close while
    // runProcess is under way.
    TDialogGrabber grabber(window, pressPath(dialog->Press));
    window.runProcess(dialog->Process);
    // A missing button also leaves the picture null, so it is tested first to report the more
    // exact reason.
    if (!grabber.missingButton().empty()) {
        err << "texthost: the way to the dialog \"" << dialog->Name << "\" has no button \""
            << grabber.missingButton() << "\"\n";
        return NoSuchDialog;
    }
    if (grabber.picture().isNull()) {
        err << "texthost: " << dialog->Process << " opened no dialog \"" << dialog->Name
            << "\"; it is not built yet\n";
        return NoSuchDialog;
    }
    return save(grabber.picture(), path, err);
}

}  // namespace hostscreenshot
