/*
 * Checks that an image written as PNG reads back with the same pixels, and that unreadable files
 * and refused or interrupted writes give an error naming the path. The fixture gives every test
 * its own temporary directory, removed afterwards, so tests can look for leftovers there. A write
 * has to end with either the complete file or nothing new at the target. The error argument may be
 * left out when only the result matters.
 */
#include "platform/backend/headless/png_io.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class PngFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep parallel runs from sharing, and deleting, each other's
    // files.
    dir = fs::temp_directory_path() / ("kavro_png_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  std::string Path(const char* name) const { return (dir / name).string(); }
  void WriteBytes(const char* name, const std::string& bytes) const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
  }

  fs::path dir;
};

TEST_F(PngFiles, RoundTripKeepsEveryPixel) {
  backend::Image img(5, 3);
  // The 15 pixels get distinct values from 0 to 14 * 0x0A1B2C = 0x8D7C68, so swapped rows, columns
  // or channels would show in the comparison.
  for (std::size_t i = 0; i < img.pixels.size(); ++i)
    img.pixels[i] = static_cast<std::uint32_t>(i * 0x0A1B2C) & 0xFFFFFF;
  std::string error;
  ASSERT_TRUE(backend::WritePng(img, Path("a.png"), &error)) << error;
  const auto back = backend::ReadPng(Path("a.png"), &error);
  ASSERT_TRUE(back.has_value()) << error;
  EXPECT_EQ(*back, img);
  EXPECT_FALSE(fs::exists(Path("a.png.partial")));
}

TEST_F(PngFiles, BadFilesGiveMessages) {
  backend::Image img(4, 4, 0x123456);
  ASSERT_TRUE(backend::WritePng(img, Path("good.png")));
  std::string good;
  {
    std::ifstream in(Path("good.png"), std::ios::binary);
    good.assign(std::istreambuf_iterator<char>(in), {});
  }
  WriteBytes("text.png", "hello, not an image");
  WriteBytes("truncated.png", good.substr(0, good.size() / 2));
  std::string corrupt = good;
  // Starting at 16 skips the 8-byte signature and the first chunk's length and type, so the file
  // still begins like a PNG and has to fail deeper in the reader. XOR with a nonzero value changes
  // every byte it touches.
  for (std::size_t i = 16; i < corrupt.size(); i += 3) corrupt[i] = static_cast<char>(corrupt[i] ^ 0x5A);
  WriteBytes("corrupt.png", corrupt);
  WriteBytes("empty.png", "");

  for (const char* name : {"text.png", "truncated.png", "corrupt.png", "empty.png", "missing.png"}) {
    std::string error;
    EXPECT_FALSE(backend::ReadPng(Path(name), &error).has_value()) << name;
    // The message has to name the file in all five cases, including missing.png, which is never
    // created.
    EXPECT_NE(error.find(name), std::string::npos) << name << ": " << error;
  }
}

TEST_F(PngFiles, WriteFailureKeepsNothingBehind) {
  std::string error;
  // Missing parent directories are an error; the writer does not create them.
  EXPECT_FALSE(backend::WritePng(backend::Image(2, 2), Path("no/such/dir/x.png"), &error));
  EXPECT_NE(error.find("x.png"), std::string::npos) << error;
  EXPECT_FALSE(backend::WritePng(backend::Image(), Path("empty.png"), &error));
  EXPECT_FALSE(fs::exists(Path("empty.png")));
}

// A screenshot goes to a regular file (through symbolic links) or a new name; whatever else sits at
// the path stays as it was.
TEST_F(PngFiles, WritesOnlyRegularFilesAndNewPaths) {
  const backend::Image img(3, 2, 0x336699);
  ASSERT_TRUE(backend::WritePng(backend::Image(1, 1), Path("old.png")));
  // The old file is 1 by 1 and the new image 3 by 2, so the comparison below cannot pass on the
  // old contents.
  fs::create_symlink(Path("old.png"), Path("link.png"));
  std::string error;
  ASSERT_TRUE(backend::WritePng(img, Path("link.png"), &error)) << error;
  EXPECT_TRUE(fs::is_symlink(Path("link.png"))) << "the link stays a link";
  EXPECT_EQ(backend::ReadPng(Path("old.png")), img) << "and its file has the new image";

  fs::create_directory(Path("folder.png"));
  ASSERT_EQ(::mkfifo(Path("fifo.png").c_str(), 0600), 0);
  fs::create_symlink("/dev/null", Path("null.png"));
  fs::create_symlink(Path("nothing.png"), Path("dangling.png"));
  const struct {
    std::string path;
    const char* why;
  } refused[] = {
      {Path("folder.png"), "a directory"},      {Path("fifo.png"), "a FIFO"},
      {Path("null.png"), "a device"},           {"/dev/null", "a device"},
      {Path("dangling.png"), "does not exist"},
  };
  for (const auto& r : refused) {
    // Cleared so that the previous case's message cannot satisfy the checks of this one.
    error.clear();
    EXPECT_FALSE(backend::WritePng(img, r.path, &error)) << r.path;
    // Position 0 means the message starts with this text, and it uses the path as the caller gave
    // it, not a link's target.
    EXPECT_EQ(error.find("cannot write " + r.path + ": "), 0u) << error;
    EXPECT_NE(error.find(r.why), std::string::npos) << error;
  }
  EXPECT_TRUE(fs::is_directory(Path("folder.png")));
  EXPECT_TRUE(fs::is_fifo(Path("fifo.png")));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  EXPECT_TRUE(fs::is_symlink(Path("dangling.png")));
  // Opening the dangling link for writing in the ordinary way would have created this file.
  EXPECT_FALSE(fs::exists(Path("nothing.png")));
  for (const auto& entry : fs::directory_iterator(dir))
    EXPECT_EQ(entry.path().string().find(".partial"), std::string::npos) << entry.path();
}

// A short write says why (here a file size limit standing in for a full disk), once.
TEST_F(PngFiles, ShortWriteNamesItsCause) {
  // The scrambled values compress badly, which keeps the PNG of these 90,000 pixels above the
  // 4096-byte limit.
  backend::Image noisy(300, 300);
  for (std::size_t i = 0; i < noisy.pixels.size(); ++i) noisy.pixels[i] = static_cast<std::uint32_t>(i * 2654435761u);
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  // Exceeding the limit raises SIGXFSZ, which ends the process by default. With it ignored, the
  // write fails with EFBIG instead.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  // Only the soft limit is lowered; the hard limit stays, so the old value can be restored without
  // privileges.
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string error;
  // The result is kept and checked after the limit and handler are back, so a failing check cannot
  // leave them changed or have its own output cut short.
  const bool written = backend::WritePng(noisy, Path("big.png"), &error);
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(written);
  EXPECT_EQ(error, "cannot write " + Path("big.png") + ": " + std::strerror(EFBIG));
  EXPECT_FALSE(fs::exists(Path("big.png")));
}

}  // namespace
