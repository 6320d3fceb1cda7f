/*
 * Builds one file dialog filter per language from its name and extensions, and ends the list with
 * the filter for all files. InstalledOpenFileFilters first loads a language manager of its own and
 * then passes it to the same function.
 */
#include "OpenFileFilters.h"

#include "HostApi.h"
#include "framework/HostEntryPoints.h"
#include "languages/LanguageManager.h"

namespace {

bool FitsAFilter(const std::string& extension)
{
    return !extension.empty() && extension.find_first_of(" \t()[]*?;") == std::string::npos;
}

}  // namespace

std::vector<std::string> OpenFileFilters(const TLanguageManager& languages)
{
    std::vector<std::string> filters;
    for (int index = 0; index < languages.LanguageCount(); ++index) {
        const std::string& name = languages.Languages(index)->Name;
        std::vector<std::string> extensions;
        languages.GetExtensions(name, extensions);
        // The extensions "vhd" and "vhdl" of VHDL give "*.vhd *.vhdl". When no extension fits,
        // patterns stays empty and the language gets no filter.
        std::string patterns;
        for (const std::string& extension : extensions)
            if (FitsAFilter(extension))
                patterns += (patterns.empty() ? "*." : " *.") + extension;
        if (!patterns.empty())
            filters.push_back(name + " (" + patterns + ")");
    }
    filters.emplace_back(AllFilesFilter);
    return filters;
}

std::vector<std::string> InstalledOpenFileFilters()
{
    // The host's own copy of the manager asks the host's file-name rules
    // directly, as a server's copy does through its entry points.
    HostEntryPoints().ExtractFileDirFromPath = ClientAPI_ExtractFileDirFromPath;
    HostEntryPoints().ForceFileNameExtension = ClientAPI_ForceFileNameExtension;
    TLanguageManager languages;
    // The manager is pointed at the installed languages before Load reads them.
    PointAtInstalledLanguages(languages);
    languages.Load();
    return OpenFileFilters(languages);
}
