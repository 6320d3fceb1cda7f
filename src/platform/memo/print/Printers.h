#pragma once

#include <QMarginsF>
#include <QPrinter>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The printers the user can choose and the current one, for the whole
// process: the system's print queues, then a PDF file, so that printing
// works without a printer too.
class TPrinters {
public:
    // The entry that prints into a PDF file.
    static constexpr const char* PdfFileEntry = "Print to PDF file";
    // The printer's page margins before the user sets them: half an inch,
    // in millimetres.
    static constexpr QMarginsF DefaultPageMargins{12.7, 12.7, 12.7, 12.7};

    // The names of the printers in the order they are offered.
    using TPrinterQuery = std::function<std::vector<std::string>()>;

    static TPrinters& Instance();

    // The system's queues and the PDF file entry.
    static std::vector<std::string> SystemPrinters();
    // Asks `query` from now on (empty: SystemPrinters) and refreshes.
    void SetPrinterQuery(TPrinterQuery query);

    // Asks for the printers again; the current one stays current while it
    // is there, else the system's default one (or the first) becomes it.
    void Refresh();

    const std::vector<std::string>& Names() const { return names_; }
    bool Empty() const { return names_.empty(); }
    // -1 when there is no printer.
    int PrinterIndex() const { return index_; }
    void SetPrinterIndex(int index);
    bool PrintsToPdf() const;

    // Where the PDF file entry writes; empty until told.
    const std::string& PdfFileName() const { return pdfFileName_; }
    void SetPdfFileName(std::string fileName);

    // Set up for the current printer, with the page settings the user made.
    QPrinter& Printer();

private:
    TPrinters();
    ~TPrinters();
    void Configure();

    TPrinterQuery query_;
    std::vector<std::string> names_;
    int index_ = -1;
    std::string pdfFileName_;
    std::unique_ptr<QPrinter> printer_;
    QMetaObject::Connection applicationGone_;
};
