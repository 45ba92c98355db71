/*
 * Follows values from LocalStore through a flush and Turn::end into the rows of the save file, and
 * back again after the file was closed, damaged or left by a killed process. The tests compare
 * either the stores' content in memory or the raw rows on disk. The fixture's open, close and
 * restart decide which SaveFile the stores belong to, so a test closes it before it changes the
 * file's bytes or forks.
 */
#include "platform/core/Json.h"
#include "platform/core/Time.h"
#include "platform/storage/LocalStore.h"
#include "support/StorageTest.h"

#include <gmock/gmock.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Runs `work` and answers what it wrote to stderr, through a pipe, which a full disk does not affect.
std::string problemsOf(const std::function<void()>& work) {
    std::array<int, 2> ends{};
    EXPECT_EQ(pipe(ends.data()), 0);
    const int original = dup(STDERR_FILENO);
    // Closing the spare descriptor leaves stderr as the pipe's one writer, so putting the original
    // back ends the pipe. Otherwise the read below would wait for ever when work prints nothing.
    // Nothing is read while work runs, so its output has to fit in the pipe's buffer.
    dup2(ends[1], STDERR_FILENO);
    ::close(ends[1]);
    work();
    dup2(original, STDERR_FILENO);
    ::close(original);
    std::string text(4096, '\0');
    text.resize(read(ends[0], text.data(), text.size()));
    ::close(ends[0]);
    return text;
}

/// While it lives, no file of this process can take a byte.
class FullDisk {
public:
    // By default SIGXFSZ ends the process at a write beyond the limit; ignored, it lets the write
    // fail with an error instead.
    FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &limit_);
        // Just the soft limit drops to 0. A lowered hard limit could not be raised again without
        // privileges, so the destructor could not undo it.
        const rlimit nothing{0, limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int);
    rlimit limit_{};
};

class SaveFileTest : public support::StorageTest {
protected:
    // A flush does not change the rows at once: they follow at Turn::end, or at the latest when
    // the game restarts.
    static void save(const std::string& id, const Value& value) {
        const auto store = LocalStore::open(id);
        store->data().set("value", value);
        store->flush();
    }
    static Value valueOf(const std::string& id) { return LocalStore::open(id)->data()["value"]; }
    [[nodiscard]] fs::path file() const { return dataFolder() / SaveFile::FILE_NAME; }
    [[nodiscard]] SaveDatabase::Rows rowsOnDisk() const { return SaveDatabase(file()).read(); }
};

TEST_F(SaveFileTest, KeepsWhatWasFlushedAndNothingElse) {
    const std::string oddId = "x'); DROP TABLE stores; --";
    const Value record = Value::map({{"name", "Česky"}, {"sets", Value::list({6, 4.5, true, nullptr})}});
    save(oddId, record);
    save("wallet", 10);
    LocalStore::open("wallet")->data().set("value", 99);
    LocalStore::open("unflushed")->data().set("value", 1);
    EXPECT_EQ(valueOf("wallet"), Value(99)) << "openings share their content";

    restart();
    EXPECT_EQ(valueOf(oddId), record);
    EXPECT_EQ(valueOf("wallet"), Value(10));
    EXPECT_TRUE(valueOf("unflushed").isNull());
}

TEST_F(SaveFileTest, TheLastFlushOrClearOfATurnReachesTheDiskAtItsEnd) {
    save("a", 1);
    save("b", 1);
    save("c", 1);
    Turn::end();
    const auto before = rowsOnDisk();

    // The last flush or clear counts: a goes back to 1, c is cleared and then 3, and b, cleared
    // last, loses its row.
    save("a", 2);
    save("a", 1);
    LocalStore::open("b")->clear();
    LocalStore::open("c")->clear();
    save("c", 3);
    EXPECT_EQ(rowsOnDisk(), before);
    Turn::end();
    EXPECT_EQ(rowsOnDisk(), (SaveDatabase::Rows{{"a", R"({"value":1})"}, {"c", R"({"value":3})"}}));
}

TEST_F(SaveFileTest, RefusesASecondGameOnTheSameFolder) {
    EXPECT_THAT([&] { SaveFile second(dataFolder()); }, testing::ThrowsMessage<Error>(HasSubstr(dataFolder())));
}

TEST_F(SaveFileTest, SetsADamagedFileAsideWithoutReplacingEarlierCopies) {
    save("wallet", std::string(20000, 'x'));
    close();
    const std::string sound = readFile(file());
    // The damage is of three kinds: bytes that never were a database, a file cut in half, and one
    // of the right length with 64 bytes overwritten. The 20000 characters saved above put offset
    // 4096 inside the file.
    const std::pair<const char*, std::string> cases[] = {
        {"damaged-saves.sqlite3", "This is not a database, though it is long enough to be taken for one."},
        {"damaged-saves-2.sqlite3", sound.substr(0, sound.size() / 2)},
        {"damaged-saves-3.sqlite3", std::string(sound).replace(4096, 64, 64, '\xff')},
    };
    for (const auto& [copy, bytes] : cases) {
        writeFile(file(), bytes);
        EXPECT_THAT(problemsOf([&] { open(); }), HasSubstr(copy));
        EXPECT_TRUE(valueOf("wallet").isNull());
        save("wallet", 5);
        restart();
        EXPECT_EQ(valueOf("wallet"), Value(5));
        close();
    }
    for (const auto& [copy, bytes] : cases) EXPECT_EQ(readFile(dataFolder() / copy), bytes);
}

