/*
 * Prints one file into a PDF: checks the target, opens the file in the window, asks its document
 * for ITextPrintToFile and runs the print with a progress report. Each step that fails writes one
 * line to the error stream and ends with NotPrinted.
 */
#include "PrintToPdf.h"

#include "HostDocumentPage.h"
#include "HostWindow.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace hostprint {

namespace {

// Why the PDF file must not be written, or empty.
std::string TargetProblem(const fs::path& file, const fs::path& pdf)
{
    // The overloads that take an error code do not throw. A missing target has a status that does
    // not exist, so a new file passes the first three tests.
    std::error_code error;
    const fs::file_status status = fs::status(pdf, error);
    if (fs::is_directory(status))
        return "it is a folder";
    if (fs::exists(status) && !fs::is_regular_file(status))
        return "it is not a regular file";
    // Compares the files themselves and not their spelling, so a link or another path to the
    // source is caught too.
    if (fs::exists(status) && fs::equivalent(pdf, file, error))
        return "it is the file to print";
    if (!fs::is_directory(pdf.parent_path(), error))
        return "the folder " + pdf.parent_path().string() + " does not exist";
    return {};
}

}  // namespace

// last_ starts at the construction time, so the first second stays silent. It is computed from
// clock_, which must therefore stay declared before it.
TProgressReport::TProgressReport(std::ostream& report, std::string file, TClock clock)
    : report_(report), file_(std::move(file)), clock_(std::move(clock)), last_(clock_())
{
}

int32_t TProgressReport::PageDone(int32_t pages, int32_t line, int32_t lineCount)
{
    using namespace std::chrono_literals;
    const auto now = clock_();
    // Calls at 0.4, 1.2, 1.9 and 2.3 seconds report at 1.2 and 2.3, since the interval runs from
    // the last report.
    if (now - last_ < 1s)
        return HostTrue;
    last_ = now;
    report_ << "texthost: printing " << file_ << ": " << pages << (pages == 1 ? " page" : " pages") << ", line "
            << line + 1 << " of " << lineCount << '\n'
            << std::flush;
    return HostTrue;
}

int PrintFileToPdf(THostWindow& window, const std::string& file, const std::string& pdf, std::ostream& err)
{
    std::error_code error;
    // Made absolute so that a bare "out.pdf" has a parent folder to check.
    const fs::path target = fs::absolute(pdf, error);
    if (const std::string problem = TargetProblem(file, target); !problem.empty()) {
        err << "texthost: will not print into " << pdf << ": " << problem << '\n';
        return NotPrinted;
    }
    if (!window.openFile(file)) {
        err << "texthost: cannot open " << file << '\n';
        return NotPrinted;
    }
    const auto printing =
        TInterfacePtr<IServerDocument>::share(window.currentPage()->document()).query<ITextPrintToFile>();
    if (!printing) {
        err << "texthost: the server of " << file << " cannot print into a file\n";
        return NotPrinted;
    }
    TProgressReport progress(err, file);
    if (printing->PrintToPdfFile(target.c_str(), &progress) <= 0) {
        err << "texthost: " << file << " was not printed to " << pdf << '\n';
        return NotPrinted;
    }
    return Printed;
}

}  // namespace hostprint
