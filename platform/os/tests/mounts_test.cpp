// The volumes a user sees in a mount table: escapes in paths, the system's own file systems
// left out, bind mounts folded into the volume they show a part of, hidden mounts, malformed
// lines, kinds, read-only volumes, their order and their labels.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/os/mounts.h"
#include "platform/os/tests/temp_dir.h"

namespace vcl {

// Google Test finds this printer by argument-dependent lookup, so it has to stay in the namespace
// of TMount; it makes a failed comparison of mounts print each field instead of raw bytes.
void PrintTo(const TMount& mount, std::ostream* out) {
  *out << "{" << mount.MountPoint << " | " << mount.Device << " | " << mount.FileSystem << " | "
       << mount.Label << " | " << (mount.ReadOnly ? "ro" : "rw") << " | kind " << mount.Kind << "}";
}

namespace {

// Reduces a parsed table to its mount points, in the order ParseMountInfo returns them, so that a
// test can compare plain lists; the default home matches the /home/u paths in the tables below.
std::vector<std::string> MountPoints(std::string_view table, const std::string& home = "/home/u") {
  std::vector<std::string> points;
  for (const TMount& mount : ParseMountInfo(table, home)) points.push_back(mount.MountPoint);
  return points;
}

using Points = std::vector<std::string>;

TEST(Mounts, OctalEscapesInPathsAreDecoded) {
  const std::vector<TMount> mounts = ParseMountInfo(
      "30 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
      "31 30 8:17 / /mnt/My\\040Disk\\011two\\134three rw - ext4 /dev/disk\\040x rw\n"
      "32 30 8:33 / /mnt/nul\\000 rw - ext4 /dev/sdc1 rw\n"
      "33 30 8:49 / /mnt/short\\04 rw - ext4 /dev/sdd1 rw\n"
      "34 30 8:65 / /mnt/high\\777 rw - ext4 /dev/sde1 rw\n",
      "/home/u");
  ASSERT_EQ(mounts.size(), 4u);  // a path that would hold a NUL is no path
  // The escapes are octal: \040 is 32, a space; \011 is 9, a tab; \134 is 92, a backslash. The
  // device column is decoded the same way. Results come sorted by bytes, so the upper-case M of My
  // sorts before high and short.
  EXPECT_EQ(mounts[1].MountPoint, "/mnt/My Disk\ttwo\\three");
  EXPECT_EQ(mounts[1].Device, "/dev/disk x");
  EXPECT_EQ(mounts[2].MountPoint, "/mnt/high\\777");  // beyond a byte: kept as written
  // \04 has only two digits, so it is no escape and the text stays as it is.
  EXPECT_EQ(mounts[3].MountPoint, "/mnt/short\\04");
}

TEST(Mounts, TheSystemsOwnFileSystemsAreLeftOut) {
  const char* table =
      "22 28 0:21 / /proc rw,relatime - proc proc rw\n"
      "23 28 0:22 / /sys rw - sysfs sysfs rw\n"
      "24 28 0:6 / /dev rw - devtmpfs udev rw\n"
      "25 24 0:25 / /dev/pts rw - devpts devpts rw\n"
      "26 24 0:24 / /dev/shm rw - tmpfs tmpfs rw\n"
      "27 28 0:26 / /run rw - tmpfs tmpfs rw\n"
      "28 1 8:2 / / rw - ext4 /dev/sda2 rw\n"
      "29 23 0:27 / /sys/fs/cgroup rw - cgroup2 cgroup2 rw\n"
      "30 28 0:28 / /tmp rw - tmpfs tmpfs rw\n"
      "31 28 7:3 / /snap/core22/1380 ro - squashfs /dev/loop3 ro\n"
      "32 28 0:40 / /var/lib/docker/overlay2/ab/merged rw - overlay overlay rw\n"
      "33 27 0:50 / /run/user/1000/gvfs rw - fuse.gvfsd-fuse gvfsd-fuse rw\n"
      "34 27 0:51 / /run/user/1000/doc rw - fuse.portal portal rw\n"
      "35 22 0:52 / /proc/sys/fs/binfmt_misc rw - autofs systemd-1 rw\n"
      "36 28 0:53 / /mnt/cache rw - overlay overlay rw\n"
      "37 28 7:5 / /opt/tools ro - squashfs /dev/loop5 ro\n"
      "38 28 0:54 / /etc/hostname rw - ext4 /dev/sda2 rw\n"
      "39 27 8:33 / /run/media/u/STICK rw - vfat /dev/sdc1 rw\n"
      "40 28 0:55 / /home/u/.cache/doc rw - fuse.portal portal rw\n";
  // Only three of the nineteen lines remain, and the type of file system alone does not decide.
  // One squashfs image stays at /opt/tools while another elsewhere goes. An overlay is dropped at
  // /mnt/cache but is kept as the root below.
  EXPECT_EQ(MountPoints(table), (Points{"/", "/opt/tools", "/run/media/u/STICK"}));
  // In a container the root is an overlay, and stays.
  EXPECT_EQ(MountPoints("100 90 0:60 / / rw - overlay overlay rw\n"
                        "101 100 0:61 / /proc rw - proc proc rw\n"),
            Points{"/"});
}

// A mount folds when another listed mount has the same device number and a root that contains its
// own root; the test expects this wherever the line stands in the table.
TEST(Mounts, BindMountsFoldIntoTheVolumeTheyShow) {
  const struct {
    const char* name;
    const char* table;
    Points expected;
  } cases[] = {
      {"a folder of a listed volume",
       "1 0 8:2 / / rw - ext4 /dev/sda2 rw\n"
       "2 1 8:3 / /home rw - ext4 /dev/sda3 rw\n"
       "3 1 8:3 /u/share /srv/share rw - ext4 /dev/sda3 rw\n",
       {"/", "/home"}},
      {"the bind listed before its volume",
       "3 1 8:3 /u/share /srv/share rw - ext4 /dev/sda3 rw\n"
       "2 1 8:3 / /data rw - ext4 /dev/sda3 rw\n",
       {"/data"}},
      {"one volume mounted twice",
       "1 0 8:17 / /mnt/a rw - ext4 /dev/sdb1 rw\n"
       "2 0 8:17 / /mnt/b rw - ext4 /dev/sdb1 rw\n",
       {"/mnt/a"}},
      {"subvolumes side by side",
       "1 0 0:31 /@ / rw - btrfs /dev/sda2 rw\n"
       "2 1 0:31 /@home /home rw - btrfs /dev/sda2 rw\n"
       "3 1 0:31 /@home/u/music /srv/music rw - btrfs /dev/sda2 rw\n"
       "4 1 0:31 /@homework /srv/work rw - btrfs /dev/sda2 rw\n",
       {"/", "/home", "/srv/work"}},
      {"a bind whose volume is not mounted here",
       "1 0 0:60 / / rw - overlay overlay rw\n"
       "2 1 8:1 /exports/data /data rw - ext4 /dev/sda1 rw\n",
       {"/", "/data"}},
  };
  // In the subvolume case, /@homework stays because it shares only letters with /@home and not a
  // whole path part. /@home/u/music lies inside /@home and folds into /home. A bind whose device
  // has no mount with a containing root is kept. The streamed name labels a failing case.
  for (const auto& c : cases) EXPECT_EQ(MountPoints(c.table), c.expected) << c.name;
}

TEST(Mounts, ALaterMountHidesTheEarlierOneOnItsFolder) {
  const std::vector<TMount> mounts = ParseMountInfo(
      "1 0 0:1 / / rw - rootfs rootfs rw\n"
      "2 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
      "3 2 8:17 / /mnt/x rw - ext4 /dev/sdb1 rw\n"
      "4 3 0:40 / /mnt/x rw - tmpfs tmpfs rw\n",
      "");
  // The rootfs and ext4 lines share /, and the later ext4 line wins. On /mnt/x the tmpfs hides
  // sdb1 and is itself not listed, which leaves a single volume.
  ASSERT_EQ(mounts.size(), 1u);
  EXPECT_EQ(mounts[0].Device, "/dev/sda1");
}

TEST(Mounts, MalformedLinesAreSkipped) {
  const char* table =
      "\n"
      "garbage\n"
      "1 0 8:1 / /a rw ext4 /dev/sda1 rw\n"          // no separator
      "x 0 8:1 / /b rw - ext4 /dev/sda1 rw\n"        // id not a number
      "2 0 8-1 / /c rw - ext4 /dev/sda1 rw\n"        // device number
      "3 0 8:1 / relative rw - ext4 /dev/sda1 rw\n"  // mount point not absolute
      "4 0 8:1 / /d rw - ext4\n"                     // no source
      "5 0 8:1 / /e rw -\n"
      "6 0 8:2 / /mnt/good rw shared:1 master:2 - ext4 /dev/sda2 rw\n"
      "7 0 8:3 / /mnt/spaced  rw  -  xfs  /dev/sda3  rw\r\n"
      "8 0 8:4 / /mnt/last rw - ext4 /dev/sda4";  // no newline at the end
  // Only the last three lines survive. Optional fields before the separator, runs of spaces, a
  // carriage return and a missing final newline are all accepted.
  EXPECT_EQ(MountPoints(table), (Points{"/mnt/good", "/mnt/last", "/mnt/spaced"}));
  // The explicit length 42 covers the whole literal, so the string keeps the embedded NUL instead
  // of ending at it.
  const std::string withNul("1 0 8:1 / /mnt/a\0b rw - ext4 /dev/sda1 rw\n", 42);
  EXPECT_TRUE(ParseMountInfo(withNul, "").empty());
}

TEST(Mounts, KindsReadOnlyAndOrder) {
  const std::vector<TMount> mounts = ParseMountInfo(
      "1 0 8:2 / / rw - ext4 /dev/sda2 rw\n"
      "2 1 0:70 / /mnt/share rw - cifs //nas/share rw\n"
      "3 1 0:71 / /home/u/remote rw - fuse.sshfs u@host: rw\n"
      "4 1 11:0 / /media/u/PHOTOS ro - iso9660 /dev/sr0 ro\n"
      "5 1 8:33 / /media/u/STICK rw - vfat /dev/sdc1 rw\n"
      "6 1 0:72 / /net/backup rw - nfs4 server:/backup ro\n"
      "7 1 8:1 / /boot/efi rw - vfat /dev/sda1 rw\n"
      "8 1 8:3 / /home rw - ext4 /dev/sda3 rw\n",
      "/home/u");
  // The braces follow the field order of TMount: mount point, device, file system, label,
  // read-only, kind. Kind depends on place as well as file system: vfat is removable under /media
  // but fixed at /boot/efi. The order is / first, then /home, which holds the home folder, then
  // /home/u/remote inside it, then the rest by path.
  const std::vector<TMount> expected = {
      {"/", "/dev/sda2", "ext4", "", false, mkFixed},
      {"/home", "/dev/sda3", "ext4", "", false, mkFixed},
      {"/home/u/remote", "u@host:", "fuse.sshfs", "", false, mkNetwork},
      {"/boot/efi", "/dev/sda1", "vfat", "", false, mkFixed},
      {"/media/u/PHOTOS", "/dev/sr0", "iso9660", "", true, mkOptical},
      {"/media/u/STICK", "/dev/sdc1", "vfat", "", false, mkRemovable},
      {"/mnt/share", "//nas/share", "cifs", "", false, mkNetwork},
      {"/net/backup", "server:/backup", "nfs4", "", true, mkNetwork},  // read-only by its server
  };
  // Comparing whole vectors tests the order of entries along with their fields; PrintTo shows both
  // sides when they differ.
  EXPECT_EQ(mounts, expected);
}

TEST(Mounts, LabelsComeFromTheLinksNamedByThem) {
  testing::TempDir folder;
  const std::string devices = folder.File("dev");
  const std::string byLabel = folder.File("by-label");
  std::filesystem::create_directories(devices);
  std::filesystem::create_directories(byLabel);
  // Empty regular files stand in for devices, and the links below reach them by relative path.
  for (const char* device : {"sdb1", "sdc1", "dm-0"}) std::ofstream(devices + "/" + device);
  std::filesystem::create_symlink("../dev/sdb1", byLabel + "/My\\x20Stick");
  std::filesystem::create_symlink("../dev/dm-0", byLabel + "/root\\xzz");
  // A dangling link must not stop the labels from being read.
  std::filesystem::create_symlink("../dev/missing", byLabel + "/Gone");
  // The table names one device through a link of its own, as /dev/mapper does.
  std::filesystem::create_symlink(devices + "/dm-0", devices + "/mapped-root");
  // The table names devices by absolute path into the temp folder. The root device is given as
  // mapped-root, which leads to dm-0, the target of root\xzz, so the label is matched through both
  // links.
  std::ofstream(folder.File("mountinfo"))
      << "1 0 254:0 / / rw - ext4 " << devices << "/mapped-root rw\n"
      << "2 1 8:17 / /media/u/stick rw - vfat " << devices << "/sdb1 rw\n"
      << "3 1 8:33 / /media/u/other rw - vfat " << devices << "/sdc1 rw\n"
      << "4 1 0:70 / /mnt/share rw - cifs //nas/share rw\n";

  const std::vector<TMount> mounts = ReadMounts(folder.File("mountinfo"), byLabel);
  // Sorted by path, the order is /, /media/u/other, /media/u/stick, /mnt/share. So index 1 is
  // sdc1, which has no link, and index 2 is sdb1.
  ASSERT_EQ(mounts.size(), 4u);
  EXPECT_EQ(mounts[0].Label, "root\\xzz");  // an escape that is none stays as written
  EXPECT_EQ(mounts[1].Label, "");
  EXPECT_EQ(mounts[2].Label, "My Stick");
  EXPECT_EQ(mounts[3].Label, "");

  // A missing table or label folder gives an empty result rather than an error.
  EXPECT_TRUE(ReadMounts(folder.File("no-such-table"), byLabel).empty());
  EXPECT_TRUE(ReadDiskLabels(folder.File("no-such-folder")).empty());
}

}  // namespace
}  // namespace vcl
