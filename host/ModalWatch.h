#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <ostream>

// Looks at the modal windows that open while it lives and hands each one,
// once, to onModal while its event loop runs. Of watches that live at the
// same time only the newest one looks, so a watch for one step can stand in
// for the watch of a whole run.
class TModalWatch {
public:
    TModalWatch();
    virtual ~TModalWatch();
    TModalWatch(const TModalWatch&) = delete;
    TModalWatch& operator=(const TModalWatch&) = delete;

protected:
    virtual void onModal(QWidget& modal) = 0;
    // Closes the window as its frame would, once its own loop gets to it.
    static void dismiss(QWidget& modal);

private:
    void look();

    QTimer timer_;
    QPointer<QWidget> handled_;
    TModalWatch* outer_;
};

// Nobody answers a batch run: each modal window is reported on the error
// stream with its caption and texts, and closed as by its frame.
class TUnattendedModals final : public TModalWatch {
public:
    explicit TUnattendedModals(std::ostream& report) : report_(report) {}

    int closed() const { return closed_; }

private:
    void onModal(QWidget& modal) override;

    std::ostream& report_;
    int closed_ = 0;
};
