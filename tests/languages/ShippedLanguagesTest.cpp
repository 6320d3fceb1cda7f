/*
 * Holds the language files in the source tree to what the program expects of them. Schemes and
 * templates must write back to the bytes they were read from, and templates, file associations and
 * examples must each lead to a scheme that exists. One table of cases types a template name into a
 * memo source, expands it and checks where the caret lands. The others send short texts through
 * Colour, which parses them line by line with the language's scheme, and compare pieces of the
 * result with the shared style numbers.
 */
#include "platform/memo/CodeTemplateInserter.h"
#include "platform/memo/MemoSource.h"
#include "platform/vcl/PersHolder.h"
#include "support/TestPaths.h"
#include "syntax/SyntaxParser.h"
#include "syntax/SyntaxScheme.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path ShippedFolder() { return testpaths::sourceDir() / "host" / "install" / "System" / "Languages"; }

std::vector<fs::path> ShippedFiles(const std::string& extension)
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(ShippedFolder()))
        if (entry.path().extension() == extension)
            files.push_back(entry.path());
    // Directory order isn't fixed; sorting makes failures come in the same order from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

TEST(ShippedLanguages, EverySchemeReadsBackToTheSameBytes)
{
    const auto schemes = ShippedFiles(".syn");
    // Without a lower bound an empty folder would pass, as the loop would have nothing to check.
    ASSERT_GE(schemes.size(), 12u);
    for (const fs::path& file : schemes) {
        SCOPED_TRACE(file.filename().string());
        TSyntaxScheme scheme;
        scheme.LoadFromFile(file.string());
        // Languages are looked up by file name, so the name stored inside a scheme must match the
        // file's.
        EXPECT_EQ(scheme.Name, file.stem().string());
        // Compares bytes, so a scheme edited by hand must keep the order, spacing and line ends
        // that SaveToText writes.
        EXPECT_EQ(scheme.SaveToText(), testpaths::readFile(file));
    }
}

TEST(ShippedLanguages, EveryTemplateFileReadsBackToTheSameBytes)
{
    const auto templates = ShippedFiles(".tpl");
    ASSERT_GE(templates.size(), 3u);
    for (const fs::path& file : templates) {
        SCOPED_TRACE(file.filename().string());
        const std::string text = testpaths::readFile(file);
        const TPersHolder holder = TPersHolder::FromText(text);
        // Fatal, so that text which parsed to no value isn't written back and compared.
        ASSERT_TRUE(holder.Value.has_value());
        EXPECT_EQ(holder.ToText(), text);
    }
}

TEST(ShippedLanguages, EveryTemplateFileBelongsToASchemeAndEveryAssociationToALanguage)
{
    // replace_extension changes the path it is called on, so it works on a copy: C.tpl must have
    // C.syn beside it.
    for (const fs::path& file : ShippedFiles(".tpl"))
        EXPECT_TRUE(fs::exists(fs::path(file).replace_extension(".syn"))) << file;

    std::istringstream index(testpaths::readFile(ShippedFolder() / "Languages.ini"));
    std::string line;
    std::getline(index, line);
    // getline cuts at the line feed and leaves the carriage return, so a CR LF file shows "\r" at
    // the end of each line.
    EXPECT_EQ(line, "[FileAssociations]\r");
    int associations = 0;
    while (std::getline(index, line)) {
        ASSERT_TRUE(line.ends_with('\r')) << line;
        const auto equals = line.find('=');
        // A blank line or a second section header has no "=" and fails here, so the index must
        // consist of one section without gaps.
        ASSERT_NE(equals, std::string::npos) << line;
        // Leaves out the "=" and the "\r": in "vhd=VHDL\r" the size is 9 and the "=" is at 3,
        // which gives 4 characters from 4 on, "VHDL".
        const std::string language = line.substr(equals + 1, line.size() - equals - 2);
        EXPECT_TRUE(fs::exists(ShippedFolder() / (language + ".syn"))) << line;
        ++associations;
    }
    EXPECT_GE(associations, 17);
}

