#include "platform/win/TempFiles.h"

#include "platform/win/Environment.h"

#include <unistd.h>

#include <cstdlib>

std::string MakeTempFileName()
{
    std::string folder = WithoutTrailingSlashes(EnvironmentValue("TMPDIR"));
    if (folder.empty())
        folder = "/tmp";
    std::string name = folder + "/ProXXXXXX.tmp";
    const int descriptor = mkstemps(name.data(), 4);
    if (descriptor < 0)
        return {};
    close(descriptor);
    return name;
}
