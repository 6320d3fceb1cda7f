/*
 * Finds the temporary folder and creates uniquely named empty files in it, whose removal is left
 * to the caller.
 */
#include "platform/win/TempFiles.h"

#include "platform/win/Environment.h"

#include <unistd.h>

#include <cstdlib>

std::string TemporaryFolder()
{
    const std::string folder = WithoutTrailingSlashes(EnvironmentValue("TMPDIR"));
    return folder.empty() ? "/tmp" : folder;
}

std::string MakeTempFileName()
{
    std::string name = TemporaryFolder() + "/ProXXXXXX.tmp";
    // The 4 is the length of ".tmp", the suffix mkstemps keeps behind the X's it replaces.
    const int descriptor = mkstemps(name.data(), 4);
    if (descriptor < 0)
        return {};
    close(descriptor);
    return name;
}
