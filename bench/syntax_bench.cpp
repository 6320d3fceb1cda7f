// Colouring speed of the syntax tokenizer on a large VHDL text, and the cost
// of compiling a scheme with many keywords.
#include "VhdlCorpus.h"

#include "syntax/SyntaxParser.h"
#include "syntax/tool/LineColourer.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

const std::filesystem::path sourceRoot = TE_SOURCE_DIR;

// 50 << 20 is 52,428,800 bytes.
constexpr std::size_t corpusBytes = 50u << 20;

const std::string& corpus()
{
    // Fetched on the first call only. The benchmark calls this ahead of its loop, which keeps the
    // cost of making or reading the corpus out of the timing.
    static const std::string text = vhdlcorpus::CachedCorpus(TE_CORPUS_DIR, corpusBytes);
    return text;
}

// The receiver handed to ColourText. It has no base class, so its method names and parameters must
// fit the calls made there. It does next to nothing, which leaves the time to the colouring
// itself.
struct CountLines {
    int64_t lines = 0;
    void BeginLine(int32_t, std::string_view) {}
    void EndLine(int32_t, std::string_view, std::string_view) { ++lines; }
};

void BM_ColourVhdlCorpus(benchmark::State& state)
{
    TSyntaxParser parser;
    try {
        parser.SyntaxScheme().LoadFromFile(sourceRoot / "host/install/System/Languages/VHDL.syn");
    } catch (const std::exception& error) {
        // A scheme that cannot be loaded marks this benchmark as failed and returns before the
        // loop; the exception does not leave the function, and the other benchmarks still run.
        state.SkipWithError(error.what());
        return;
    }
    const std::string& text = corpus();
    TLineColourer colourer(parser);
    CountLines counter;
    for (auto _ : state) {
        colourer.ColourText(text, counter);
        benchmark::DoNotOptimize(counter.lines);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    // The counter is not reset between passes, so the sum is divided by them: 10 passes over 1,000
    // lines give 10,000 / 10 = 1,000.
    state.counters["lines"] = static_cast<double>(counter.lines) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ColourVhdlCorpus)->Unit(benchmark::kMillisecond);

// A scheme of several blocks, each with keyword sets of generated words.
void fillManyKeywords(TSyntaxScheme& scheme, int sets, int wordsPerSet)
{
    for (int b = 0; b < 4; ++b) {
        // A new scheme already has its outermost block at index 0; only the other three are added.
        TSyntaxBlock& block = b == 0 ? scheme.SyntaxBlocks[0] : scheme.SyntaxBlocks.Add();
        block.ID = b;
        // The outermost block has no parent, marked by -1, and the other three are its direct
        // children.
        block.ParentID = b == 0 ? -1 : 0;
        block.UseKeywords = true;
        if (b > 0) {
            TDelimiters& pair = block.BlockDelimiters.Add();
            const char digit = static_cast<char>('0' + b);
            // The braces make a string of two characters: block 2 opens with <2 and closes with
            // 2>. The outermost block gets no pair.
            pair.LeftDelimiter = {'<', digit};
            pair.RightDelimiter = {digit, '>'};
        }
        for (int s = 0; s < sets; ++s) {
            TKeywordSet& set = block.KeywordSets.Add();
            set.FontID = s + 1;
            std::string words;
            for (int w = 0; w < wordsPerSet; ++w) {
                if (w > 0) words += ',';
                // As 7 and 26 share no factor, 26 words in a row start with 26 different letters.
                // Set 1, word 2 gives (14 + 1) % 26 = 15, the letter p, and so "pkw1_2".
                words += static_cast<char>('a' + (w * 7 + s) % 26);
                // Set and word number keep the words of a block distinct; the four blocks all get
                // the same words.
                words += "kw" + std::to_string(s) + "_" + std::to_string(w);
            }
            set.Keywords = words;
        }
    }
    scheme.SyntaxVersion = TSyntaxScheme::CurrentVersion;
}

void BM_PrepareManyKeywords(benchmark::State& state)
{
    TSyntaxScheme scheme;
    fillManyKeywords(scheme, 8, static_cast<int>(state.range(0)));
    // The scheme is filled once outside the timing, so from the second pass on Prepare runs on a
    // scheme it has prepared before.
    for (auto _ : state) scheme.Prepare();
    // Four blocks of eight sets: 100 words per set make 3,200 keywords, 1,000 make 32,000.
    state.counters["keywords"] = 4.0 * 8.0 * static_cast<double>(state.range(0));
}
BENCHMARK(BM_PrepareManyKeywords)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A tree of blocks, each child of the outermost block or of an earlier block,
// each opened by two pairs.
void fillManyBlocks(TSyntaxScheme& scheme, int blocks)
{
    // Starts at 1 because block 0 is there already, which brings the total to the number asked
    // for.
    for (int position = 1; position < blocks; ++position) {
        TSyntaxBlock& block = scheme.SyntaxBlocks.Add();
        block.ID = position;
        // The parent's number is always below the block's own, so it exists already and no cycle
        // can arise. Block 7 goes under 3, block 8 also under 3, and block 9 under 0.
        block.ParentID = position % 3 == 0 ? 0 : (position - 1) / 2;
        for (int pair = 0; pair < 2; ++pair) {
            TDelimiters& delimiters = block.BlockDelimiters.Add();
            delimiters.LeftDelimiter = std::to_string(position);
            // Block 12 gets the openers "<12.0" and "<12.1". The dot closes the number, so no
            // opener is the beginning of another; the closer ">" is common to all.
            delimiters.LeftDelimiter.insert(0, 1, '<');
            delimiters.LeftDelimiter += pair == 0 ? ".0" : ".1";
            delimiters.RightDelimiter = ">";
            delimiters.DelimitersArePartOfBlock = pair == 0;
        }
    }
    scheme.SyntaxVersion = TSyntaxScheme::CurrentVersion;
}

void BM_PrepareManyBlocks(benchmark::State& state)
{
    TSyntaxScheme scheme;
    fillManyBlocks(scheme, static_cast<int>(state.range(0)));
    for (auto _ : state) scheme.Prepare();
    state.counters["blocks"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_PrepareManyBlocks)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A version 1 scheme whose styles all carry IDs outside 0..255: adding each
// style and upgrading the blocks that refer to them.
void BM_UpgradeManyStyles(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // Made anew in each pass, since the upgrade changes the scheme and a second one would find
        // other work.
        TSyntaxScheme scheme;
        for (int i = 0; i < count; ++i) {
            scheme.FontTable.Add().FontID = 1000 + i;
            TSyntaxBlock& block = scheme.SyntaxBlocks.Add();
            // Refers to the style just added, so each style has one block using it; a count of
            // 4,000 gives the IDs 1000 to 4999.
            block.KeywordSets.Add().FontID = 1000 + i;
        }
        scheme.UpgradeVersion();
        benchmark::DoNotOptimize(scheme.FontTable[count - 1].BlockID);
    }
    state.counters["styles"] = static_cast<double>(count);
}
BENCHMARK(BM_UpgradeManyStyles)->Arg(4000)->Arg(40000)->Unit(benchmark::kMillisecond);

void BM_LoadVhdlScheme(benchmark::State& state)
{
    TSyntaxScheme source;
    source.LoadFromFile(sourceRoot / "host/install/System/Languages/VHDL.syn");
    // The loop parses this text from memory, so no file access is timed, and the byte rate refers
    // to its size instead of the file's.
    const std::string text = source.SaveToText();
    for (auto _ : state) {
        TSyntaxScheme scheme;
        scheme.LoadFromText(text);
        benchmark::DoNotOptimize(scheme.SyntaxBlocks.Count());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_LoadVhdlScheme)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