TEST(ShippedLanguages, EveryExampleFileHasALanguage)
{
    const std::string index = testpaths::readFile(ShippedFolder() / "Languages.ini");
    int examples = 0;
    for (const auto& entry : fs::directory_iterator(testpaths::sourceDir() / "examples")) {
        // substr(1) drops the dot and throws for a name without an extension, so a file without
        // one fails the test too.
        const std::string extension = entry.path().extension().string().substr(1);
        // The line feed in front and the "=" behind make this match whole keys: "v" isn't found in
        // "sv=". The first key has a line feed before it as well, because the section header comes
        // first.
        EXPECT_NE(index.find("\n" + extension + "="), std::string::npos) << entry.path();
        ++examples;
    }
    EXPECT_GE(examples, 8);
}

TEST(ShippedLanguages, NoTemplateCodeHoldsABarBesidesItsCaretMarker)
{
    for (const fs::path& file : ShippedFiles(".tpl")) {
        TMemoCodeTemplates templates;
        templates.LoadFromFile(file.string());
        for (const TMemoCodeTemplate& code : templates.Items()) {
            // Counted over all lines of one template, not line by line. A template without a
            // marker is fine; a second bar isn't, even where the language itself uses that
            // character, as C does in "||".
            size_t bars = 0;
            for (const std::string& line : code.Code)
                bars += std::ranges::count(line, TCodeTemplateInserter::CaretMarker);
            EXPECT_LE(bars, 1u) << file.filename() << ": " << code.Name;
        }
    }
}

// A shipped template typed on an indented line, and the line the caret then
// stands on, with "|" marking the caret.
struct TTemplateCase {
    const char* language;
    const char* name;
    // Includes the indentation, so a case also pins how far the inserted lines are moved in.
    const char* caretLine;
};

// GoogleTest prints a failing case through this instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const TTemplateCase& sample)
{
    return out << sample.language << ": " << sample.name;
}

class ShippedTemplateTest : public ::testing::TestWithParam<TTemplateCase> {};

TEST_P(ShippedTemplateTest, CaretLandsWhereTypingGoesOn)
{
    const TTemplateCase& sample = GetParam();
    TMemoCodeTemplates templates;
    templates.LoadFromFile((ShippedFolder() / (std::string(sample.language) + ".tpl")).string());
    TMemoSource source;
    // The four spaces stand for the indentation of the code around; the caret is set right behind
    // the name, as if it had just been typed.
    const std::string typed = std::string("    ") + sample.name;
    source.Text().LoadFromBytes(typed);
    source.SetCaretPos({0, static_cast<int32_t>(typed.size())});

    ASSERT_TRUE(TCodeTemplateInserter(source, templates).ShowCodeTemplates());

    const TextPosition caret = source.CaretPos();
    std::string line(source.Text().Line(caret.line));
    // Puts the bar into a copy of the line, so one comparison checks both the text and the caret
    // column. A column past the end of the line makes insert throw, which also fails the test.
    line.insert(static_cast<size_t>(caret.column), 1, '|');
    EXPECT_EQ(line, sample.caretLine);
}

// The "if" of C leaves the caret between the parentheses on the line typed on. "for" leaves it on
// a line of eight spaces: the four already there and four of the template's own. "entity" stops in
// front of the word to be replaced, and "library" at the end of its last line.
const TTemplateCase templateCases[] = {
    {"C", "if", "    if (|) {"},
    {"C", "for", "        |"},
    {"C", "main", "        |"},
    {"C++", "forrange", "    for (const auto& item : |) {"},
    {"C++", "try", "        |"},
    {"VHDL", "case", "    case | is"},
    {"VHDL", "entity", "    entity |name is"},
    {"VHDL", "process", "        |"},
    {"VHDL", "library", "    use ieee.numeric_std.all;|"},
    {"Verilog", "always", "        |"},
    {"Verilog", "case", "    case (|)"},
};
INSTANTIATE_TEST_SUITE_P(Templates, ShippedTemplateTest, ::testing::ValuesIn(templateCases));

