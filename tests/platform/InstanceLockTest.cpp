// The single-instance lock: one holder at a time, which a second copy can
// ask to come forward, free again once let go (also when its holder dies),
// never through a planted link, and only in a folder of the user's own.
#include "platform/InstanceLock.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <sys/stat.h>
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

TEST(InstanceLock, AFolderOfTheUsersOwnInTheRuntimeFolderOrInTmp)
{
    const char* saved = getenv("XDG_RUNTIME_DIR");
    std::string keep = saved ? saved : "";
    setenv("XDG_RUNTIME_DIR", "/run/user/1234", 1);
    EXPECT_EQ(InstanceLock::PathOf("a.lock"), "/run/user/1234/tv4fv/a.lock");
    setenv("XDG_RUNTIME_DIR", "relative", 1);
    EXPECT_EQ(InstanceLock::PathOf("a.lock"), "/tmp/tv4fv-" + std::to_string(geteuid()) + "/a.lock");

    // The folder is made private.
    testsupport::TempFolder runtime;
    setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
    {
        InstanceLock lock;
        ASSERT_EQ(lock.Acquire("a.lock"), InstanceLock::kAcquired) << lock.GetError();
        struct stat st;
        ASSERT_EQ(stat(runtime.PathOf("tv4fv").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u);
    }
    if (saved)
        setenv("XDG_RUNTIME_DIR", keep.c_str(), 1);
    else
        unsetenv("XDG_RUNTIME_DIR");
}

// Whatever stands in the way of the lock, the lock is not taken and the
// reason says what: the caller tells the player.
TEST(InstanceLock, NoLockIsTakenInAFolderOthersCouldSpoil)
{
    testsupport::TempFolder folder;
    struct Case {
        const char* name;
        std::function<void(const std::string& lockFolder)> spoil;
        const char* reason;
    } cases[] = {
        {"a folder others may enter", [](const std::string& f) {
             mkdir(f.c_str(), 0700);
             chmod(f.c_str(), 0755);
         },
         "open to others (mode 0755)"},
        {"a link in place of the folder",
         [&](const std::string& f) { ASSERT_EQ(symlink(folder.Path().c_str(), f.c_str()), 0); },
         "cannot be opened"},
        {"a directory at the lock's path",
         [](const std::string& f) {
             mkdir(f.c_str(), 0700);
             mkdir((f + "/game.lock").c_str(), 0700);
         },
         "game.lock cannot be made: Is a directory"},
        {"a FIFO at the lock's path",
         [](const std::string& f) {
             mkdir(f.c_str(), 0700);
             mkfifo((f + "/game.lock").c_str(), 0600);
         },
         "game.lock is not a regular file"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string lockFolder = folder.PathOf("locks" + std::to_string(n++));
        c.spoil(lockFolder);
        InstanceLock::SetFolder(lockFolder);
        InstanceLock lock;
        EXPECT_EQ(lock.Acquire("game.lock"), InstanceLock::kFailed);
        EXPECT_FALSE(lock.IsHeld());
        EXPECT_NE(lock.GetError().find(c.reason), std::string::npos) << lock.GetError();
    }
    InstanceLock::SetFolder("");
}
