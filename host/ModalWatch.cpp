/*
 * Polls every 10 ms for the active modal window and hands each new one to onModal. Live watches
 * form a stack through newestWatch and outer_, and only the top one acts. TUnattendedModals
 * reports the window's texts, counts it and queues its closing.
 */
#include "ModalWatch.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>

namespace {

TModalWatch*& newestWatch()
{
    static TModalWatch* newest = nullptr;
    return newest;
}

// What a person would read in the window: its shown labels, in order.
QString textsOf(const QWidget& window)
{
    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->isVisible() && !label->text().trimmed().isEmpty())
            texts << label->text().trimmed();
    return texts.join(' ');
}

}  // namespace

TModalWatch::TModalWatch() : outer_(std::exchange(newestWatch(), this))
{
    QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
    timer_.start(10);
}

TModalWatch::~TModalWatch()
{
    // Watches must end in the reverse order of their creation, or this would name the wrong watch
    // as newest.
    newestWatch() = outer_;
}

void TModalWatch::dismiss(QWidget& modal)
{
    if (auto* dialog = qobject_cast<QDialog*>(&modal))
        QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
    else
        QMetaObject::invokeMethod(&modal, &QWidget::close, Qt::QueuedConnection);
}

void TModalWatch::look()
{
    if (newestWatch() != this)
        return;
    QWidget* modal = QApplication::activeModalWidget();
    // handled_ turns null when its window is destroyed, so a later window at the same address
    // still counts as new.
    if (!modal || modal == handled_ || !modal->isVisible())
        return;
    handled_ = modal;
    onModal(*modal);
}

void TUnattendedModals::onModal(QWidget& modal)
{
    report_ << "texthost: " << modal.windowTitle().toStdString() << ": " << textsOf(modal).toStdString()
            << " (closed: nobody answers in a batch run)\n";
    ++closed_;
    dismiss(modal);
}
