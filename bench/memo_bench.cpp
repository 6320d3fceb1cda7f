// The editor text store on a text of two million lines (about 100 MB):
// loading, saving, a reload of a few changed lines, line edits at the top and in the middle, typing and
// undoing at the top, colouring the first screen after opening a comment,
// and resident memory after loading. A memchr pass over the bytes is the
// baseline for loading.
#include "platform/memo/ColouringCache.h"
#include "platform/memo/MemoText.h"
#include "platform/vcl/TextEncoding.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <random>
#include <string>

namespace {

constexpr int kLines = 2'000'000;
constexpr int kScreenLines = 60;
constexpr int kTyped = 1000;
constexpr int kTyping = 1;

const std::string& Corpus()
{
    static const std::string corpus = [] {
        std::mt19937 random(3);
        std::string text;
        text.reserve(static_cast<std::size_t>(kLines) * 52);
        for (int line = 0; line < kLines; ++line) {
            text += "    signal_" + std::to_string(line) + " <= ";
            const std::size_t words = random() % 5;
            for (std::size_t i = 0; i < words; ++i)
                text += "operand and ";
            text += "x;\r\n";
        }
        return text;
    }();
    return corpus;
}

std::size_t ResidentBytes()
{
    std::ifstream statm("/proc/self/statm");
    std::size_t size = 0;
    std::size_t resident = 0;
    statm >> size >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// The highest resident size since the last ResetPeakResident.
std::size_t PeakResidentBytes()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    std::size_t kilobytes = 0;
    while (status >> key && key != "VmHWM:")
        status.ignore(256, '\n');
    status >> kilobytes;
    return kilobytes * 1024;
}

void ResetPeakResident()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The test parser: block comments "/*" to "*/".
class CommentParser : public TSimpleParser {
public:
    uint32_t ParseLine(const std::string& text, uint32_t state, std::string& attrs) override
    {
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (state == 0 && text.compare(i, 2, "/*") == 0)
                state = 1;
            else if (state == 1 && text.compare(i, 2, "*/") == 0)
                state = 0;
            attrs[i] = static_cast<char>(state);
        }
        return state;
    }
};

// The corpus with ten lines spread over it changed.
const std::string& ChangedCorpus()
{
    static const std::string changed = [] {
        std::string bytes = Corpus();
        for (int hunk = 1; hunk <= 10; ++hunk)
            bytes.insert(bytes.find("signal_" + std::to_string(hunk * kLines / 11) + " "), "changed_");
        return bytes;
    }();
    return changed;
}

MemoText& LoadedText()
{
    static MemoText text;
    if (text.LineCount() < kLines)
        text.LoadFromBytes(Corpus());
    return text;
}

void BM_ResidentMemoryAfterLoad(benchmark::State& state)
{
    const std::string& corpus = Corpus();
    for (auto _ : state) {
        const std::size_t before = ResidentBytes();
        auto text = std::make_unique<MemoText>();
        text->LoadFromBytes(std::string(corpus));
        const std::size_t after = ResidentBytes();
        state.counters["file_MB"] = static_cast<double>(corpus.size()) / 1e6;
        state.counters["store_MB"] = static_cast<double>(after - before) / 1e6;
        state.counters["store_per_file"] = static_cast<double>(after - before) / static_cast<double>(corpus.size());
        state.counters["lines"] = text->LineCount();
    }
}
BENCHMARK(BM_ResidentMemoryAfterLoad)->Iterations(1)->Unit(benchmark::kMillisecond);

// How far resident memory rises above where it stood before each step of
// a document's life: loading bytes already read from a file, the first
// edit (a line put in the middle), undoing it, saving (the bytes of the
// file) and reloading the file read again with ten lines changed, in MB.
void BM_MemoryPeaks(benchmark::State& state)
{
    for (auto _ : state) {
        // With the room a file reader gives them.
        std::string bytes;
        bytes.reserve(MemoText::CapacityToLoad(Corpus().size()));
        bytes = Corpus();
        auto text = std::make_unique<MemoText>();
        const auto step = [&](const char* name, const auto& run) {
            const std::size_t before = ResidentBytes();
            ResetPeakResident();
            run();
            state.counters[name] = static_cast<double>(PeakResidentBytes() - before) / 1e6;
        };
        step("load_peak_MB", [&] { text->LoadFromBytes(std::move(bytes)); });
        step("edit_peak_MB", [&] { text->InsertLine(kLines / 2, "    inserted <= line;"); });
        step("undo_peak_MB", [&] { text->Undo(); });
        step("save_peak_MB", [&] { benchmark::DoNotOptimize(text->FileBytes()); });
        std::string changed = ChangedCorpus();
        step("reload_peak_MB", [&] { text->ReloadFromBytes(std::move(changed)); });
    }
}
BENCHMARK(BM_MemoryPeaks)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_CountBreaksWithMemchr(benchmark::State& state)
{
    const std::string& corpus = Corpus();
    for (auto _ : state) {
        std::size_t breaks = 0;
        const char* cursor = corpus.data();
        const char* const end = cursor + corpus.size();
        while (const void* found = std::memchr(cursor, '\n', static_cast<std::size_t>(end - cursor))) {
            ++breaks;
            cursor = static_cast<const char*>(found) + 1;
        }
        benchmark::DoNotOptimize(breaks);
    }
}
BENCHMARK(BM_CountBreaksWithMemchr)->Unit(benchmark::kMillisecond);

