// Searching a text of two million lines in which every 100th line holds the
// word "needle": one hit per line as the found-instance list collects them,
// a whole-word search, a regular-expression search (each over the whole
// text, ending at the last hit), and replacing the 20,000 hits with undo.
#include "platform/memo/InstanceSearch.h"
#include "platform/memo/MemoFindReplace.h"
#include "platform/memo/MemoSource.h"
#include "platform/memo/SearchEngine.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kLines = 2'000'000;
constexpr int kEvery = 100;
constexpr int kHits = kLines / kEvery;
// The semicolon is a delimiter, so the word in "needle;" ends before it. The underscore is not in
// the set, which keeps signal_1999999 a single word.
const std::string kDelimiters = "{}+-/*():=,;><$.#[]^@&~|%'\"";

const std::string& Corpus()
{
    static const std::string corpus = [] {
        std::string text;
        // The longest line takes 11 + 7 + 16 + 9 = 43 bytes, so 44 per line holds the whole text
        // without a reallocation.
        text.reserve(static_cast<std::size_t>(kLines) * 44);
        for (int line = 0; line < kLines; ++line) {
            text += "    signal_" + std::to_string(line) + " <= operand and ";
            // Both endings are nine bytes long, so a hit does not change the length of its line.
            text += line % kEvery == 0 ? "needle;\r\n" : "pins_x;\r\n";
        }
        return text;
    }();
    return corpus;
}

TMemoSource& Source()
{
    // Built on the first call and shared by the benchmarks, so one that edits the text has to put
    // it back. The object is never deleted and its destructor does not run at exit.
    static TMemoSource* source = [] {
        auto* loaded = new TMemoSource;
        loaded->SetDelimeters(kDelimiters);
        loaded->Text().LoadFromBytes(Corpus());
        return loaded;
    }();
    return *source;
}

// Counts the lines holding the text, one search per matching line.
int CollectInstances(const TMemoSource& source, const std::string& text, bool regex, bool wholeWords)
{
    TInstanceSearch search;
    int lines = 0;
    // The pattern and flags are given only to the first call; search carries them on to the next
    // ones. A result of -1 ends the loop, so 20,000 matching lines take 20,001 calls.
    for (int32_t line = search.FindFirstInstance(source, text, false, regex, wholeWords); line != -1;
         line = search.FindNextInstance(source))
        ++lines;
    return lines;
}

void OneHitPerLine(benchmark::State& state)
{
    const TMemoSource& source = Source();
    for (auto _ : state)
        benchmark::DoNotOptimize(CollectInstances(source, "needle", false, false));
    // Counted once more after the timed loop, so the reported figure adds nothing to the measured
    // time.
    state.counters["lines"] = CollectInstances(source, "needle", false, false);
}
BENCHMARK(OneHitPerLine)->Unit(benchmark::kMillisecond);

void OneHitPerLineWholeWord(benchmark::State& state)
{
    const TMemoSource& source = Source();
    for (auto _ : state)
        benchmark::DoNotOptimize(CollectInstances(source, "needle", false, true));
    state.counters["lines"] = CollectInstances(source, "needle", false, true);
}
BENCHMARK(OneHitPerLineWholeWord)->Unit(benchmark::kMillisecond);

void OneHitPerLineRegex(benchmark::State& state)
{
    const TMemoSource& source = Source();
    for (auto _ : state)
        benchmark::DoNotOptimize(CollectInstances(source, "ne+dle;$", true, false));
    state.counters["lines"] = CollectInstances(source, "ne+dle;$", true, false);
}
BENCHMARK(OneHitPerLineRegex)->Unit(benchmark::kMillisecond);

// One search from the top that finds only the last line's text.
void SearchToTheEnd(benchmark::State& state, bool regex, bool wholeWords, const std::string& text)
{
    const MemoText& lines = Source().Text();
    TSearchOptions options;
    options.TextToFind = text;
    options.RegularExpr = regex;
    options.WholeWordsOnly = wholeWords;
    TSearchEngine engine;
    for (auto _ : state) {
        const auto match = engine.Find(lines, options, kDelimiters, {0, 0}, TSearchRange::WholeText(lines));
        if (!match || match->Line != kLines - 1)
            state.SkipWithError("the search did not end on the last line");
    }
}
// The number is kLines - 1 written out, here and in the next pattern, and must change along with
// kLines.
BENCHMARK_CAPTURE(SearchToTheEnd, WholeWord, false, true, "signal_1999999")->Unit(benchmark::kMillisecond);
// 19{6} is a 1 followed by six nines, thus 1999999, and the blank after it is the one before "<=".
BENCHMARK_CAPTURE(SearchToTheEnd, Regex, true, false, "signal_19{6} ")->Unit(benchmark::kMillisecond);

class AnswerNothing : public TSearchFeedback {
    void ShowNotFound(const std::string&) override {}
    void ShowSearchError(const std::string&) override {}
    TReplaceAnswer AskReplace(const TSearchMatch&) override { return raReplace; }
};

void ReplaceAllAndUndo(benchmark::State& state)
{
    TMemoSource& source = Source();
    TSearchOptions options;
    options.TextToFind = "needle";
    options.WholeWordsOnly = true;
    options.ReplaceWith = "pin";
    options.ReplaceAll = true;
    options.PromptOnReplace = false;
    options.Origin = soEntireScope;
    // Declared before commands, which gets its address, and so destroyed after it.
    AnswerNothing feedback;
    TMemoFindReplace commands(source, options);
    commands.SetFeedback(&feedback);
    for (auto _ : state) {
        options.FirstSearch = true;
        if (commands.Replace() != kHits)
            state.SkipWithError("not every hit was replaced");
        // One Undo has to bring back all 20,000 words: the next pass expects the full count again,
        // and the other benchmarks search the same source.
        source.Undo();
    }
}
BENCHMARK(ReplaceAllAndUndo)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
