/*
 * Checks the list of mounted drives, the mapping of a path to its drive and the change to a drive,
 * using a volume that is really mounted and then unplugged.
 */
#include "platform/drives.h"

#include "platform/paths.h"
#include "support/scratch_folder.h"
#include "support/volume.h"

#include <gmock/gmock.h>

#include <sys/mount.h>

namespace platform {
namespace {

using namespace testing;

TEST(Drives, BeginWithTheRootAndLeaveOutPseudoFileSystems) {
    const auto drives = mountedDrives();
    ASSERT_THAT(drives, Not(IsEmpty()));
    EXPECT_EQ(drives.front(), "/");
    EXPECT_THAT(drives, Each(Not(AnyOf("/proc", "/sys", "/dev", "/dev/pts", "/dev/shm"))));
}

TEST(Drives, AVolumeIsADriveForAsLongAsItIsMounted) {
    if (!Volume::canMount()) {
        GTEST_SKIP() << "mounting is not permitted here";
    }
    // Declared before the volume, so that it is removed after the unmount.
    const ScratchFolder scratch;
    Volume stick(scratch.makeFolder("my stick"));
    std::filesystem::create_symlink(scratch.makeFolder("my stick/trains"), scratch / "link");
    const std::string file = scratch.write("my stick/file", "");
    // Mounts a file onto itself, to get a mount point that is not a folder and must not be listed.
    ASSERT_EQ(::mount(file.c_str(), file.c_str(), nullptr, MS_BIND, nullptr), 0);

    EXPECT_THAT(mountedDrives(), AllOf(Contains(stick.path()), Not(Contains(file))));
    EXPECT_EQ(driveOf(scratch / "my stick/trains"), stick.path());
    EXPECT_EQ(driveOf(scratch / "link"), stick.path());
    // "my sticker" begins with the text of the drive's path without lying inside it.
    EXPECT_NE(driveOf(scratch.makeFolder("my sticker")), stick.path());
    enterDrive(stick.path());
    EXPECT_EQ(currentFolder(), stick.path());

    enterDrive("/");
    stick.unplug();
    // The mount point is still there as an empty folder, so its mere existence must not be enough
    // to enter it.
    EXPECT_THROW(enterDrive(stick.path()), DeviceUnavailable);
    EXPECT_EQ(currentFolder(), "/");
}

} // namespace
} // namespace platform
