#pragma once

#include "framework/InterfacedObject.h"
#include "server/TextCommands.h"

#include <chrono>
#include <functional>
#include <ostream>
#include <string>

class THostWindow;

namespace hostprint {

constexpr int Printed = 0;
constexpr int NotPrinted = 1;

// Opens `file` and prints it into the PDF file `pdf` with the saved print
// options, through the document's own printing into a file. `pdf` may be
// new or a regular file, which is replaced; never the file itself or a
// folder. Progress goes to `err`.
int PrintFileToPdf(THostWindow& window, const std::string& file, const std::string& pdf, std::ostream& err);

// Tells how far printing is, at most once a second: a short print says
// nothing.
class TProgressReport final : public TImplements<TInterfacedObjectNoRef, ITextPrintProgress> {
public:
    using TClock = std::function<std::chrono::steady_clock::time_point()>;

    TProgressReport(std::ostream& report, std::string file, TClock clock = std::chrono::steady_clock::now);

    int32_t PageDone(int32_t pages, int32_t line, int32_t lineCount) override;

private:
    std::ostream& report_;
    std::string file_;
    TClock clock_;
    std::chrono::steady_clock::time_point last_;
};

}  // namespace hostprint
