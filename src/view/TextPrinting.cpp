/*
 * Takes a print from the user's choice of options to the finished pages, on a printer or in a PDF
 * file. SetupPrint shows the options and may go on to Print, which settles the printer and the PDF
 * file name before it gathers the settings and hands the text to PrintMemo. PrintToPdfFile does
 * the same without windows, on a QPrinter of its own. Both write PDF through
 * PrintIntoWholePdfFile. The PDF file name in TPrinters is shared state: ChoosePdfFile sets it,
 * Print points it at a temporary, and TPrintRun empties it at the end.
 */
#include "view/TextPrinting.h"

#include "framework/forms/ClientMessageBox.h"
#include "framework/forms/FileDialogs.h"
#include "framework/forms/ModalRunner.h"
#include "framework/forms/ServerDialog.h"
#include "platform/memo/print/Printers.h"
#include "preferences/EditorPreferences.h"
#include "view/dialogs/PrintForm.h"
#include "platform/vcl/qt/QtText.h"
#include "platform/win/AtomicFile.h"
#include "platform/win/ProfileFile.h"
#include "platform/win/UserSettings.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QPrinter>
#include <QProgressDialog>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string_view>

namespace {

constexpr const char* NoPrinterMessage = "There are no printers setup on your computer.";

// Tells the user itself when there is no printer, so callers just return.
bool HavePrinter()
{
    if (!TPrinters::Instance().Empty())
        return true;
    ShowErrorMessage(NoPrinterMessage);
    return false;
}

// Where the PDF file dialog starts: the folder the last PDF file went to,
// kept in the user's settings.
constexpr std::string_view PrintSettingsKey = "Software\\Quorel\\Halvorn";
constexpr std::string_view PdfSection = "Print To PDF File";
constexpr std::string_view PdfFolderKey = "Folder";

QString LastPdfFolder()
{
    const QString folder =
        QString::fromStdString(TProfileFile(UserSettingsFile(PrintSettingsKey)).ReadString(PdfSection, PdfFolderKey, ""));
    // QDir takes an empty path for the current directory, which exists, so an empty setting needs
    // its own test.
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QString();
}

void RememberPdfFolder(const QString& fileName)
{
    // The absolute path is kept, so the setting holds whatever the working directory is next time.
    TProfileFile(UserSettingsFile(PrintSettingsKey))
        .WriteString(PdfSection, PdfFolderKey, QFileInfo(fileName).absolutePath().toStdString());
}

// The PDF file entry asks where to write, once per print.
bool ChoosePdfFile(const std::string& title)
{
    TPrinters& printers = TPrinters::Instance();
    // A name already set is used without asking. TPrintRun empties it after the print, which is
    // what makes the next print ask again.
    if (!printers.PrintsToPdf() || !printers.PdfFileName().empty())
        return true;
    // "counter.vhd" prints into "counter.pdf".
    const QString base = QFileInfo(ToQString(title)).completeBaseName();
    // Only the last suffix is cut: "alu.tb.vhd" suggests "alu.tb.pdf". A title that leaves
    // nothing, such as ".vhd", suggests "Untitled.pdf".
    const QString suggested = (base.isEmpty() ? QString("Untitled") : base) + ".pdf";
    TFileDialog dialog(HostMainWindow(), TPrinters::PdfFileEntry, QDir(LastPdfFolder()).filePath(suggested),
                       "PDF files (*.pdf)");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (RunFileDialog(dialog) != mrOk || dialog.chosenFiles().isEmpty())
        return false;
    const QString fileName = dialog.chosenFiles().front();
    RememberPdfFolder(fileName);
    printers.SetPdfFileName(fileName.toStdString());
    return true;
}

// Closes the progress window and forgets the PDF file, also when printing
// fails.
class TPrintRun {
public:
    explicit TPrintRun(bool showProgress)
    {
        if (!showProgress)
            return;
        progress_ = std::make_unique<QProgressDialog>("Printing...", "Cancel", 0, 100, HostMainWindow());
        progress_->setWindowTitle("Print");
        progress_->setWindowModality(Qt::WindowModal);
    }
    ~TPrintRun()
    {
        // By now the name may be that of the temporary set in Print; left there, it would keep
        // ChoosePdfFile from asking.
        if (TPrinters::Instance().PrintsToPdf())
            TPrinters::Instance().SetPdfFileName("");
    }
    TPrintRun(const TPrintRun&) = delete;
    TPrintRun& operator=(const TPrintRun&) = delete;

