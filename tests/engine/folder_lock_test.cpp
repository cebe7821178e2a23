// The data folder's lock: a second holder is refused and told who holds it, the lock of a
// process killed outright is free for the next game, and a lock file left with a dead
// process's id in it holds nothing.
#include "engine/storage/FolderLock.h"

#include <gtest/gtest.h>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/TextFile.h"
#include "tests/engine/LogCapture.h"
#include "tests/engine/TempFolder.h"

namespace {

using engine::FolderLock;
using testing_support::LogCapture;
using testing_support::TempFolder;

TEST(FolderLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    TempFolder folder;
    const auto data = folder / "saves";  // made by the lock
    {
        FolderLock first(data);
        EXPECT_FALSE(first.refused());
        EXPECT_EQ(engine::readTextFile(data / FolderLock::kFileName), std::to_string(::getpid()) + "\n");

        FolderLock second(data);
        EXPECT_TRUE(second.refused());
        EXPECT_EQ(second.holder(), ::getpid());
        EXPECT_EQ(second.problem(), "another Emberdeep (process " + std::to_string(::getpid()) + ") is already playing from " +
                                        data.string() + "; close it first, or give this one another --data-dir");
    }
    FolderLock again(data);
    EXPECT_FALSE(again.refused());
    EXPECT_EQ(again.problem(), "");
}

TEST(FolderLock, TheLockOfAKilledProcessIsTakenOver) {
    TempFolder folder;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FolderLock held(folder.path());
        const char yes = 1;
        (void)!::write(ready[1], &yes, 1);
        for (;;) ::pause();  // until killed
    }
    char got = 0;
    ASSERT_EQ(::read(ready[0], &got, 1), 1);
    {
        FolderLock refused(folder.path());
        EXPECT_TRUE(refused.refused());
        EXPECT_EQ(refused.holder(), child);
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);

    // The killed game's file is still there, with its id; the lock is free all the same.
    EXPECT_EQ(engine::readTextFile(folder / FolderLock::kFileName), std::to_string(child) + "\n");
    FolderLock next(folder.path());
    EXPECT_FALSE(next.refused());
    EXPECT_EQ(engine::readTextFile(folder / FolderLock::kFileName), std::to_string(::getpid()) + "\n");
}

TEST(FolderLock, AFolderThatCannotHoldALockLetsTheGameGoOnWithAWarning) {
    TempFolder folder;
    folder.write("saves", "a file where the data folder should be");
    LogCapture log;
    FolderLock lock(folder / "saves");
    EXPECT_FALSE(lock.refused());
    EXPECT_EQ(log.count("Playing without the data folder's lock: cannot open " + (folder / "saves").string()), 1);
}

}  // namespace
