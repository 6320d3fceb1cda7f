// Editing commands on lines with very long indentations: one Backspace that
// unindents at the end of N blanks below an unindented line.
#include "platform/memo/MemoSource.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_BackspaceUnindentsLongIndentation(benchmark::State& state)
{
    const auto blanks = static_cast<int32_t>(state.range(0));
    const std::string text = "begin\n" + std::string(static_cast<std::size_t>(blanks), ' ') + "x";
    TMemoSource source;
    source.SetOptions({soBackUnindents});
    for (auto _ : state) {
        state.PauseTiming();
        source.Text().LoadFromBytes(text);
        source.SetCaretPos({1, blanks});
        state.ResumeTiming();
        source.DeleteCharacterToLeft();
        benchmark::DoNotOptimize(source.CaretPos());
    }
    if (source.CaretPos().column != 0)
        state.SkipWithError("the key press did not unindent to column 0");
}
BENCHMARK(BM_BackspaceUnindentsLongIndentation)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
