// What a jump to the end of a two-million-line VHDL text costs: the colouring
// cache brings the last screen up to date, so every line before it is parsed
// for its state. Beside it the byte walk over the same bytes, the yardstick;
// and the same jump after the text was coloured ahead.
#include "ByteWalk.h"
#include "VhdlCorpus.h"

#include "platform/memo/ColouringCache.h"
#include "platform/memo/MemoText.h"
#include "syntax/SyntaxParser.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

const std::filesystem::path sourceRoot = TE_SOURCE_DIR;

constexpr int kLines = 2'000'000;
constexpr int kScreenLines = 60;

// The first two million lines of the generated VHDL corpus.
const std::string& Corpus()
{
    static const std::string text(
        bytewalk::LeadingLines(vhdlcorpus::CachedCorpus(TE_CORPUS_DIR, 80u << 20), kLines));
    return text;
}

void BM_ByteWalk(benchmark::State& state)
{
    const std::string& text = Corpus();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            bytewalk::SumOfClasses(reinterpret_cast<const unsigned char*>(text.data()), text.size()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ByteWalk)->Unit(benchmark::kMillisecond);

class JumpToEnd : public benchmark::Fixture {
public:
    void SetUp(benchmark::State& state) override
    {
        if (text_.LineCount() == 1)
            text_.LoadFromBytes(Corpus());
        try {
            parser_.SyntaxScheme().LoadFromFile(sourceRoot / "host/install/System/Languages/VHDL.syn");
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
        }
    }

protected:
    // A fresh cache, as just after the file was opened.
    std::unique_ptr<ColouringCache> OpenedCache()
    {
        auto cache = std::make_unique<ColouringCache>(text_);
        cache->SetParser(&parser_);
        return cache;
    }
    void Jump(ColouringCache& cache) { cache.Update(text_.LineCount() - kScreenLines, text_.LineCount() - 1); }

    MemoText text_;
    TSyntaxParser parser_;
};

BENCHMARK_DEFINE_F(JumpToEnd, FromTheTop)(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto cache = OpenedCache();
        state.ResumeTiming();
        Jump(*cache);
        state.PauseTiming();
        cache.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(Corpus().size()));
}
BENCHMARK_REGISTER_F(JumpToEnd, FromTheTop)->Unit(benchmark::kMillisecond);

BENCHMARK_DEFINE_F(JumpToEnd, AfterColouringAhead)(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto cache = OpenedCache();
        while (!cache->ColourAhead(256 * 1024)) {
        }
        state.ResumeTiming();
        Jump(*cache);
        state.PauseTiming();
        cache.reset();
        state.ResumeTiming();
    }
}
// Few iterations: the colouring ahead, outside the timing, is what takes long.
BENCHMARK_REGISTER_F(JumpToEnd, AfterColouringAhead)->Unit(benchmark::kMicrosecond)->Iterations(3);

}  // namespace
BENCHMARK_MAIN();
