// The single-instance lock: one holder at a time, which a second copy can
// ask to come forward, free again once let go (also when its holder dies),
// and never through a planted link.
#include "platform/InstanceLock.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

using plat::InstanceLock;

TEST(InstanceLock, OneHolderAtATime)
{
    testsupport::TempFolder folder;
    InstanceLock::SetFolder(folder.Path());
    InstanceLock first, second;
    EXPECT_EQ(first.Acquire("game.lock"), InstanceLock::kAcquired);
    EXPECT_EQ(second.Acquire("game.lock"), InstanceLock::kHeldElsewhere);
    EXPECT_FALSE(second.IsHeld());
    // The second asks the holder to come forward, once per request.
    EXPECT_FALSE(InstanceLock::TakeRaiseRequest());
    EXPECT_TRUE(InstanceLock::RequestRaise("game.lock"));
    EXPECT_TRUE(InstanceLock::RequestRaise("game.lock"));
    EXPECT_TRUE(InstanceLock::TakeRaiseRequest());
    EXPECT_FALSE(InstanceLock::TakeRaiseRequest());
    EXPECT_FALSE(InstanceLock::RequestRaise("nobody.lock"));
    // Another name is another lock.
    EXPECT_EQ(second.Acquire("other.lock"), InstanceLock::kAcquired);
    first.Release();
    EXPECT_FALSE(InstanceLock::RequestRaise("game.lock"));
    EXPECT_EQ(second.Acquire("game.lock"), InstanceLock::kAcquired);

    // A holder that dies without letting go frees the lock all the same.
    second.Release();
    pid_t child = fork();
    if (child == 0) {
        InstanceLock held;
        _exit(held.Acquire("game.lock") == InstanceLock::kAcquired ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(first.Acquire("game.lock"), InstanceLock::kAcquired);

    // A link in place of the lock file is not followed.
    ASSERT_EQ(symlink(folder.PathOf("target").c_str(), folder.PathOf("linked.lock").c_str()), 0);
    EXPECT_EQ(second.Acquire("linked.lock"), InstanceLock::kFailed);
    EXPECT_NE(access(folder.PathOf("target").c_str(), F_OK), 0);
    InstanceLock::SetFolder("");
}

TEST(InstanceLock, TheRuntimeFolderOrAFileOfTheUserInTmp)
{
    const char* saved = getenv("XDG_RUNTIME_DIR");
    std::string keep = saved ? saved : "";
    setenv("XDG_RUNTIME_DIR", "/run/user/1234", 1);
    EXPECT_EQ(InstanceLock::PathOf("a.lock"), "/run/user/1234/a.lock");
    setenv("XDG_RUNTIME_DIR", "relative", 1);
    EXPECT_EQ(InstanceLock::PathOf("a.lock"), "/tmp/a.lock-" + std::to_string(getuid()));
    if (saved)
        setenv("XDG_RUNTIME_DIR", keep.c_str(), 1);
    else
        unsetenv("XDG_RUNTIME_DIR");
}