// The style IDs every shipped scheme uses for the same kind of element.
enum TShippedStyle : uint8_t {
    Text = 1,
    Comment = 2,
    String = 3,
    Integer = 4,
    Float = 5,
    Hex = 6,
    Keyword = 7,
    Directive = 8,
    Names = 9,
    Names2 = 10,
    Symbol = 11,
    // This and the next style are used just by the netlist cases, for what stands in square and in
    // round brackets.
    Component = 13,
    Net = 14,
};

// A sample text of one language and, in the order they occur in it, pieces
// of the text with the style every one of their characters must get.
struct TColourCase {
    const char* language;
    const char* text;
    // The order matters, as each search starts where the piece before it ended. Text between the
    // pieces isn't checked.
    std::vector<std::pair<const char*, uint8_t>> pieces;
};

std::ostream& operator<<(std::ostream& out, const TColourCase& sample)
{
    return out << sample.language << ": " << sample.text;
}

// The attribute bytes of the text coloured line by line, a line break
// standing for itself.
std::string Colour(const std::string& language, const std::string& text)
{
    TSyntaxParser parser;
    parser.SyntaxScheme().LoadFromFile((ShippedFolder() / (language + ".syn")).string());
    std::string colours;
    // Carried from line to line, so comments and strings that run over a line break are coloured
    // as in the editor.
    uint32_t state = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::string attrs(line.size(), '\0');
        state = parser.ParseLine(line, state, attrs);
        // The added line feed keeps the offsets equal: character n of the text has its style at
        // byte n of the result.
        colours += attrs + "\n";
    }
    return colours;
}

class ShippedColouringTest : public ::testing::TestWithParam<TColourCase> {};

TEST_P(ShippedColouringTest, PiecesGetTheirStyle)
{
    const TColourCase& sample = GetParam();
    // Colour ends each line with a line feed, the last one too. Without the one added here, "a\nb"
    // would have 3 characters against 4 attribute bytes, and the size check would fail.
    const std::string text = std::string(sample.text) + "\n";
    const std::string colours = Colour(sample.language, text);
    ASSERT_EQ(colours.size(), text.size());
    size_t from = 0;
    for (const auto& [piece, style] : sample.pieces) {
        // Finds the next occurrence, even inside a longer word. In the first C++ case "constexpr"
        // is listed before "const"; left out, "const" would be found at its start. A piece must
        // also stay within one line, because a line break holds no style.
        const size_t at = text.find(piece, from);
        ASSERT_NE(at, std::string::npos) << piece;
        const size_t length = std::string_view(piece).size();
        const std::string got = colours.substr(at, length);
        // Compared as numbers, so a failure lists style IDs instead of unprintable characters.
        EXPECT_EQ(std::vector<int>(got.begin(), got.end()), std::vector<int>(length, style))
            << "piece \"" << piece << "\"";
        from = at + length;
    }
}

// The comment over two lines is given as two pieces and shows that the state is carried on.
// Keywords match in capitals too. An apostrophe is told apart by what follows: 'event is an
// attribute with the directive style, '1' a string. Based literals such as 16#FF# and 2#1010# get
// the hex style, whatever their base.
const TColourCase vhdlCases[] = {
    {"VHDL", "entity counter is -- the counter\n  port (clk : in std_logic);",
     {{"entity", Keyword}, {" counter ", Text}, {"is", Keyword}, {"-- the counter", Comment}, {"port", Keyword},
      {"in", Keyword}, {"std_logic", Names}}},
    {"VHDL", "/* two\n   lines */ ARCHITECTURE rtl OF e IS",
     {{"/* two", Comment}, {"   lines */", Comment}, {"ARCHITECTURE", Keyword}, {"OF", Keyword}}},
    {"VHDL", "if clk'event and clk = '1' then q <= \"0101\";",
     {{"if", Keyword}, {"clk", Text}, {"'event", Directive}, {"and", Keyword}, {"'1'", String},
      {"then", Keyword}, {"\"0101\"", String}}},
    {"VHDL", "x := 16#FF# + 2#1010# + 12 + 1.5e-3; y := X\"0F\"; z := data'length;",
     {{"16#FF#", Hex}, {"2#1010#", Hex}, {"12", Integer}, {"1.5e-3", Float}, {"X\"0F\"", Hex},
      {"'length", Directive}}},
    {"VHDL", "when 'Z' => null; -- high impedance",
     {{"when", Keyword}, {"'Z'", String}, {"null", Keyword}, {"-- high impedance", Comment}}},
};
// The first argument opens the test names and must differ between the tables, since they all run
// the same test. A case is numbered by its place in its table, so inserting one in the middle
// renames those after it.
INSTANTIATE_TEST_SUITE_P(VHDL, ShippedColouringTest, ::testing::ValuesIn(vhdlCases));

