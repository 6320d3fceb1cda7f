#pragma once

#include "platform/memo/print/MemoPrinter.h"
#include "platform/memo/print/PrintOptions.h"

#include <cstdint>
#include <string>

class TTextEditorPreferences;

// What printing needs of an editor control: its text as printed, its print
// flags and indent, and the private preferences they follow.
class TPrintableControl {
public:
    virtual TPrintSource PrintSource() const = 0;
    virtual bool HasSelection() const = 0;
    virtual TPrintOptions& PrintOptions() = 0;
    virtual int32_t PrintIndent() const = 0;
    // The pixels per inch the indent was measured in.
    virtual int PrintIndentPpi() const = 0;
    virtual TTextEditorPreferences& PrintPreferences() = 0;
    // Writes the preferences into the control, print flags and indent too.
    virtual void ApplyPrintPreferences() = 0;

protected:
    ~TPrintableControl() = default;
};

// The print flags the preferences ask for; poPrintSel is kept from
// `current`, as no preference holds it.
TPrintOptions PrintOptionsFromPreferences(const TTextEditorPreferences& preferences, TPrintOptions current);
// The left margin in inches as screen pixels, rounded.
int32_t PrintIndentPixels(double inches, int pixelsPerInch);

// "SetupPrinter": the print options dialog; on OK the control takes the
// new options, and Print prints at once when asked. False when there is no
// printer or the dialog was cancelled.
bool SetupPrint(TPrintableControl& control, const std::string& title);

// "PrintDocument": prints to the current printer, with the title, date and
// time in the header; the whole text when nothing is selected. A PDF file
// is replaced only by a whole print; the user is told when it was not.
void Print(TPrintableControl& control, const std::string& title);

// Prints the whole text with the control's options into the PDF file
// `fileName`, on the current printer's page settings, which stays the
// current printer; no window is shown. The number of pages, 0 when the file
// could not be written, which then stays as it was.
int PrintToPdfFile(TPrintableControl& control, const std::string& title, const std::string& fileName,
                   const TPrintProgress& progress);

// The header name: title, the date in the short and the time in the long
// format of the system's locale.
std::string PrintHeaderName(const std::string& title);
