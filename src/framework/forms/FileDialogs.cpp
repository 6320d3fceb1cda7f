#include "framework/forms/FileDialogs.h"

#include "framework/forms/DialogPlacement.h"
#include "framework/forms/ModalRunner.h"

#include <QFileDialog>

int32_t RunFileDialog(QFileDialog& dialog)
{
    // Our own dialog, so that its window goes where it is put.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (const auto monitor = ActiveMonitorGeometry()) {
        if (!dialog.testAttribute(Qt::WA_Resized))
            dialog.resize(dialog.sizeHint());
        dialog.move(FileDialogPositionOnMonitor(*monitor, dialog.frameGeometry().size()));
    }
    return RunModal(dialog);
}