// Unlike in VHDL, case counts here: "Module" and "MODULE" are plain text. Sized literals get the
// integer style even with a hex base, underscores included. A "$" starts a system name but also
// continues one, so $test$plusargs is one piece and a$b stays text. The escaped quote doesn't end
// the string.
const TColourCase verilogCases[] = {
    {"Verilog", "module uart_tx (input wire clk); // transmitter",
     {{"module", Keyword}, {"input", Keyword}, {"wire", Keyword}, {"// transmitter", Comment}}},
    {"Verilog", "always @(posedge clk) q <= 8'hFF + 4'b1010 + 12;",
     {{"always", Keyword}, {"posedge", Keyword}, {"8'hFF", Integer}, {"4'b1010", Integer}, {"12", Integer}}},
    {"Verilog", "`timescale 1ns / 1ps\n$display(\"a \\\" b\"); /* c */",
     {{"`timescale", Directive}, {"$display", Names2}, {"\"a \\\" b\"", String}, {"/* c */", Comment}}},
    {"Verilog", "Module MODULE endmodule", {{"Module MODULE", Text}, {"endmodule", Keyword}}},
    {"Verilog", "x = 50_000_000 + 16'hFF_FF + 4'b1010_0101 + 3'sd7;",
     {{"50_000_000", Integer}, {"16'hFF_FF", Integer}, {"4'b1010_0101", Integer}, {"3'sd7", Integer}}},
    {"Verilog", "if ($test$plusargs(\"trace\")) a$b = 1;",
     {{"$test$plusargs", Names2}, {"a$b", Text}}},
};
INSTANTIATE_TEST_SUITE_P(Verilog, ShippedColouringTest, ::testing::ValuesIn(verilogCases));

// Here a directive covers just its own word, so the code between `ifdef and `endif on the same
// line keeps its usual styles. "logic_t" stays text because a keyword must match a whole word, and
// " Packet " takes in its spaces to show that blanks get the text style.
const TColourCase systemVerilogCases[] = {
    {"SystemVerilog", "interface bus_if; logic [7:0] d; modport dut (input d); endinterface // bus",
     {{"interface", Keyword}, {"logic", Keyword}, {"7", Integer}, {"modport", Keyword}, {"input", Keyword},
      {"endinterface", Keyword}, {"// bus", Comment}}},
    {"SystemVerilog", "always_ff @(posedge clk) unique case (s) 2'b01: q <= 8'hFF; endcase",
     {{"always_ff", Keyword}, {"posedge", Keyword}, {"unique", Keyword}, {"case", Keyword}, {"2'b01", Integer},
      {"8'hFF", Integer}, {"endcase", Keyword}}},
    {"SystemVerilog", "`ifdef SIM assert (x) else $fatal(1, \"bad %h\", $bits(x)); `endif",
     {{"`ifdef", Directive}, {"assert", Keyword}, {"else", Keyword}, {"$fatal", Names2}, {"\"bad %h\"", String},
      {"$bits", Names2}, {"`endif", Directive}}},
    {"SystemVerilog", "class Packet extends Base; rand int unsigned len; endclass",
     {{"class", Keyword}, {" Packet ", Text}, {"extends", Keyword}, {"rand", Keyword}, {"int", Keyword},
      {"unsigned", Keyword}, {"endclass", Keyword}}},
    {"SystemVerilog", "Logic LOGIC logic_t", {{"Logic LOGIC logic_t", Text}}},
};
INSTANTIATE_TEST_SUITE_P(SystemVerilog, ShippedColouringTest, ::testing::ValuesIn(systemVerilogCases));

