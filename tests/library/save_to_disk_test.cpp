/*
 * Watches the system calls of a library save and fails them one by one, to check that a save is
 * confirmed only if all that matters has succeeded. The fixture sets up an opened library;
 * watchedSave() runs a save under interceptSystemCalls() and leaves its calls in `calls`, which
 * callsOf() filters by name. Each watched save clears that list, so a test has to query or copy it
 * before the next one.
 */
#include "library_fixture.h"
#include "support/share.h"
#include "support/system_calls.h"
#include "support/volume.h"

#include <regex>

namespace library {
namespace {

class SaveToDisk : public LibraryFixture {
protected:
    using Picker = std::function<bool(const std::string&)>;

    // ASSERT_TRUE returns from its function, which a constructor does not allow, so the work is in
    // prepare(). A test can also call that again to start over.
    SaveToDisk() { prepare(); }

    /// An opened library, to which one drawing is new and one replaces another spelling.
    void prepare() {
        std::filesystem::remove_all(scratch / "lib");
        scratch.write("lib.txt", "stored\r\n");
        scratch.write("lib/PC/old.bmp", "stored");
        scratch.writeDrawings("drawings", {"New.bmp", "Old.bmp"});
        ASSERT_TRUE(open("lib.txt"));
        add("New.bmp");
        add("Old.bmp");
    }

    /// Notes the calls of a save, as in "fsync /lib/PC". Those that `fails` picks get an I/O error.
    std::vector<std::string> watchedSave(const Picker& fails = nullptr) {
        static const std::regex temporary(R"(\.tendaro-\d+\.tmp)");
        std::vector<std::string> messages;
        calls.clear();
        const auto judge = [&](const SystemCall& call) {
            // Only paths that begin with the scratch path get here, so the cut is in range. The
            // scratch folder itself becomes empty, hence "fsync " with nothing after the space.
            const std::string path = call.path.substr(scratch.path().size());
            // Noted before `fails` is asked, so a picker can find the call it is judging at the
            // end of `calls`.
            calls.push_back(call.name + " " + std::regex_replace(path, temporary, "(temporary)"));
            return fails && fails(calls.back()) ? EIO : 0;
        };
        const auto work = [&] { messages = save("lib.txt"); };
        interceptSystemCalls(scratch.path(), work, judge);
        return messages;
    }

    std::vector<std::string> callsOf(const std::string& names) const {
        std::vector<std::string> found;
        std::ranges::copy_if(calls, std::back_inserter(found), [&](const std::string& call) {
            return std::regex_search(call, std::regex("^(" + names + ") "));
        });
        return found;
    }

