/*
 * Reads and writes real files in scratch folders and checks the text, the bytes on disk, the error
 * and the message a user gets for it. Reading is tried through ReadTextFile and through a
 * TextReader used for several files in a row; writing goes through WriteTextFile and is checked by
 * reading the file back. Cases that need another user or a process-wide limit run in a child, so
 * the test process keeps its own state. The last test fixes the table from errno to cause number
 * that the write messages rely on.
 */
#include "files/text_file.h"

#include <fcntl.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>

#include <gtest/gtest.h>

#include "cli/message_texts.h"
#include "files/text_reader.h"
#include "support/child_checks.h"
#include "support/file_error_printer.h"
#include "support/scratch_folder.h"

namespace vextora {
namespace {

using testing::ChecksInChild;
using testing::ChildChecks;
using testing::NamesIn;
using testing::ReadBytes;
using testing::RunAs;
using testing::ScratchFolder;
using Strings = std::vector<std::string>;
using namespace std::string_literals;

const std::string kGbkText = "\xBA\xC5\xC2\xEB 0123\r\n\xCD\xB3\xBC\xC6 4567\r\n";  // 号码 / 统计

// "号码 1234\r\n统计 4567\r\n" as Notepad saves it as "Unicode": UTF-16LE after its mark.
const std::string kUtf16LeText =
    "\xFF\xFE\xF7\x53\x01\x78\x20\x00\x31\x00\x32\x00\x33\x00\x34\x00\x0D\x00\x0A\x00"
    "\xDF\x7E\xA1\x8B\x20\x00\x34\x00\x35\x00\x36\x00\x37\x00\x0D\x00\x0A\x00"s;

// Follows a symbolic link, so the mode is that of the file it leads to.
mode_t ModeOf(const std::string& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  return info.st_mode;
}

// A file of 300000 bytes whose last number lies well past byte 200000.
std::string LongText() {
  // Four characters replace four, so the size stays 300000 and the number fills bytes 299990 to
  // 299993.
  std::string text(300000, ' ');
  text.replace(299990, 4, "8765");
  return text;
}

TEST(ReadTextFile, ReadsTheWholeTextUpToItsFirstZero) {
  struct Case {
    const char* what;
    std::string name;
    std::string bytes;
    std::string text;
  };
  // Texts with zero bytes need the s suffix or an explicit length, as a plain literal would end at
  // the first zero. Without a mark, the bytes 31 00 32 00 are not decoded and the text ends at the
  // zero after "1"; with a mark, the zero halves of UTF-16 units do not end it.
  const Case cases[] = {
      {"empty file", "empty.txt", "", ""},
      {"no final line end", "open.txt", "0123 4567\r\n8901", "0123 4567\r\n8901"},
      {"zero byte at position 10", "zero.txt",
       std::string("0123456789\0"
                   "999",
                   14),
       "0123456789"},
      {"number past byte 200000", "long.txt", LongText(), LongText()},
      {"GBK bytes and CRLF", "gbk.txt", kGbkText, kGbkText},
      {"GBK name", "\xBA\xC5\xC2\xEB.txt", "1234", "1234"},
      {"UTF-8 name", "号码 数据.txt", "5678", "5678"},
      {"UTF-16LE and CRLF", "utf16le.txt", kUtf16LeText, "号码 1234\r\n统计 4567\r\n"},
      {"UTF-16BE", "utf16be.txt", "\xFE\xFF\x53\xF7\x78\x01\x00\x20\x00\x39"s, "号码 9"},
      {"FF FE before bytes that are no UTF-16, read as UTF-16 all the same", "marked.txt",
       "\xFF\xFE\x31\x32\x33\x34", "\xE3\x88\xB1\xE3\x90\xB3"},  // U+3231 U+3433
      {"UTF-16LE without its mark: bytes", "unmarked.txt", "\x31\x00\x32\x00"s, "1"},
  };
  ScratchFolder scratch;
  for (const Case& c : cases) {
    const TextRead read = ReadTextFile(scratch.Write(c.name, c.bytes));
    EXPECT_EQ(read.text, c.text) << c.what;
    EXPECT_EQ(read.error, std::nullopt) << c.what;
  }
}

// Files read line by line see past a zero byte, in bytes and in UTF-16 alike.
TEST(ReadTextFile, ToTheFileEndKeepsZeroBytes) {
  // In the UTF-16LE case the units are 0031, 0000 and 0032, so just the middle one becomes a zero
  // byte in the text. The expected literal is split because \02 would be read as one octal escape.
  const struct {
    const char* what;
    std::string bytes;
    std::string text;
  } cases[] = {
      {"bytes", "1\0 2\n3"s, "1\0 2\n3"s},
      {"UTF-16LE", "\xFF\xFE\x31\x00\x00\x00\x32\x00"s,
       "1\0"
       "2"s},
  };
  ScratchFolder scratch;
  for (const auto& c : cases) {
    const TextRead read = ReadTextFile(scratch.Write("zero.txt", c.bytes), TextEnd::FileEnd);
    EXPECT_EQ(read.text, c.text) << c.what;
    EXPECT_EQ(read.error, std::nullopt) << c.what;
  }
}

TEST(ReadTextFile, ReadsAFileOfExactlyTheSizeLimit) {
  ScratchFolder scratch;
  const std::string path = scratch.Write("limit.txt", "12");
  // Truncating to a larger size fills the file with zero bytes, so it has the full size while its
  // text still ends after "12". The limit itself is allowed; one byte more is TooLarge in the next
  // test.
  ASSERT_EQ(::truncate(path.c_str(), kMaxTextFileBytes), 0);
  const TextRead read = ReadTextFile(path);
  EXPECT_EQ(read.text, "12");
  EXPECT_EQ(read.error, std::nullopt);
}

TEST(ReadTextFile, ReportsWhatCannotBeReadAndGivesTheEmptyText) {
  ScratchFolder scratch;
  const std::string tooLarge = scratch.Write("huge.txt", "1234");
  ASSERT_EQ(::truncate(tooLarge.c_str(), kMaxTextFileBytes + 1), 0);
  const std::string fifo = scratch / "fifo.txt";
  // Nobody opens this fifo for writing, so a plain blocking open for reading would hang the test.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
  const std::string file = scratch.Write("plain.txt", "1234");
  struct Case {
    const char* what;
    FileError error;
    std::string message;
  };
  // The Open failures share one message whatever their errno, so the errno is checked separately
  // through the FileError. TooLarge comes from no system call and carries 0.
  const Case cases[] = {
      {"missing file",
       {FileFailure::Open, scratch / "missing.txt", ENOENT},
       scratch / "missing.txt不存在！"},
      {"missing folder",
       {FileFailure::Open, scratch / "gone/a.txt", ENOENT},
       scratch / "gone/a.txt不存在！"},
      {"a folder", {FileFailure::Open, scratch.path(), EISDIR}, scratch.path() + "不存在！"},
      {"a path through a file",
       {FileFailure::Open, file + "/a.txt", ENOTDIR},
       file + "/a.txt不存在！"},
      {"a fifo, which would block", {FileFailure::Open, fifo, EINVAL}, fifo + "不存在！"},
      {"larger than 64 MiB",
       {FileFailure::TooLarge, tooLarge, 0},
       tooLarge + "太大（超过64MB），未读取！"},
  };
  for (const Case& c : cases) {
    // The path inside the expected error is also the path to read, so the error must name the file
    // just as the caller gave it.
    const TextRead read = ReadTextFile(c.error.path);
    EXPECT_EQ(read.text, "") << c.what;
    EXPECT_EQ(read.error, c.error) << c.what;
    EXPECT_EQ(cli_text::Failure(c.error), c.message) << c.what;
  }
}

TEST(ReadTextFile, ReportsAFileWithoutReadPermissionAsMissing) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as the user nobody";
  // The folder gets mode 0755 so that nobody can reach the file; the EACCES then comes from the
  // file's own mode 0600.
  ScratchFolder scratch;
  ::chmod(scratch.path().c_str(), 0755);
  const std::string path = scratch.Write("secret.txt", "1234");
  ::chmod(path.c_str(), 0600);
  // Root may read a file whatever its mode, so the read has to happen in a child that runs as
  // nobody.
  const ::testing::AssertionResult child = ChecksInChild(RunAs::Nobody, [&](ChildChecks& check) {
    const TextRead read = ReadTextFile(path);
    check.Equal("text", read.text, "");
    check.Equal("failure", read.error, FileError{FileFailure::Open, path, EACCES});
  });
  EXPECT_TRUE(child);
}

// A reader keeps its buffer from file to file: each file gives its own text,
// whatever a longer file before it left in the buffer.
TEST(TextReader, EachFileGivesItsOwnTextAfterLongerOnes) {
  ScratchFolder folder;
  // The order matters: the 300000 bytes come first, so a reader that kept the old length or old
  // bytes would show them in the short texts after it.
  const struct {
    std::string bytes;
    TextEnd end;
    std::string text;
  } files[] = {
      {LongText(), TextEnd::FirstZero, LongText()},
      {"1234", TextEnd::FirstZero, "1234"},
      {"12\0"
       "34"s,
       TextEnd::FirstZero, "12"},
      {"12\0"
       "34"s,
       TextEnd::FileEnd,
       "12\0"
       "34"s},
      {"", TextEnd::FileEnd, ""},
      {kUtf16LeText, TextEnd::FirstZero, ReadTextFile(folder.Write("u.txt", kUtf16LeText)).text},
      {"5678", TextEnd::FileEnd, "5678"},
  };
  TextReader reader;
  int k = 0;
  for (const auto& file : files) {
    const std::string path = folder.Write("f" + std::to_string(k++) + ".txt", file.bytes);
    std::string_view text;
    EXPECT_FALSE(reader.Read(AT_FDCWD, path.c_str(), text, file.end));
    // The view owns no bytes, so it is compared before TrimBuffer may change the buffer. k has
    // already moved on: a failure for f0.txt prints 1.
    EXPECT_EQ(text, file.text) << k;
    reader.TrimBuffer();
  }
  std::string_view text;
  // TakeText needs a read that succeeded before it, so a failure here ends the test.
  ASSERT_FALSE(reader.Read(AT_FDCWD, folder.Write("last.txt", "0415 9999").c_str(), text));
  EXPECT_EQ(reader.TakeText(), "0415 9999");
}

TEST(WriteTextFile, WritesExactlyTheTextAndLeavesNothingElse) {
  struct Case {
    const char* what;
    const char* old;  // null: no file yet
    std::string text;
  };
  const Case cases[] = {
      {"empty text, new file", nullptr, ""},
      {"empty text over a file", "0123 4567", ""},
      {"shorter text over a longer file", "0123 4567 8901 2345", "9876"},
      {"GBK bytes and CRLF", nullptr, kGbkText},
  };
  for (const Case& c : cases) {
    ScratchFolder scratch;
    const std::string path = scratch / "out.txt";
    // With old null the file must not exist yet, while an old text makes the save meet an existing
    // file.
    if (c.old != nullptr) scratch.Write("out.txt", c.old);
    EXPECT_EQ(WriteTextFile(c.text, path), std::nullopt) << c.what;
    EXPECT_EQ(ReadBytes(path), c.text) << c.what;
    // None of these texts has a zero byte or a UTF-16 mark, so reading them back as text gives the
    // same bytes.
    EXPECT_EQ(ReadTextFile(path).text, c.text) << c.what;
    EXPECT_EQ(NamesIn(scratch.path()), Strings{"out.txt"}) << c.what;
  }
}

TEST(WriteTextFile, KeepsTheOldPermissionBitsAndGivesANewFileTheUmasksOnes) {
  ScratchFolder scratch;
  const std::string old = scratch.Write("old.txt", "1");
  ::chmod(old.c_str(), 0604);
  // The mask turns 0666 into 0640 for the new file. It would also cut 0604 down to 0600, so
  // finding 0604 afterwards shows that the old bits were kept despite the mask. The mask belongs
  // to the whole process and is put back before the checks.
  const mode_t savedMask = ::umask(027);
  EXPECT_EQ(WriteTextFile("2", old), std::nullopt);
  EXPECT_EQ(WriteTextFile("3", scratch / "new.txt"), std::nullopt);
  ::umask(savedMask);
  EXPECT_EQ(ModeOf(old) & 07777, 0604u);
  EXPECT_EQ(ModeOf(scratch / "new.txt") & 07777, 0640u);
}

TEST(WriteTextFile, WritesThroughALinkAndIntoADeviceInPlace) {
  ScratchFolder scratch;
  const std::string target = scratch.Write("target.txt", "old");
  const std::string link = scratch / "link.txt";
  ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
  EXPECT_EQ(WriteTextFile("new", link), std::nullopt);
  // Looks at the link itself: a save that replaced the name would leave a regular file here.
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadBytes(target), "new");
  EXPECT_EQ(WriteTextFile("1234", "/dev/null"), std::nullopt);
  EXPECT_TRUE(S_ISCHR(ModeOf("/dev/null")));
}