// A preprocessor line is one directive to its end, file name included. Suffixes belong to their
// number, as in 10UL and 0x1Ful. "class" is text here and a keyword in the C++ table, which shows
// that the two schemes are kept apart.
const TColourCase cCases[] = {
    {"C", "#include <stdio.h>\nstatic const int size = 0x1F; /* bytes */",
     {{"#include <stdio.h>", Directive}, {"static", Keyword}, {"const", Keyword}, {"int", Keyword},
      {"0x1F", Hex}, {"/* bytes */", Comment}}},
    {"C", "return 10UL + 2.5f + 'a' + '\\''; // done",
     {{"return", Keyword}, {"10UL", Integer}, {"2.5f", Float}, {"'a'", String}, {"'\\''", String},
      {"// done", Comment}}},
    {"C", "size_t n = sizeof(struct s); char *p = \"x\\\"y\";",
     {{"size_t", Names}, {"sizeof", Keyword}, {"struct", Keyword}, {"char", Keyword}, {"\"x\\\"y\"", String}}},
    {"C", "Return RETURN class", {{"Return RETURN class", Text}}},
    {"C", "mask = 0xFFu | 0x1Ful | 0XABCDEFULL;", {{"0xFFu", Hex}, {"0x1Ful", Hex}, {"0XABCDEFULL", Hex}}},
};
INSTANTIATE_TEST_SUITE_P(C, ShippedColouringTest, ::testing::ValuesIn(cCases));

// An apostrophe between digits must not open a character literal, so one line holds 1'000'000,
// 0xFF'FFu and 'a' together. Binary numbers get the integer style, unlike hex ones.
const TColourCase cppCases[] = {
    {"C++", "template <typename T> class Box { public: constexpr T get() const noexcept; };",
     {{"template", Keyword}, {"typename", Keyword}, {"class", Keyword}, {"public", Keyword},
      {"constexpr", Keyword}, {"const", Keyword}, {"noexcept", Keyword}}},
    {"C++", "std::unique_ptr<int> p = nullptr; // owner\n#pragma once",
     {{"std", Names}, {"unique_ptr", Names}, {"nullptr", Keyword}, {"// owner", Comment},
      {"#pragma once", Directive}}},
    {"C++", "auto x = 0xFFu + 3.0e2 + 7;",
     {{"auto", Keyword}, {"0xFFu", Hex}, {"3.0e2", Float}, {"7", Integer}}},
    {"C++", "long n = 1'000'000 + 0xFF'FFu + 0b1010; char c = 'a'; // note",
     {{"1'000'000", Integer}, {"0xFF'FFu", Hex}, {"0b1010", Integer}, {"'a'", String}, {"// note", Comment}}},
};
INSTANTIATE_TEST_SUITE_P(Cpp, ShippedColouringTest, ::testing::ValuesIn(cppCases));

// A brace opens a comment, but with "$" right behind it a directive. The doubled quote in 'it''s'
// stays inside one string. A character code such as #13 is coloured as an integer, and "override"
// gets the names style, not the keyword one.
const TColourCase pascalCases[] = {
    {"Pascal", "{$IFDEF DEBUG} procedure Run; { note } (* old *) // line",
     {{"{$IFDEF DEBUG}", Directive}, {"procedure", Keyword}, {"{ note }", Comment}, {"(* old *)", Comment},
      {"// line", Comment}}},
    {"Pascal", "BEGIN s := 'it''s'; x := $FF + 12 + 1.5 + #13; END;",
     {{"BEGIN", Keyword}, {"'it''s'", String}, {"$FF", Hex}, {"12", Integer}, {"1.5", Float},
      {"#13", Integer}, {"END", Keyword}}},
    {"Pascal", "function Area: Integer; override;", {{"function", Keyword}, {"override", Names}}},
};
INSTANTIATE_TEST_SUITE_P(Pascal, ShippedColouringTest, ::testing::ValuesIn(pascalCases));

