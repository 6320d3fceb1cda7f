// syntaxtool: checks, rewrites and applies syntax scheme files.
#include "AnsiOutput.h"
#include "HtmlOutput.h"
#include "LineColourer.h"
#include "OutputBuffer.h"
#include "SchemeReport.h"
#include "StylePalette.h"
#include "TextFile.h"
#include "TokenCount.h"
#include "TokenListOutput.h"
#include "syntax/SyntaxParser.h"
#include "syntax/SyntaxSchemeFile.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* usage =
    "usage: syntaxtool COMMAND ARGUMENTS\n"
    "  check SCHEME            load a scheme; list its blocks, styles and problems\n"
    "                          (exit 1: not readable, exit 2: problems found)\n"
    "  save IN OUT             load a scheme and write it again\n"
    "  html SCHEME FILE        FILE as an HTML page in the scheme's colours\n"
    "  ansi SCHEME FILE        FILE in 24-bit terminal colours\n"
    "  tokens SCHEME FILE      one line per token piece: line, column, kind, attribute, text\n"
    "  count SCHEME FILE       tokens and characters per kind\n";

// A type of its own lets main answer misuse with the usage text and a separate exit code. Its
// handler has to come before the one for std::exception, which would catch it too.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

int check(const std::vector<std::string>& args)
{
    TSyntaxScheme scheme;
    scheme.LoadFromFile(args.at(0));
    const TSchemeReport report(scheme);
    std::fputs(report.Summary().c_str(), stdout);
    const std::vector<std::string> problems = report.Problems();
    std::fputs(("problems " + std::to_string(problems.size()) + "\n").c_str(), stdout);
    for (const std::string& problem : problems) std::fputs(("  " + problem + "\n").c_str(), stdout);
    // 2 tells a scheme that loaded but has problems from the 1 that main returns for an exception.
    return problems.empty() ? 0 : 2;
}

int save(const std::vector<std::string>& args)
{
    TSyntaxScheme scheme;
    scheme.LoadFromFile(args.at(0));
    scheme.SaveToFile(args.at(1));
    return 0;
}

// Loads the scheme into a parser and colours the text file with visitor.
template <class MakeVisitor>
int colour(const std::vector<std::string>& args, MakeVisitor makeVisitor)
{
    // The parser, the file and the output buffer live until this function returns, so the visitor
    // made inside makeVisitor may keep references to them and views of the text.
    TSyntaxParser parser;
    parser.SyntaxScheme().LoadFromFile(args.at(0));
    const TTextFile file(args.at(1));
    TOutputBuffer out(stdout);
    // Runs only after the scheme is loaded, because a visitor may build its palette from the
    // parser straight away.
    makeVisitor(parser, args.at(1), out, file.Text());
    return 0;
}

template <class Visitor>
void colourWith(TSyntaxParser& parser, std::string_view text, Visitor& visitor)
{
    // The visitor comes by reference, so its caller can still read what it gathered once the text
    // is done.
    TLineColourer colourer(parser);
    colourer.ColourText(text, visitor);
}

int html(const std::vector<std::string>& args)
{
    return colour(args, [](TSyntaxParser& parser, const std::string& fileName, TOutputBuffer& out, std::string_view text) {
        // The palette is a snapshot of the loaded scheme, taken before the first line is coloured.
        THtmlOutput html(TStylePalette(parser), fileName, out);
        colourWith(parser, text, html);
    });
}

int ansi(const std::vector<std::string>& args)
{
    return colour(args, [](TSyntaxParser& parser, const std::string&, TOutputBuffer& out, std::string_view text) {
        TAnsiOutput ansi(TStylePalette(parser), out);
        colourWith(parser, text, ansi);
    });
}

int tokens(const std::vector<std::string>& args)
{
    return colour(args, [](TSyntaxParser& parser, const std::string&, TOutputBuffer& out, std::string_view text) {
        // The list attaches its listener to the parser when constructed, so it must exist before
        // colouring begins.
        TTokenListOutput list(parser, out);
        colourWith(parser, text, list);
    });
}

int count(const std::vector<std::string>& args)
{
    return colour(args, [](TSyntaxParser& parser, const std::string&, TOutputBuffer& out, std::string_view text) {
        TTokenCount count(parser);
        colourWith(parser, text, count);
        // The totals are complete only after the whole text has been coloured, so the report is
        // the only output and comes last.
        out << count.Report();
    });
}

struct Command {
    // The exact number of words expected after the command's name; main checks it before calling
    // run, so the commands can index their arguments without checks of their own.
    std::size_t arguments;
    std::function<int(const std::vector<std::string>&)> run;
};

const std::map<std::string, Command>& commands()
{
    // Built on the first call and kept for the life of the program, so iterators into it stay
    // valid.
    static const std::map<std::string, Command> table{
        {"check", {1, check}}, {"save", {2, save}},     {"html", {2, html}},
        {"ansi", {2, ansi}},   {"tokens", {2, tokens}}, {"count", {2, count}},
    };
    return table;
}

}  // namespace

int main(int argc, char** argv)
{
    // Skips the program name. The min keeps the range empty, not reversed, when argc is 0.
    const std::vector<std::string> words(argv + std::min(argc, 1), argv + argc);
    // Set before any command runs, so that messages about a scheme go to stderr and stay out of
    // the page or list on stdout.
    SetSchemeErrorMessageHandler([](const std::string& message) { std::fprintf(stderr, "syntaxtool: %s\n", message.c_str()); });
    try {
        if (words.empty()) throw UsageError("no command");
        const auto command = commands().find(words[0]);
        if (command == commands().end()) throw UsageError("unknown command \"" + words[0] + "\"");
        const std::vector<std::string> args(words.begin() + 1, words.end());
        if (args.size() != command->second.arguments) throw UsageError(words[0] + " takes " + std::to_string(command->second.arguments) + " arguments");
        return command->second.run(args);
    } catch (const UsageError& error) {
        std::fprintf(stderr, "syntaxtool: %s\n%s", error.what(), usage);
        // Differs from the 1 and 2 that the usage text gives for check, so a script can tell
        // misuse from a bad scheme.
        return 64;
    } catch (const std::exception& error) {
        // Pushes out what stdio still holds, so that partial output comes before the message when
        // both go to one terminal.
        std::fflush(stdout);
        std::fprintf(stderr, "syntaxtool: %s\n", error.what());
        return 1;
    }
}
