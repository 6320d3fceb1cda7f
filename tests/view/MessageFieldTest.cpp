/*
 * Checks how TDebuggerLink::Field picks one part out of a text cut at a separator, using a table
 * of texts, field numbers and expected parts.
 */
#include "view/DebuggerLink.h"

#include <gtest/gtest.h>

namespace {

struct TFieldCase {
    const char* Text;
    int Field;
    const char* Expected;
};

class MessageField : public testing::TestWithParam<TFieldCase> {};

TEST_P(MessageField, SplitsAtTheSeparator)
{
    const TFieldCase& test = GetParam();
    EXPECT_EQ(TDebuggerLink::Field(test.Text, ':', test.Field), test.Expected) << test.Text << " " << test.Field;
}

// Fields count from 1. In a:b:c field 2 is b; in a::c field 2 is empty and c is still field 3.
INSTANTIATE_TEST_SUITE_P(Cases, MessageField,
    testing::Values(
        // Without the separator every field is the whole text.
        TFieldCase{"U1", 1, "U1"}, TFieldCase{"U1", 3, "U1"}, TFieldCase{"", 2, ""},
        TFieldCase{"U1:5", 1, "U1"}, TFieldCase{"U1:5", 2, "5"},
        // Past the last separator: what follows it.
        TFieldCase{"U1:5", 3, "5"}, TFieldCase{"a:b:c", 3, "c"}, TFieldCase{"a:b:c", 7, "c"},
        TFieldCase{"a:b:c", 2, "b"}, TFieldCase{":x", 1, ""}, TFieldCase{"x:", 2, ""},
        TFieldCase{"a::c", 2, ""}, TFieldCase{"a::c", 3, "c"}));

}  // namespace