// REM opens a comment only as a whole word, so "Remove" is plain text.
const TColourCase basicCases[] = {
    {"Basic", "Dim count As Integer ' how many\nREM a remark",
     {{"Dim", Keyword}, {"As", Keyword}, {"Integer", Keyword}, {"' how many", Comment}, {"REM a remark", Comment}}},
    {"Basic", "If x = &HFF Then Print \"done\": x = 2.5 + 10",
     {{"If", Keyword}, {"&HFF", Hex}, {"Then", Keyword}, {"Print", Keyword}, {"\"done\"", String}, {"2.5", Float},
      {"10", Integer}}},
    {"Basic", "Remove = 1", {{"Remove", Text}}},
};
INSTANTIATE_TEST_SUITE_P(Basic, ShippedColouringTest, ::testing::ValuesIn(basicCases));

// A $DEFINE line is a directive to its end, so the 'h'3F in it doesn't get the hex style that
// 'h'FF has in an ordinary statement. Binary constants count as integers. The dot belongs to an
// extension such as ".oe".
const TColourCase cuplCases[] = {
    {"CUPL", "Name Decoder; /* header */\nPIN 14 = !rom_cs;",
     {{"Name", Keyword}, {"/* header */", Comment}, {"PIN", Keyword}, {"14", Integer}}},
    {"CUPL", "$DEFINE ROM_END 'h'3F\nw0.oe = 'b'1;",
     {{"$DEFINE ROM_END 'h'3F", Directive}, {".oe", Names}, {"'b'1", Integer}}},
    {"CUPL", "FIELD address = [a15..8];\nx = 'h'FF;", {{"FIELD", Keyword}, {"'h'FF", Hex}}},
    {"CUPL", "SEQUENCE waits {\n  PRESENT 'b'00 IF rom_cs NEXT 'b'01;",
     {{"SEQUENCE", Keyword}, {"PRESENT", Keyword}, {"IF", Keyword}, {"NEXT", Keyword}, {"'b'01", Integer}}},
};
INSTANTIATE_TEST_SUITE_P(CUPL, ShippedColouringTest, ::testing::ValuesIn(cuplCases));

// A sign belongs to its number, so "-9" and "+25" are checked as whole pieces. The "&" in front of
// a name is text like the name itself.
const TColourCase edifCases[] = {
    {"EDIF", "(edif half_adder (edifVersion 2 0 0)",
     {{"(", Symbol}, {"edif", Keyword}, {"(", Symbol}, {"edifVersion", Keyword}, {"2", Integer}}},
    {"EDIF", "(port A (direction INPUT)) (comment \"a note\") (net &sum",
     {{"port", Keyword}, {"direction", Keyword}, {"INPUT", Names}, {"comment", Keyword}, {"\"a note\"", String},
      {"net", Keyword}, {"&sum", Text}}},
    {"EDIF", "(scale 1 (e 1 -9) (unit TIME)) (pt -40 +25)",
     {{"1", Integer}, {"-9", Integer}, {"TIME", Names}, {"-40", Integer}, {"+25", Integer}}},
};
INSTANTIATE_TEST_SUITE_P(EDIF, ShippedColouringTest, ::testing::ValuesIn(edifCases));

// The brackets stand on lines of their own, so the names between them get their style from the
// carried state alone. U1 is a component inside the square brackets, and U1-7 part of a net inside
// the round ones.
const TColourCase netlistCases[] = {
    {"Netlist", "[\nU1\nDIP14\n]\n(\nGND\nU1-7\n)",
     {{"[", Symbol}, {"U1", Component}, {"DIP14", Component}, {"]", Symbol}, {"(", Symbol}, {"GND", Net},
      {"U1-7", Net}, {")", Symbol}}},
};
INSTANTIATE_TEST_SUITE_P(Netlist, ShippedColouringTest, ::testing::ValuesIn(netlistCases));

