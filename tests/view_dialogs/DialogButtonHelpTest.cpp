/*
 * Sends a what's-this event to the OK and Cancel buttons of four dialogs and checks which help
 * topic each one requests. The help files, the help display and the printer query are global, so
 * they are replaced before a dialog is built and put back at the end.
 */
#include "framework/forms/FormWithHelp.h"
#include "platform/memo/print/Printers.h"
#include "platform/win/WinHelp.h"
#include "preferences/EditorPreferences.h"
#include "preferences/dialogs/PreferencesDialog.h"
#include "support/TestPaths.h"
#include "view/dialogs/PrintForm.h"
#include "view/dialogs/ReplaceDialog.h"
#include "view/dialogs/SearchDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QHelpEvent>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// What's-this on the OK and Cancel buttons of the dialogs that have them
// finds their topics in the shipped identifier file.
TEST(DialogButtonHelp, OkAndCancelFindTheirShippedTopics)
{
    const THelpFiles saved = ServerHelpFiles();
    ServerHelpFiles() = HelpFilesFor((testpaths::sourceDir() / "host" / "install").string(), "TextEdit");
    std::vector<THelpRequest> requests;
    // Requests are collected in place of a help window; the previous display is kept so that it
    // can be reinstated.
    const THelpDisplay previous = SetHelpDisplay([&requests](const THelpRequest& request) { requests.push_back(request); });
    // A fixed list with just the PDF entry keeps the print dialog independent of the printers
    // installed on the machine.
    TPrinters::Instance().SetPrinterQuery([] { return std::vector<std::string>{TPrinters::PdfFileEntry}; });
    TTextEditorPreferences preferences;
    // These are factories, not dialogs, so each dialog is built inside the loop and destroyed
    // before the next one.
    const std::function<std::unique_ptr<QDialog>()> dialogs[] = {
        [&] { return std::make_unique<TPreferencesDialog>(preferences); },
        [] { return std::make_unique<TSearchDialog>(); },
        [] { return std::make_unique<TReplaceDialog>(); },
        [&] { return std::make_unique<TPrintForm>(preferences, "", false, false); },
    };
    for (const auto& make : dialogs) {
        const std::unique_ptr<QDialog> dialog = make();
        for (const char* caption : {"OK", "Cancel"}) {
            QWidget* button = nullptr;
            for (QAbstractButton* candidate : dialog->findChildren<QAbstractButton*>())
                if (candidate->text() == caption)
                    button = candidate;
            ASSERT_NE(button, nullptr) << dialog->objectName().toStdString() << " " << caption;
            // Cleared for each button, so that exactly one request must come from this event.
            requests.clear();
            QHelpEvent event(QEvent::WhatsThis, QPoint(1, 1), QPoint(40, 30));
            QApplication::sendEvent(button, &event);
            ASSERT_EQ(requests.size(), 1u);
            EXPECT_EQ(requests[0].context, std::string(caption) == "OK" ? 1000 : 1001)
                << dialog->objectName().toStdString() << " " << button->objectName().toStdString();
        }
    }
    TPrinters::Instance().SetPrinterQuery({});
    SetHelpDisplay(previous);
    ServerHelpFiles() = saved;
}

}  // namespace
