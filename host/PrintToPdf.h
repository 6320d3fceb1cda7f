#pragma once

#include <ostream>
#include <string>

class THostWindow;

namespace hostprint {

constexpr int Printed = 0;
constexpr int NotPrinted = 1;

// Opens `file` and prints it into the PDF file `pdf` with the saved print
// options, through the server's "PrintDocument".
int PrintFileToPdf(THostWindow& window, const std::string& file, const std::string& pdf, std::ostream& err);

}  // namespace hostprint