    std::vector<std::string> calls;
};

TEST_F(SaveToDisk, SyncsWhatReplacesAStoredFileFirstAndEverythingBeforeItConfirms) {
    EXPECT_THAT(watchedSave(), ElementsAre(confirmation));
    // The library file is synced before its rename, and its folder after it. New.bmp replaces
    // nothing and gets no fsync of its own; the later syncfs covers it. Old.bmp takes the place of
    // old.bmp, so its bytes must be on the disk before the rename gives up the stored ones.
    EXPECT_THAT(callsOf("fsync|syncfs|rename"),
                ElementsAre("fsync /(temporary)", "rename /lib.txt", "fsync ",
                            "rename /lib/PC/New.bmp", "fsync /lib/PC/(temporary)",
                            "rename /lib/PC/old.bmp", "rename /lib/PC/Old.bmp", "syncfs /lib/PC",
                            "fsync /lib/PC"));
}

TEST_F(SaveToDisk, IsNotConfirmedWhicheverCallFails) {
    watchedSave();
    const std::vector<std::string> allCalls = calls;
    const std::string saved = scratch.read("lib.txt");
    for (const char* name : {"read", "write", "close", "rename", "fsync", "syncfs"}) {
        ASSERT_THAT(callsOf(name), Not(IsEmpty())) << name;
    }

    for (std::size_t turn = 0; turn < allCalls.size(); ++turn) {
        const std::string& call = allCalls[turn];
        if (call.starts_with("close") && !call.ends_with("(temporary)")) {
            continue; // It was only read, so nothing can be lost.
        }
        SCOPED_TRACE(std::to_string(turn) + ": " + call);
        prepare();
        // The call being judged is already in the list: on turn 0 the size is 1, so the first call
        // fails and no later one does.
        EXPECT_THAT(watchedSave([&](auto&) { return calls.size() == turn + 1; }),
                    ElementsAre(AllOf(StartsWith("(x)"), HasSubstr("Input/output error"))));
        EXPECT_THAT(scratch.read("lib.txt"), AnyOf("stored\r\n", saved));
        // Capitals sort before small letters and "." before both, so the last name is old.bmp or
        // Old.bmp, even beside New.bmp or a temporary file.
        EXPECT_THAT(scratch.read("lib/PC/" + scratch.tree("lib/PC").back()),
                    AnyOf("stored", "Old.bmp"));

        EXPECT_THAT(save(), ElementsAre(confirmation));
        EXPECT_EQ(scratch.read("lib.txt"), saved);
        EXPECT_THAT(scratch.tree("lib/PC"), ElementsAre("New.bmp", "Old.bmp"));
    }
}

TEST_F(SaveToDisk, SparesAnIdenticalCopyOnlyIfItsLastSaveWasConfirmed) {
    EXPECT_THAT(save(), ElementsAre(confirmation));
    std::filesystem::rename(scratch / "lib/PC/New.bmp", scratch / "lib/PC/NEW.bmp");
    EXPECT_THAT(watchedSave(), ElementsAre(confirmation));
    // The one write is for the library file. The confirmed drawings are not written again, and
    // NEW.bmp gets its spelling back without a write.
    EXPECT_THAT(callsOf("write"), ElementsAre("write /(temporary)"));
    EXPECT_THAT(scratch.tree("lib/PC"), ElementsAre("New.bmp", "Old.bmp"));

    EXPECT_THAT(watchedSave([](auto& call) { return call.starts_with("syncfs"); }),
                ElementsAre("(x) Library folders and drawings NOT Written to the disk!\r" +
                            scratch / "lib/PC: Input/output error"));
    EXPECT_THAT(watchedSave(), ElementsAre(confirmation));
    // The library file and both drawings, as the failed syncfs left neither copy confirmed.
    EXPECT_THAT(callsOf("write"), SizeIs(3));

    // Nothing is known of a file that a newly added entry finds in its place.
    ASSERT_FALSE(EraseLast(state));
    add("Old.bmp");
    EXPECT_THAT(watchedSave(), ElementsAre(confirmation));
    // The library file and Old.bmp; New.bmp still counts as confirmed.
    EXPECT_THAT(callsOf("write"), SizeIs(2));

    // The drawings differ only after 65536 equal bytes. From "1" to "2" the length stays, "22"
    // adds a byte to what is stored, and the last "2" takes it away again.
    for (const char* end : {"1", "2", "22", "2"}) {
        const std::string redrawn = std::string(65536, 'x') + end;
        scratch.write("drawings/New.bmp", redrawn);
        EXPECT_THAT(save(), ElementsAre(confirmation));
        EXPECT_TRUE(scratch.read("lib/PC/New.bmp") == redrawn) << end;
    }
}

TEST_F(SaveToDisk, SyncsEachVolumeOfANewLibraryAndNoOther) {
    if (!Volume::canMount()) {
        GTEST_SKIP() << "mounting is not permitted here";
    }
    const Volume coaches(scratch / "lib/PC");
    const Volume unused(scratch.makeFolder("lib/FC"));
    startLibrary();
    add("New.bmp");

    EXPECT_THAT(watchedSave([](auto& call) { return call == "syncfs /lib/PC"; }),
                ElementsAre(HasSubstr("overwrite"), StartsWith("(x)")));
    // A save that fails on one volume must not turn the new library into a stored one.
    EXPECT_EQ(state.LibraryMode, LibraryMode::New);
    EXPECT_THAT(watchedSave(), ElementsAre(HasSubstr("overwrite"), confirmation));
    EXPECT_THAT(callsOf("syncfs"), ElementsAre("syncfs ", "syncfs /lib/PC"));
}

TEST_F(SaveToDisk, SyncsEachCopyOnAShareThatNoSyncOfTheVolumeReaches) {
    if (!Share::canMount()) {
        GTEST_SKIP() << "mounting a share is not permitted here";
    }
    // libfuse may refuse a mount point that is not empty.
    std::filesystem::remove(scratch / "lib/PC/old.bmp");
    const Share share(scratch.makeFolder("far away"), scratch / "lib/PC");
    EXPECT_THAT(watchedSave(), ElementsAre(confirmation));
    // Both drawings are new here, yet each gets its own fsync, unlike New.bmp on a local disk.
    EXPECT_THAT(callsOf("fsync"), Contains("fsync /lib/PC/(temporary)").Times(2));
}

} // namespace
} // namespace library
