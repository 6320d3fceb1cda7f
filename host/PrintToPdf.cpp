#include "PrintToPdf.h"

#include "HostWindow.h"

#include "framework/ParameterList.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace hostprint {

int PrintFileToPdf(THostWindow& window, const std::string& file, const std::string& pdf, std::ostream& err)
{
    if (!window.openFile(file)) {
        err << "texthost: cannot open " << file << '\n';
        return NotPrinted;
    }
    std::error_code error;
    const fs::path target = fs::absolute(pdf, error);
    fs::remove(target, error);
    std::string parameters;
    SetParameter(parameters, "PdfFile", target.string());
    if (!window.runProcess("TextEdit:PrintDocument", parameters) || !fs::exists(target, error)) {
        err << "texthost: " << file << " was not printed to " << pdf << '\n';
        return NotPrinted;
    }
    return Printed;
}

}  // namespace hostprint
