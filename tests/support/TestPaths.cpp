/*
 * Finds the folders the tests work in and offers small file helpers that throw when a file cannot
 * be opened or written. Each base folder comes from an environment variable or else from the
 * current or temporary directory, and is looked up anew on each call. The scratch folders lie
 * below the sandbox, and the installation is copied from the bin folder to the running program's
 * own.
 */
#include "support/TestPaths.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace testpaths {
namespace {

fs::path fromEnvironment(const char* name, const fs::path& fallback)
{
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as not set.
    return value && *value ? fs::path(value) : fallback;
}

}  // namespace

fs::path sourceDir() { return fromEnvironment("TE_SOURCE_DIR", fs::current_path()); }
fs::path binDir() { return fromEnvironment("TE_BIN_DIR", fs::current_path() / "bin"); }
fs::path sandbox() { return fromEnvironment("TE_TEST_SANDBOX", fs::temp_directory_path() / "te-test"); }

fs::path freshDir(const std::string& name)
{
    // The name alone decides the folder, so a second call with the same name deletes what the
    // first caller put there.
    const fs::path dir = sandbox() / "scratch" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Suites share the folder of the test programs and run at once: a file is
// copied under a name of this process and renamed into place, so another
// suite reading it never sees it missing or half written.
void installBesideExecutable()
{
    const fs::path source = binDir() / "System";
    // The link names the running program itself, whatever the current directory is.
    const fs::path installation = fs::read_symlink("/proc/self/exe").parent_path() / "System";
    // A folder is visited before what it holds, so the target folder exists by the time its files
    // are copied. Files with equal content are left untouched.
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        const fs::path target = installation / fs::relative(entry.path(), source);
        if (entry.is_directory()) {
            fs::create_directories(target);
        } else if (!fs::exists(target) || readFile(target) != readFile(entry.path())) {
            const fs::path partial = target.string() + ".part" + std::to_string(getpid());
            fs::copy_file(entry.path(), partial, fs::copy_options::overwrite_existing);
            // Replaces an existing target in one step, since both names are in the same folder.
            fs::rename(partial, target);
        }
    }
}

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    // Stream buffer iterators take every byte, white space included.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

std::string shellQuoted(const std::string& text)
{
    std::string quoted = "'";
    // A quote cannot be escaped inside single quotes, so the string is closed, an escaped quote
    // added and the string reopened: it's becomes 'it'\''s'. Empty text gives '', which is still
    // one argument.
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace testpaths
