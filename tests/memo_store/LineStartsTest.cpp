#include "platform/memo/LineStarts.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// Four offset bits: the offsets wrap every 16 bytes, so that short lines
// pass many wraps and a long one several at once.
using SmallStarts = LineStarts<4>;

// The index beside a plain model of a text: every start in full, the
// breaks, the length and the gap, changed the way a gap buffer changes
// them.
class LineStartsModel {
public:
    explicit LineStartsModel(std::mt19937& random) : random_(random)
    {
        starts_.Reserve(200);
        for (int line = 0; line < 200; ++line) {
            const TLineBreak lineBreak = RandomBreak();
            starts_.Append(length_, lineBreak);
            model_.push_back(length_);
            breaks_.push_back(lineBreak);
            length_ += RandomLength();
        }
        gap_ = model_.size();
    }

    void MoveGap()
    {
        gap_ = random_() % (model_.size() + 1);
        starts_.MoveGap(gap_, length_);
    }

    // A line put in at the gap, with bytes of its own.
    void Insert()
    {
        const std::size_t start = StartOf(gap_);
        const TLineBreak lineBreak = RandomBreak();
        starts_.InsertAtGap(start, lineBreak);
        model_.insert(model_.begin() + static_cast<std::ptrdiff_t>(gap_), start);
        breaks_.insert(breaks_.begin() + static_cast<std::ptrdiff_t>(gap_), lineBreak);
        ++gap_;
        Shift(RandomLength(), true);
    }

    // Lines from the gap on taken out with their bytes.
    void Erase()
    {
        const std::size_t count = random_() % (model_.size() - gap_ + 1);
        const std::size_t removed = StartOf(gap_ + count) - StartOf(gap_);
        starts_.EraseAtGap(count);
        const auto from = static_cast<std::ptrdiff_t>(gap_);
        model_.erase(model_.begin() + from, model_.begin() + from + static_cast<std::ptrdiff_t>(count));
        breaks_.erase(breaks_.begin() + from, breaks_.begin() + from + static_cast<std::ptrdiff_t>(count));
        Shift(removed, false);
    }

    // The line before the gap grows or shrinks.
    void Resize()
    {
        if (gap_ == 0)
            return;
        if (random_() % 2 == 0)
            Shift(RandomLength(), true);
        else
            Shift(random_() % (StartOf(gap_) - StartOf(gap_ - 1) + 1), false);
    }

    void SetBreak()
    {
        if (model_.empty())
            return;
        const std::size_t line = random_() % model_.size();
        breaks_[line] = RandomBreak();
        starts_.SetBreak(line, breaks_[line]);
    }

    void ExpectSame(int round) const
    {
        ASSERT_EQ(starts_.size(), model_.size()) << "round " << round;
        ASSERT_EQ(starts_.GapLine(), gap_) << "round " << round;
        for (std::size_t line = 0; line < model_.size(); ++line) {
            ASSERT_EQ(starts_.Start(line, length_), model_[line]) << "round " << round << ", line " << line;
            ASSERT_EQ(starts_.Break(line), breaks_[line]) << "round " << round << ", line " << line;
        }
        ASSERT_EQ(starts_.Start(model_.size(), length_), length_);
    }

private:
    std::size_t StartOf(std::size_t line) const { return line == model_.size() ? length_ : model_[line]; }
    TLineBreak RandomBreak() { return static_cast<TLineBreak>(random_() % 4); }
    // Mostly within one wrap, sometimes across several.
    std::size_t RandomLength() { return random_() % 8 == 0 ? random_() % 100 : random_() % 12; }

    // Bytes put in or taken out at the gap move every line from it on.
    void Shift(std::size_t bytes, bool grow)
    {
        for (std::size_t line = gap_; line < model_.size(); ++line)
            model_[line] = grow ? model_[line] + bytes : model_[line] - bytes;
        length_ = grow ? length_ + bytes : length_ - bytes;
    }

    std::mt19937& random_;
    SmallStarts starts_;
    std::vector<std::size_t> model_;
    std::vector<TLineBreak> breaks_;
    std::size_t length_ = 0;
    std::size_t gap_ = 0;
};

TEST(LineStartsTest, StartsThatWrapManyTimesMatchAModelThroughEveryChangeAtTheGap)
{
    for (unsigned seed : {1u, 2u, 3u}) {
        std::mt19937 random(seed);
        LineStartsModel model(random);
        model.ExpectSame(-1);
        for (int round = 0; round < 3000; ++round) {
            switch (random() % 6) {
            case 0: model.MoveGap(); break;
            case 1:
            case 2: model.Insert(); break;
            case 3: model.Erase(); break;
            case 4: model.Resize(); break;
            default: model.SetBreak(); break;
            }
            model.ExpectSame(round);
        }
    }
}

}  // namespace