// The bytes are handed over (as a file reader would); copying them is
// outside the timing. The load finds the encoding on the way, as a document
// loads a file.
void BM_LoadFromBytes(benchmark::State& state)
{
    MemoText text;
    for (auto _ : state) {
        state.PauseTiming();
        std::string bytes = Corpus();
        text.LoadFromBytes("");
        state.ResumeTiming();
        benchmark::DoNotOptimize(text.LoadFromBytes(std::move(bytes)));
        benchmark::DoNotOptimize(text.LineCount());
    }
}
BENCHMARK(BM_LoadFromBytes)->Unit(benchmark::kMillisecond);

// Finding the encoding in a pass of its own, as a check before a load would.
void BM_FindTheEncoding(benchmark::State& state)
{
    const std::string& bytes = Corpus();
    for (auto _ : state)
        benchmark::DoNotOptimize(EncodingOf(bytes));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_FindTheEncoding)->Unit(benchmark::kMillisecond);

// Including the copy of the bytes into the store.
void BM_LoadFromCopiedBytes(benchmark::State& state)
{
    MemoText text;
    for (auto _ : state) {
        text.LoadFromBytes(std::string(Corpus()));
        benchmark::DoNotOptimize(text.LineCount());
    }
}
BENCHMARK(BM_LoadFromCopiedBytes)->Unit(benchmark::kMillisecond);

// Every line looked at once, in order, as colouring ahead and searching do.
void BM_ReadEveryLine(benchmark::State& state)
{
    const MemoText& text = LoadedText();
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (int32_t line = 0; line < text.LineCount(); ++line)
            bytes += text.Line(line).size();
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_ReadEveryLine)->Unit(benchmark::kMillisecond);

void BM_SaveToBytes(benchmark::State& state)
{
    const MemoText& text = LoadedText();
    for (auto _ : state)
        benchmark::DoNotOptimize(text.SaveToBytes());
}
BENCHMARK(BM_SaveToBytes)->Unit(benchmark::kMillisecond);

// Each line followed by its own break, as a file is saved.
void BM_FileBytes(benchmark::State& state)
{
    const MemoText& text = LoadedText();
    for (auto _ : state)
        benchmark::DoNotOptimize(text.FileBytes());
}
BENCHMARK(BM_FileBytes)->Unit(benchmark::kMillisecond);

// The file changed on disk in ten lines spread over it: the reload edits
// those and undoes back to the text as loaded.
void BM_ReloadTenChangedLines(benchmark::State& state)
{
    MemoText& text = LoadedText();
    for (auto _ : state) {
        state.PauseTiming();
        std::string bytes = ChangedCorpus();
        state.ResumeTiming();
        text.ReloadFromBytes(std::move(bytes));
        text.Undo();
    }
    text.ClearUndo();
}
BENCHMARK(BM_ReloadTenChangedLines)->Unit(benchmark::kMillisecond);

void BM_InsertAndDeleteLine(benchmark::State& state)
{
    MemoText& text = LoadedText();
    const auto line = static_cast<int32_t>(state.range(0) * (text.LineCount() / 2));
    for (auto _ : state) {
        text.InsertLine(line, "    inserted <= line;");
        text.DeleteLines(line, 1);
    }
    text.ClearUndo();
}
BENCHMARK(BM_InsertAndDeleteLine)->Arg(0)->Arg(1)->ArgName("middle")->Unit(benchmark::kMicrosecond);

void TypeAtTop(MemoText& text)
{
    for (int i = 0; i < kTyped; ++i) {
        text.BeginUndoStep(kTyping);
        text.InsertText({0, i}, "x");
        text.EndUndoStep();
    }
}

void UndoAll(MemoText& text)
{
    for (int i = 0; i < kTyped; ++i)
        text.Undo();
}

void BM_Type1000CharactersAtTop(benchmark::State& state)
{
    MemoText& text = LoadedText();
    text.SetUndoLimit(10000);
    for (auto _ : state) {
        TypeAtTop(text);
        state.PauseTiming();
        UndoAll(text);
        state.ResumeTiming();
    }
    text.ClearUndo();
}
BENCHMARK(BM_Type1000CharactersAtTop)->Unit(benchmark::kMicrosecond);

void BM_Undo1000CharactersAtTop(benchmark::State& state)
{
    MemoText& text = LoadedText();
    text.SetUndoLimit(10000);
    for (auto _ : state) {
        state.PauseTiming();
        TypeAtTop(text);
        state.ResumeTiming();
        UndoAll(text);
    }
    text.ClearUndo();
}
BENCHMARK(BM_Undo1000CharactersAtTop)->Unit(benchmark::kMicrosecond);

void BM_FirstScreenAfterOpeningComment(benchmark::State& state)
{
    MemoText& text = LoadedText();
    CommentParser parser;
    ColouringCache cache(text);
    cache.SetParser(&parser);
    cache.Update(0, kScreenLines - 1);
    for (auto _ : state) {
        text.InsertText({1, 0}, "/*");
        cache.Update(0, kScreenLines - 1);
        state.PauseTiming();
        text.Undo();
        cache.Update(0, kScreenLines - 1);
        state.ResumeTiming();
    }
    text.ClearUndo();
}
BENCHMARK(BM_FirstScreenAfterOpeningComment)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
