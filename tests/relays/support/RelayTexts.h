#pragma once

// Relay tests read the program's real message texts; a few load a small
// library with the edge cases of the name rule for one test. Each test
// leaves no library loaded, as the tests of other folders in the same
// program expect.

#include <gtest/gtest.h>

// Loads the real library unless it is the one loaded.
void useRealTexts();
// Loads the edge-case library (RelayTexts.tsv).
void useEdgeCaseTexts();
// Frees whichever library is loaded.
void useNoTexts();

class RelayTestBase : public ::testing::Test {
protected:
    void SetUp() override { useRealTexts(); }
    void TearDown() override { useNoTexts(); }
};
