/*
 * Checks that an engine instance can be created and destroyed.
 */
#include <gtest/gtest.h>

#include "kelvrawrap/afs_functions.h"

TEST(AfsSmoke, CreateAndDestroy) {
  HAFSEngine h = CreateAFSEngineInstance(3002, 4002);
  ASSERT_NE(h, nullptr);
  DestroyAFSEngineInstance(h);
}
