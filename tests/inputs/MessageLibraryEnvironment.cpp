// The input lists are read from the real message library: it is loaded
// once for the whole test program.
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
