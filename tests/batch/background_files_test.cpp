#include "batch/background_files.h"

#include <gtest/gtest.h>

#include <string>

#include "batch/export_folder.h"
#include "support/virtual_session.h"

namespace longroom {
namespace {

using testing::ScratchDir;

// More files than may wait at once, so the match threads' side is held back and let go again.
constexpr long kFiles = 3 * BackgroundFiles::kMostWaiting + 5;

std::string textOf(long match) { return "{\"match\":" + std::to_string(match) + "}\n"; }

TEST(BackgroundFiles, EveryFileHandedOverIsWrittenBeforeItEnds) {
  ScratchDir out;
  ExportFolder folder;
  folder.folder = out.path();
  {
    BackgroundFiles files(folder);
    EXPECT_EQ(folder.background, &files);
    for (long k = 1; k <= kFiles; ++k) folder.write(k, textOf(k));
  }
  EXPECT_EQ(folder.background, nullptr);
  EXPECT_EQ(folder.unwritten.load(), 0);
  for (long k = 1; k <= kFiles; ++k) EXPECT_EQ(out.read(std::to_string(k) + ".json"), textOf(k));
}

TEST(BackgroundFiles, AFileThatExistsIsCountedUnwrittenAndKeptAsItWas) {
  ScratchDir out;
  out.write("7.json", "kept");
  ExportFolder folder;
  folder.folder = out.path();
  {
    BackgroundFiles files(folder);
    for (long k = 1; k <= kFiles; ++k) folder.write(k, textOf(k));
  }
  EXPECT_EQ(folder.unwritten.load(), 1);
  EXPECT_EQ(out.read("7.json"), "kept");
  EXPECT_EQ(out.read("8.json"), textOf(8));
  // With the writer gone the folder writes at once, and counts a failure itself.
  folder.write(7, textOf(7));
  EXPECT_EQ(folder.unwritten.load(), 2);
  folder.write(kFiles + 1, textOf(kFiles + 1));
  EXPECT_EQ(out.read(std::to_string(kFiles + 1) + ".json"), textOf(kFiles + 1));
}

}  // namespace
}  // namespace longroom
