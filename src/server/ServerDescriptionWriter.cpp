/*
 * Prints the server description as sectioned text from the process table and the default menus,
 * tool bar and keys, with fields written unescaped, so none may hold "|" or a line break.
 */
#include "server/ServerDescriptionWriter.h"

#include "server/ProcessPresentation.h"
#include "server/ProcessTable.h"

#include <string_view>

void WriteServerDescription(std::ostream& out, const std::string& libraryFile)
{
    out << "; Written at build time from the server's process table.\n"
        << "[Server]\n"
        << "Name=" << TextServerModuleName << '\n'
        << "Library=" << libraryFile << '\n'
        << "[Processes]\n";
    for (const TProcessEntry& entry : ProcessTable())
        out << entry.Name << '\n';

    out << "[Menus]\n; Menu|Caption|Process|Parameters (a caption \"-\" is a separator)\n";
    for (const TMenuEntry& entry : DefaultMenus()) {
        out << entry.Menu << '|' << entry.Caption;
        // Parameters is read only when Process is set, so a separator may leave it null. An entry
        // with empty parameters ends after its process, as in "Search|Find|Find".
        if (entry.Process)
            out << '|' << entry.Process;
        if (entry.Process && *entry.Parameters)
            out << '|' << entry.Parameters;
        out << '\n';
    }
    out << "[ToolBar]\n; Caption|Process|Icon\n";
    for (const TToolBarEntry& entry : DefaultToolBar())
        out << entry.Caption << '|' << entry.Process << '|' << entry.Icon << '\n';
    out << "[Keys]\n; Key|Process\n";
    for (const TKeyEntry& entry : DefaultKeys())
        out << entry.Key << '|' << entry.Process << '\n';
}