// Covers two schemes, one for circuits and one for models. A "*" opens a comment as the first
// character after any indentation, but in "a * b" it is text. Scale letters and units belong to
// the number, and the decimal point decides the style: 4.7k is a float, 22nF an integer.
// Parameters on a "+" line are still recognised.
const TColourCase spiceCases[] = {
    {"SPICE Circuit", "* RC filter\nR1 in out 4.7k ; load\n.tran 10u 5m",
     {{"* RC filter", Comment}, {"4.7k", Float}, {"; load", Comment}, {".tran", Keyword}, {"10u", Integer},
      {"5m", Integer}}},
    {"SPICE Circuit", "VIN in 0 PULSE(0 5 0 1u) AC 1\nC1 out 0 22nF\nRE e 0 1MEG",
     {{"PULSE", Names}, {"AC", Names}, {"22nF", Integer}, {"1MEG", Integer}}},
    {"SPICE Circuit", "  * indented comment\nR2 a * b", {{"* indented comment", Comment}, {"a * b", Text}}},
    {"SPICE Circuit", ".title filter\n.pz in 0 out 0 vol pz", {{".title", Keyword}, {".pz", Keyword}}},
    {"SPICE Model", ".MODEL QN NPN (IS=10f BF=300 VAF=80)\n+ CJE=5p",
     {{".MODEL", Keyword}, {"NPN", Names2}, {"IS", Names}, {"10f", Integer}, {"BF", Names}, {"300", Integer},
      {"VAF", Names}, {"CJE", Names}, {"5p", Integer}}},
    {"SPICE Model", ".model SW1 D (IS=3n M=0.4)", {{"D", Names2}, {"IS", Names}, {"M", Names}}},
};
INSTANTIATE_TEST_SUITE_P(SPICE, ShippedColouringTest, ::testing::ValuesIn(spiceCases));

// A string runs on over the line break, and neither the escaped quote nor $set ends or interrupts
// it. Option words and the minus before a number are text. "set" is a keyword after a bare "::",
// but not as part of ns::set or set_x.
const TColourCase tclCases[] = {
    {"Tcl", "create_clock -period 10.0 [get_ports clk] ;# the board clock",
     {{"create_clock", Directive}, {"10.0", Float}, {"get_ports", Directive}, {"# the board clock", Comment}}},
    {"Tcl", "proc scale {x} { return [expr {$x * 0x1F}] }",
     {{"proc", Keyword}, {" scale ", Text}, {"return", Keyword}, {"expr", Keyword}, {"$x", Text}, {"0x1F", Hex}}},
    {"Tcl", "puts \"set \\\" $set\nsecond\"\nset_property IOSTANDARD LVCMOS33 $pins",
     {{"puts", Keyword}, {"\"set \\\" $set", String}, {"second\"", String}, {"set_property", Directive},
      {"IOSTANDARD LVCMOS33 $pins", Text}}},
    {"Tcl", "set_input_delay -clock clk -source x -max -2",
     {{"set_input_delay", Directive}, {" -clock clk -source x -max -", Text}}},
    {"Tcl", "Set SET set_x ns::set ::set", {{"Set SET set_x ns::set ::", Text}, {"set", Keyword}}},
};
INSTANTIATE_TEST_SUITE_P(Tcl, ShippedColouringTest, ::testing::ValuesIn(tclCases));

// Holds things that other schemes would colour, a keyword, comments, a number and a string, to
// show that this one gives them all the text style.
const TColourCase plainCases[] = {
    {"Plain Text", "if (x) /* 12 */ \"quoted\" -- end", {{"if (x) /* 12 */ \"quoted\" -- end", Text}}},
};
INSTANTIATE_TEST_SUITE_P(PlainText, ShippedColouringTest, ::testing::ValuesIn(plainCases));

}  // namespace