TEST_F(SaveFileTest, SetsADamagedRowAsideOnceAndKeepsTheOthers) {
    close();
    // The first row is broken JSON and the second is JSON but no map, so both must open as empty
    // maps.
    SaveDatabase(file()).write({{"cut", R"({"value":)"}, {"list", "[1]"}, {"sound", R"({"value":7})"}});
    const auto openAll = [&] {
        open();
        EXPECT_EQ(LocalStore::open("cut")->data(), Value::map());
        EXPECT_EQ(LocalStore::open("list")->data(), Value::map());
        EXPECT_EQ(valueOf("sound"), Value(7));
        close();
    };
    EXPECT_THAT(problemsOf(openAll), testing::AllOf(HasSubstr("\"cut\""), HasSubstr("\"list\"")));
    EXPECT_EQ(readFile(dataFolder() / "damaged-store.txt"), "cut\n{\"value\":");
    EXPECT_EQ(readFile(dataFolder() / "damaged-store-2.txt"), "list\n[1]");
    EXPECT_EQ(problemsOf(openAll), "");
}

TEST_F(SaveFileTest, AFailedWriteIsReportedOnceKeptAndTriedAgain) {
    double now = 0;
    Time::setSource([&] { return now; });
    save("wallet", 1);
    Turn::end();
    const auto before = rowsOnDisk();

    const std::string problems = problemsOf([&] {
        const FullDisk full;
        save("wallet", 2);
        // Ten turns pass while the clock runs from 0 to 9, yet one line is printed. Later the
        // clock stands at 20, late enough for the write to be tried again.
        for (; now < 10; ++now) Turn::end();
    });
    EXPECT_THAT(problems, HasSubstr(file()));
    EXPECT_EQ(std::ranges::count(problems, '\n'), 1);
    EXPECT_EQ(rowsOnDisk(), before);

    now += 10;
    problemsOf(Turn::end);
    EXPECT_EQ(rowsOnDisk().at("wallet"), R"({"value":2})");
}

TEST_F(SaveFileTest, PlaysOnWithoutAFolderAndNeverReplacesSavesItCouldNotRead) {
    save("wallet", 1000);
    close();
    const fs::path mount = dataFolder() / "mount";
    // The link leads nowhere, so the SaveFile starts without a folder. It is then swapped for a
    // link to the real saves, where writing the wallet of 1 would destroy the 1000.
    fs::create_symlink("absent", mount);
    const std::string problems = problemsOf([&] {
        const SaveFile saves(mount);
        save("wallet", 1);
        EXPECT_EQ(valueOf("wallet"), Value(1));
        fs::remove(mount);
        fs::create_directory_symlink(dataFolder(), mount);
        Turn::end();
    });
    EXPECT_THAT(problems, HasSubstr(mount));
    open();
    EXPECT_EQ(valueOf("wallet"), Value(1000));
}

TEST_F(SaveFileTest, AKilledGameLeavesBothStoresOfATurnOldOrBothNew) {
    constexpr int KILLS = 60;
    std::mt19937 random(1);
    int purchases = 0;
    for (int round = 0; round < KILLS; ++round) {
        close();
        std::array<int, 2> started{};
        ASSERT_EQ(pipe(started.data()), 0);
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            open();
            for (int count = purchases + 1;; ++count) {
                // Several pages each, so that a commit takes many writes.
                for (const char* id : {"wallet", "roster"})
                    save(id, Value::list({count, std::string(30000, static_cast<char>('a' + count % 26))}));
                Turn::end();
                // Closing the pipe after the first finished turn makes the parent's read answer 0,
                // so the kill cannot come before that turn is saved. From purchases 4, a child
                // killed during turn 7 may leave 6 or 7 in both stores, but not 4.
                if (count == purchases + 1) ::close(started[1]);
            }
        }
        ::close(started[1]);
        char nothing = 0;
        EXPECT_EQ(read(started[0], &nothing, 1), 0);
        ::close(started[0]);
        usleep(random() % 8000);
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);

        open();
        ASSERT_TRUE(valueOf("wallet") == valueOf("roster"));
        const int saved = valueOf("wallet").at(0).asInt();
        ASSERT_GT(saved, purchases) << "a finished turn was lost";
        purchases = saved;
    }
}

} // namespace
} // namespace platform
