// Rules that read their words from the real message library (input lists,
// relay names) are tested with it loaded once for the whole test program:
// a Core test program links this environment (messagetexts).
#include "common/Messages.h"

#include <gtest/gtest.h>

namespace {

class MessageLibraryEnvironment : public ::testing::Environment {
public:
    void SetUp() override { ASSERT_TRUE(common::messages::loadMessageLibrary(PARVEL_MESSAGE_LIBRARY)); }
    void TearDown() override { common::messages::freeMessageLibrary(); }
};

const auto *const kLibrary = ::testing::AddGlobalTestEnvironment(new MessageLibraryEnvironment);

} // namespace