TEST(WriteTextFile, ReportsTheRealCauseAndCreatesNothing) {
  ScratchFolder scratch;
  const std::string file = scratch.Write("plain.txt", "keep");
  const std::string fifo = scratch / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
  struct Case {
    const char* what;
    std::string path;
    const char* message;
  };
  // Messages carry the cause number, not the errno: ENOENT and ENOTDIR both give 3, and EISDIR
  // gives 5.
  const Case cases[] = {
      {"missing folder", scratch / "gone/out.txt", "写入失败的原因是:3"},
      {"a path through a file", file + "/out.txt", "写入失败的原因是:3"},
      {"a folder", scratch / "", "写入失败的原因是:5"},
      {"a fifo nobody reads, which would block", fifo, "写入失败的原因是:1"},
  };
  for (const Case& c : cases) {
    const FileResult error = WriteTextFile("1234", c.path);
    // Stops the test on an unexpected success, as the lines below dereference the error.
    ASSERT_TRUE(error) << c.what;
    EXPECT_EQ(error->failure, FileFailure::Write) << c.what;
    EXPECT_EQ(error->path, c.path) << c.what;
    EXPECT_EQ(cli_text::Failure(*error), c.message) << c.what;
  }
  EXPECT_EQ(NamesIn(scratch.path()), (Strings{"fifo", "plain.txt"}));
  EXPECT_EQ(ReadBytes(file), "keep");
}

