#include "server/ServerDescriptionWriter.h"

#include "server/ProcessTable.h"

void WriteServerDescription(std::ostream& out, const std::string& libraryFile)
{
    out << "; Written at build time from the server's process table.\n"
        << "[Server]\n"
        << "Name=" << TextServerModuleName << '\n'
        << "Library=" << libraryFile << '\n'
        << "[Processes]\n";
    for (const TProcessEntry& entry : ProcessTable())
        out << entry.Name << '\n';
}
