#include "framework/forms/ModalRunner.h"

#include <QDialog>

#include <utility>

namespace {

TModalDriver& installedDriver()
{
    static TModalDriver driver;
    return driver;
}

}  // namespace

int32_t RunModal(QDialog& dialog)
{
    // A copy: the driver may install another one while it runs.
    const TModalDriver driver = installedDriver();
    if (!driver)
        return dialog.exec();
    dialog.setResult(mrNone);
    dialog.show();
    driver(dialog);
    if (dialog.isVisible())
        dialog.reject();
    return dialog.result();
}

TModalDriver SetModalDriver(TModalDriver driver)
{
    return std::exchange(installedDriver(), std::move(driver));
}
