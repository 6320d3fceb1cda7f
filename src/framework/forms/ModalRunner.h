#pragma once

#include <cstdint>
#include <functional>

class QDialog;

// Modal results, as buttons and frames answer them.
constexpr int32_t mrNone = 0;
constexpr int32_t mrOk = 1;
constexpr int32_t mrCancel = 2;
constexpr int32_t mrAbort = 3;
constexpr int32_t mrRetry = 4;
constexpr int32_t mrIgnore = 5;
constexpr int32_t mrYes = 6;
constexpr int32_t mrNo = 7;
constexpr int32_t mrAll = 8;
constexpr int32_t mrNoToAll = 9;
constexpr int32_t mrYesToAll = 10;

// Every modal dialog and message box of the server runs through RunModal.
// Without a driver it runs the dialog's own event loop. With one (tests),
// the dialog is shown, the driver is called with it to read what it shows,
// fill its controls and press its buttons (button->click(), dialog.done(r)),
// and RunModal answers the dialog's result; a dialog the driver leaves open
// is closed as by its frame (reject()). Dialogs opened while a driver runs,
// such as a message box from a validation, reach the same driver.
using TModalDriver = std::function<void(QDialog& dialog)>;

int32_t RunModal(QDialog& dialog);

// Installs `driver` (empty: none) and answers the one it replaces.
TModalDriver SetModalDriver(TModalDriver driver);

// A driver for one scope; the previous one comes back at its end.
class TModalDriverScope {
public:
    explicit TModalDriverScope(TModalDriver driver) : previous(SetModalDriver(std::move(driver))) {}
    ~TModalDriverScope() { SetModalDriver(std::move(previous)); }
    TModalDriverScope(const TModalDriverScope&) = delete;
    TModalDriverScope& operator=(const TModalDriverScope&) = delete;

private:
    TModalDriver previous;
};
