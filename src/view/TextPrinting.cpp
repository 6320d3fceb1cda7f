#include "view/TextPrinting.h"

#include "framework/forms/ClientMessageBox.h"
#include "framework/forms/ServerDialog.h"
#include "platform/memo/print/Printers.h"
#include "preferences/EditorPreferences.h"
#include "view/PrintForm.h"
#include "view/TextView.h"

#include <QDateTime>
#include <QFileDialog>
#include <QLocale>
#include <QProgressDialog>


namespace {

constexpr const char* NoPrinterMessage = "There are no printers setup on your computer.";

bool HavePrinter()
{
    if (!TPrinters::Instance().Empty())
        return true;
    ShowErrorMessage(NoPrinterMessage);
    return false;
}

// The PDF file entry asks where to write, once per print.
bool ChoosePdfFile(const std::string& title)
{
    TPrinters& printers = TPrinters::Instance();
    if (!printers.PrintsToPdf() || !printers.PdfFileName().empty())
        return true;
    const QString suggested = QString::fromLatin1(title.empty() ? "Untitled" : title) + ".pdf";
    const QString fileName =
        QFileDialog::getSaveFileName(HostMainWindow(), TPrinters::PdfFileEntry, suggested, "PDF files (*.pdf)");
    if (fileName.isEmpty())
        return false;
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
        if (TPrinters::Instance().PrintsToPdf())
            TPrinters::Instance().SetPdfFileName("");
    }
    TPrintRun(const TPrintRun&) = delete;
    TPrintRun& operator=(const TPrintRun&) = delete;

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

}  // namespace

TPrintSource PrintSourceOf(const TDCMemo& memo)
{
    const TMemoSource& source = memo.MemoSource();
    TPrintSource printed(source.Text());
    printed.font = memo.Font();
    printed.parser = source.SyntaxParser();
    printed.tabs = &source.TabRack();
    if (source.HasSelection())
        printed.selection = source.Selection();
    return printed;
}

std::string PrintHeaderName(const std::string& title)
{
    const QLocale locale;
    const QDateTime now = QDateTime::currentDateTime();
    return title + " " + locale.toString(now.date(), QLocale::ShortFormat).toLatin1().toStdString() + " " +
           locale.toString(now.time(), QLocale::LongFormat).toLatin1().toStdString();
}

bool SetupPrint(TTextView& view, const std::string& title)
{
    if (!HavePrinter())
        return false;
    bool printNow = false;
    bool printSelection = view.PrintOptions().Contains(poPrintSel);
    if (!PrintOptionsDialog(title, view.MemoSource().HasSelection(), printNow, printSelection, view.Preferences()))
        return false;
    TPrintOptions options = view.PrintOptions();
    options.Set(poPrintSel, printSelection);
    view.SetPrintOptions(options);
    view.ApplyPreferences(view.Preferences());
    if (printNow)
        Print(view, title);
    return true;
}

void Print(TTextView& view, const std::string& title)
{
    if (!HavePrinter() || !ChoosePdfFile(title))
        return;
    TPrintSettings settings;
    settings.options = view.PrintOptions();
    if (!view.MemoSource().HasSelection())
        settings.options.Exclude(poPrintSel);
    settings.indent = view.PrintIndent();
    settings.screenPpi = view.logicalDpiX();
    settings.headerName = PrintHeaderName(title);
    TPrintRun run(settings.options.Contains(poShowProgress));
    PrintMemo(PrintSourceOf(view), settings, TPrinters::Instance().Printer(), run.Progress());
}