// A save onto a full device fails in a child and leaves the old file as it
// was and no temporary file beside it, whether it replaces the file or, for a
// file with a second name, writes it in place.
struct FailedSave {
  const char* what;
  // Another hard link to the file; replacing it would leave the two names with different files, so
  // it is written in place.
  bool secondName;
};

TEST(WriteTextFile, KeepsTheOldContentWhenTheDeviceIsFull) {
  const FailedSave cases[] = {
      {"replacing the file", false},
      {"writing in place", true},
  };
  for (const FailedSave& c : cases) {
    ScratchFolder scratch;
    const std::string path = scratch.Write("old.txt", "old content");
    const std::string other = scratch / "other.txt";
    const Strings names = c.secondName ? Strings{"old.txt", "other.txt"} : Strings{"old.txt"};
    if (c.secondName) {
      ASSERT_EQ(::link(path.c_str(), other.c_str()), 0);
    }
    // The size limit and the ignored signal apply to a whole process, so they are set in a child
    // and end with it.
    const ::testing::AssertionResult child = ChecksInChild(RunAs::Self, [&](ChildChecks& check) {
      // A file-size limit fails writes as a full device does, with EFBIG.
      const rlimit small{100, 100};
      ::setrlimit(RLIMIT_FSIZE, &small);
      // The default action of SIGXFSZ would end the child before the write could return EFBIG.
      std::signal(SIGXFSZ, SIG_IGN);
      // 1000 bytes go past the limit of 100, while the 11 bytes of the old content stay below it
      // and can still be written back.
      const FileResult error = WriteTextFile(std::string(1000, '7'), path);
      if (!check.True("the write failed", error.has_value())) return;
      check.Equal("errno", error->error, EFBIG);
      check.Equal("message", cli_text::Failure(*error), "写入失败的原因是:13");
    });
    EXPECT_TRUE(child) << c.what;
    EXPECT_EQ(ReadBytes(path), "old content") << c.what;
    EXPECT_EQ(NamesIn(scratch.path()), names) << c.what;
  }
}

TEST(FileCauseFromErrno, GivesTheCauseOfEachSystemError) {
  // Each pair is an errno and the cause number expected for it; several errnos share a cause, such
  // as ENOSPC, EDQUOT and EFBIG with 13.
  const std::pair<int, int> cases[] = {
      {ENOENT, 3}, {ENOTDIR, 3}, {ENAMETOOLONG, 3}, {EACCES, 5},  {EPERM, 5},
      {EROFS, 5},  {EISDIR, 5},  {ENOSPC, 13},      {EDQUOT, 13}, {EFBIG, 13},
      {EMFILE, 4}, {ENFILE, 4},  {EIO, 10},         {EINVAL, 1},  {EBUSY, 1},
  };
  for (auto [error, cause] : cases) {
    EXPECT_EQ(CauseNumber(FileCauseFromErrno(error)), std::to_string(cause)) << error;
  }
}

}  // namespace
}  // namespace vextora