    // The callback holds this object's address, so it must not be called after the run has ended.
    // Without a progress window it is empty.
    TPrintProgress Progress()
    {
        if (!progress_)
            return {};
        return [this](int page, int32_t line, int32_t lineCount) {
            progress_->setLabelText(QString("Printing page %1").arg(page));
            progress_->setValue(lineCount > 0 ? static_cast<int>(int64_t{line} * 100 / lineCount) : 100);
            return !progress_->wasCanceled();
        };
    }

private:
    std::unique_ptr<QProgressDialog> progress_;
};

// Whether the file ends with the end-of-file mark a PDF writer puts last.
bool EndsAsPdf(const std::string& fileName)
{
    // Opened at its end, so that tellg gives the size: of 1000 bytes the last 32 are read, from
    // offset 968. The mark is looked for anywhere in them, as a line break may follow it. A file
    // that does not open or is empty gives false.
    std::ifstream file(fileName, std::ios::binary | std::ios::ate);
    const std::streamoff size = file ? static_cast<std::streamoff>(file.tellg()) : 0;
    const std::streamoff tail = std::min<std::streamoff>(size, 32);
    std::string end(static_cast<std::size_t>(tail), '\0');
    file.seekg(size - tail);
    file.read(end.data(), tail);
    return file && end.find("%%EOF") != std::string::npos;
}

struct TPdfPrint {
    int Pages;    // 0 on a failure
    int Failure;  // 0 or an errno
};

// The PDF writer does not say when the disk refuses its bytes: `print`
// writes into a temporary, answering its pages, and the temporary replaces
// the file only once its end is there.
TPdfPrint PrintIntoWholePdfFile(const std::string& fileName, const std::function<int(const std::string&)>& print)
{
    int pages = 0;
    const int failure = ReplaceFileWith(fileName, [&](const std::string& temporary) {
        try {
            pages = print(temporary);
        } catch (const std::runtime_error&) {
            // A print that throws counts as no pages, and so becomes EIO below.
            pages = 0;
        }
        return pages > 0 && EndsAsPdf(temporary) ? 0 : EIO;
    });
    // Twelve pages without the end mark leave pages at 12, so the failure decides the count, not
    // pages alone.
    return {failure ? 0 : pages, failure};
}

// What the control's print options and indent ask for, with the title,
// date and time in the header; the selection only when there is one.
TPrintSettings SettingsOf(TPrintableControl& control, const std::string& title)
{
    TPrintSettings settings;
    // A copy: leaving out poPrintSel here does not change the control's own flags.
    settings.options = control.PrintOptions();
    if (!control.HasSelection())
        settings.options.Exclude(poPrintSel);
    settings.indent = control.PrintIndent();
    // The indent is in screen pixels, so it goes along with the resolution it was measured at.
    settings.screenPpi = control.PrintIndentPpi();
    settings.headerName = PrintHeaderName(title);
    return settings;
}

}  // namespace

TPrintOptions PrintOptionsFromPreferences(const TTextEditorPreferences& preferences, TPrintOptions current)
{
    // Starts empty, so nothing of `current` but poPrintSel carries over.
    TPrintOptions options;
    options.Set(poWrapLines, preferences.WrapLinesForPrinting);
    options.Set(poInColor, preferences.PrintInColour);
    options.Set(poPrintSel, current.Contains(poPrintSel));
    options.Set(poPrintHeader, preferences.PrintHeader);
    options.Set(poLineNumbers, preferences.PrintLineNumbers);
    options.Set(poPrintSyntax, preferences.PrintSyntax);
    options.Set(poShowProgress, preferences.ShowPrintProgress);
    return options;
}

int32_t PrintIndentPixels(double inches, int pixelsPerInch)
{
    // 0.3 inches at 96 pixels per inch are 28.8, which gives 29.
    return static_cast<int32_t>(std::lround(inches * pixelsPerInch));
}

std::string PrintHeaderName(const std::string& title)
{
    const QLocale locale;
    // One reading of the clock serves both date and time, so they agree around midnight.
    const QDateTime now = QDateTime::currentDateTime();
    return title + " " + FromQString(locale.toString(now.date(), QLocale::ShortFormat)) + " " +
           FromQString(locale.toString(now.time(), QLocale::LongFormat));
}

bool SetupPrint(TPrintableControl& control, const std::string& title)
{
    if (!HavePrinter())
        return false;
    bool printNow = false;
    bool printSelection = control.PrintOptions().Contains(poPrintSel);
    if (!PrintOptionsDialog(title, control.HasSelection(), printNow, printSelection, control.PrintPreferences()))
        return false;
    // Written straight into the control, since no preference holds this flag;
    // PrintOptionsFromPreferences takes it from the control's current flags.
    control.PrintOptions().Set(poPrintSel, printSelection);
    control.ApplyPrintPreferences();
    if (printNow)
        Print(control, title);
    // True means that the options were taken, even when the user then cancels the PDF file dialog
    // in Print.
    return true;
}

void Print(TPrintableControl& control, const std::string& title)
{
    if (!HavePrinter() || !ChoosePdfFile(title))
        return;
    const TPrintSettings settings = SettingsOf(control, title);
    TPrinters& printers = TPrinters::Instance();
    // Copied before the run, which changes the name in TPrinters and then empties it; the message
    // below still needs the user's file.
    const std::string pdfFile = printers.PrintsToPdf() ? printers.PdfFileName() : std::string();
    // The run ends, its progress closed, before a failure is told.
    const int failure = [&] {
        TPrintRun run(settings.options.Contains(poShowProgress));
        const auto printNow = [&] {
            return PrintMemo(control.PrintSource(), settings, printers.Printer(), run.Progress());
        };
        if (pdfFile.empty()) {
            printNow();
            return 0;
        }
        return PrintIntoWholePdfFile(pdfFile, [&](const std::string& temporary) {
                   // Has to come before printNow, which fetches the printer, so that the pages go
                   // into the temporary.
                   printers.SetPdfFileName(temporary);
                   return printNow();
               }).Failure;
    }();
    if (failure)
        ShowErrorMessage("Could not print to \"" + pdfFile + "\": " + std::strerror(failure) +
                         ". The file was left as it was.");
}

int PrintToPdfFile(TPrintableControl& control, const std::string& title, const std::string& fileName,
                   const TPrintProgress& progress)
{
    TPrintSettings settings = SettingsOf(control, title);
    // The whole text is printed even when the control has a selection and poPrintSel set.
    settings.options.Exclude(poPrintSel);
    return PrintIntoWholePdfFile(fileName, [&](const std::string& temporary) {
               // The printer is gone when this lambda returns, before the end of the file is
               // checked. Only the page layout is taken from the current printer.
               QPrinter printer(QPrinter::HighResolution);
               printer.setPageLayout(TPrinters::Instance().Printer().pageLayout());
               printer.setOutputFormat(QPrinter::PdfFormat);
               printer.setOutputFileName(QString::fromStdString(temporary));
               return PrintMemo(control.PrintSource(), settings, printer, progress);
           }).Pages;
}
