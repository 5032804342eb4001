/*
 * Writes small images as PNG files into a temporary directory and reads them back, checking both
 * the pixels and the behaviour on failure. The fixture creates the directory before each test and
 * removes it afterwards, so tests share no files. Damaged input is derived from a file that
 * WritePng itself produced, and failures must return an empty or false result with a message
 * naming the file.
 */
#include "platform/backend/headless/png_io.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class PngFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name make the directory unique, so tests running in parallel
    // processes do not delete each other's files.
    dir = fs::temp_directory_path() / ("kavro_png_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  std::string Path(const char* name) const { return (dir / name).string(); }
  void WriteBytes(const char* name, const std::string& bytes) const {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete when the method returns.
    std::ofstream(Path(name), std::ios::binary) << bytes;
  }

  fs::path dir;
};

TEST_F(PngFiles, RoundTripKeepsEveryPixel) {
  backend::Image img(5, 3);
  for (std::size_t i = 0; i < img.pixels.size(); ++i)
    img.pixels[i] = static_cast<std::uint32_t>(i * 0x0A1B2C) & 0xFFFFFF;
  std::string error;
  ASSERT_TRUE(backend::WritePng(img, Path("a.png"), &error)) << error;
  const auto back = backend::ReadPng(Path("a.png"), &error);
  ASSERT_TRUE(back.has_value()) << error;
  EXPECT_EQ(*back, img);
  // The temporary name must be gone after a successful write.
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
  // Flipping starts at byte 16 to keep the 8-byte PNG signature and the length and type of the
  // first chunk. The file still looks like a PNG, and the reader has to notice the damage in the
  // data itself.
  for (std::size_t i = 16; i < corrupt.size(); i += 3) corrupt[i] = static_cast<char>(corrupt[i] ^ 0x5A);
  WriteBytes("corrupt.png", corrupt);
  WriteBytes("empty.png", "");

  for (const char* name : {"text.png", "truncated.png", "corrupt.png", "empty.png", "missing.png"}) {
    std::string error;
    EXPECT_FALSE(backend::ReadPng(Path(name), &error).has_value()) << name;
    EXPECT_NE(error.find(name), std::string::npos) << name << ": " << error;
  }
}

TEST_F(PngFiles, WriteFailureKeepsNothingBehind) {
  std::string error;
  EXPECT_FALSE(backend::WritePng(backend::Image(2, 2), Path("no/such/dir/x.png"), &error));
  EXPECT_NE(error.find("x.png"), std::string::npos) << error;
  // An image without pixels is refused, and no empty file may be left under the target name.
  EXPECT_FALSE(backend::WritePng(backend::Image(), Path("empty.png"), &error));
  EXPECT_FALSE(fs::exists(Path("empty.png")));
}

}  // namespace
