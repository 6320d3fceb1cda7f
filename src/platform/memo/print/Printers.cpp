/*
 * Holds the list of printer names, the chosen index and one lazily made QPrinter. Changes to the
 * list, the index or the PDF file name end in Configure, which carries the choice over to the
 * QPrinter. Until an application object exists the choice is merely stored, and a later Configure
 * applies it.
 */
#include "platform/memo/print/Printers.h"

#include "platform/vcl/qt/QtText.h"

#include <QCoreApplication>
#include <QPrinterInfo>

#include <algorithm>

TPrinters& TPrinters::Instance()
{
    static TPrinters printers;
    return printers;
}

TPrinters::TPrinters()
{
    Refresh();
}

// A library holding the printers may be unloaded before the application
// goes: its handler must not stay behind.
TPrinters::~TPrinters()
{
    QObject::disconnect(applicationGone_);
}

std::vector<std::string> TPrinters::SystemPrinters()
{
    std::vector<std::string> names;
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        names.push_back(FromQString(name));
    // Last in the list, so falling back to the first entry picks a real queue when there is one.
    names.emplace_back(PdfFileEntry);
    return names;
}

void TPrinters::SetPrinterQuery(TPrinterQuery query)
{
    query_ = std::move(query);
    Refresh();
}

void TPrinters::Refresh()
{
    // The name is copied before the list is replaced, because the same printer may get another
    // index: "B" at 1 moves to 0 when the new list starts with it.
    const std::string current = index_ >= 0 ? names_[static_cast<size_t>(index_)] : std::string();
    names_ = query_ ? query_() : SystemPrinters();
    auto indexOf = [this](const std::string& name) {
        const auto found = std::find(names_.begin(), names_.end(), name);
        return found == names_.end() ? -1 : static_cast<int>(found - names_.begin());
    };
    index_ = indexOf(current);
    if (index_ < 0)
        index_ = indexOf(FromQString(QPrinterInfo::defaultPrinterName()));
    if (index_ < 0 && !names_.empty())
        index_ = 0;
    Configure();
}

void TPrinters::SetPrinterIndex(int index)
{
    // An index of -1 is accepted and selects no printer; others outside the list are ignored.
    if (index < -1 || index >= static_cast<int>(names_.size()))
        return;
    index_ = index;
    Configure();
}

bool TPrinters::PrintsToPdf() const
{
    return index_ >= 0 && names_[static_cast<size_t>(index_)] == PdfFileEntry;
}

void TPrinters::SetPdfFileName(std::string fileName)
{
    pdfFileName_ = std::move(fileName);
    Configure();
}

QPrinter& TPrinters::Printer()
{
    // Needs a living QCoreApplication, as Configure makes no printer without one. After an
    // application is destroyed the pointer is null again, and the next call makes a new printer.
    if (!printer_)
        Configure();
    return *printer_;
}

// The printer object is made on first use: it needs the application.
void TPrinters::Configure()
{
    if (!printer_) {
        if (!QCoreApplication::instance())
            return;
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // Inside what any printer reaches, until the page setup says else.
        printer_->setPageMargins(DefaultPageMargins, QPageLayout::Millimeter);
        // A printer outliving the application would be destroyed without it.
        applicationGone_ =
            QObject::connect(QCoreApplication::instance(), &QObject::destroyed, [this] { printer_.reset(); });
    }
    // The format is set on each call, since the same QPrinter serves both queues and the PDF file.
    if (PrintsToPdf()) {
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(QString::fromStdString(pdfFileName_));
    } else {
        printer_->setOutputFormat(QPrinter::NativeFormat);
        // With no printer chosen there is no name to look up, and the QPrinter keeps the one it
        // has.
        if (index_ >= 0)
            printer_->setPrinterName(ToQString(names_[static_cast<size_t>(index_)]));
    }
}
