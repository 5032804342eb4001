// libpng reports errors by longjmp; the handlers below turn them into messages and every object is
// released on both paths.
#include "platform/backend/headless/png_io.h"

#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace backend {
namespace {

struct FileCloser {
  // Closes the stream on early returns, where the result of fclose is lost. WritePng therefore
  // releases its pointer and calls fclose itself, because a failed close matters there.
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Keeps a corrupt header from asking for gigabytes.
constexpr png_uint_32 kMaxSide = 32768;

struct PngFailure {
  std::string message;
};

// The text is copied into the PngFailure registered when the png struct was created, because
// libpng may build messages in storage that is gone after the jump. libpng does not allow an error
// handler to return, so png_longjmp takes control back to the setjmp in WriteRows or ReadRows.
void OnPngError(png_structp png, png_const_charp message) {
  auto* failure = static_cast<PngFailure*>(png_get_error_ptr(png));
  failure->message = message ? message : "unknown libpng error";
  png_longjmp(png, 1);
}

// Replaces libpng's default handler, which would print warnings to stderr.
void OnPngWarning(png_structp, png_const_charp) {}

// libpng's own writer says only "Write Error"; this one says why (a full disk, a size limit).
void WriteToFile(png_structp png, png_bytep data, png_size_t length) {
  auto* file = static_cast<std::FILE*>(png_get_io_ptr(png));
  // A short write counts as a failure. png_error does not return: it goes through OnPngError, so
  // the errno text ends up in failure.message.
  if (std::fwrite(data, 1, length, file) != length) png_error(png, std::strerror(errno));
}

void FlushFile(png_structp png) {
  if (std::fflush(static_cast<std::FILE*>(png_get_io_ptr(png))) != 0) png_error(png, std::strerror(errno));
}

void SetError(std::string* error, const std::string& message) {
  // A null pointer means the caller does not want the reason.
  if (error) *error = message;
}

// Holds no C++ objects with destructors across setjmp: only plain pointers and PODs.
bool WriteRows(std::FILE* file, const Image& image, png_bytepp rows, PngFailure& failure) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure, OnPngError, OnPngWarning);
  if (!png) {
    failure.message = "out of memory";
    return false;
  }
  png_infop info = png_create_info_struct(png);
  // setjmp gives 0 when it is armed and 1 when OnPngError jumps back, so this block serves both a
  // failed info allocation and a later libpng error. It has to come before the first call below
  // that can fail.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    // An empty message means OnPngError did not run, which is the case of the null info struct.
    if (failure.message.empty()) failure.message = "out of memory";
    return false;
  }
  png_set_write_fn(png, file, WriteToFile, FlushFile);
  // 8 bits and three channels must agree with the 3 bytes a pixel that WritePng packs: a 100-pixel
  // row is 300 bytes.
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

// Where the image really goes: the path itself when it is new, or the regular file it names,
// through any symbolic links. Anything else there (a directory, a device, a FIFO, a link to
// nothing) is refused rather than replaced by a file.
struct Target {
  std::string path;
  std::optional<mode_t> keepMode;  // the permissions of the file being replaced
};

std::optional<Target> ResolveTarget(const std::string& path, std::string& why) {
  struct stat st {};
  // stat follows links, so the type and permissions examined here are those of the final file.
  if (::stat(path.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) {
      why = std::string("it is ") + KindOf(st.st_mode) + ", not a regular file";
      return std::nullopt;
    }
    // rename would replace a link itself, not the file behind it, so the resolved path is what
    // WritePng needs. With a null buffer realpath allocates the result, hence the free below.
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) {
      why = std::strerror(errno);
      return std::nullopt;
    }
    // The mask drops the file type and keeps the permission, setuid, setgid and sticky bits:
    // 0100644 becomes 0644.
    Target t{real, st.st_mode & 07777};
    std::free(real);
    return t;
  }
  if (errno != ENOENT) {
    why = std::strerror(errno);
    return std::nullopt;
  }
  // lstat does not follow links, so success after ENOENT means that a link exists and its target
  // does not. A missing parent directory fails here too and is reported later, when CreatePartial
  // cannot create its file.
  if (::lstat(path.c_str(), &st) == 0) {
    why = "it is a symbolic link to a file that does not exist";
    return std::nullopt;
  }
  return Target{path, std::nullopt};
}

// A new, unique file beside the target, never through a link that someone left at its name.
File CreatePartial(const Target& target, std::string& partial) {
  // mkstemp overwrites the six X characters in place, so it needs a writable, terminated buffer.
  // The name only gets a suffix, which keeps the file in the target's directory, where rename
  // stays within one file system.
  std::vector<char> name(target.path.begin(), target.path.end());
  for (char c : std::string(".partial.XXXXXX")) name.push_back(c);
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return nullptr;
  partial = name.data();
  mode_t mode = 0;
  if (target.keepMode) {
    mode = *target.keepMode;
  } else {
    // umask can be read only by setting it, so the old value is put back at once. mkstemp creates
    // files with mode 0600; a new image gets the usual mode instead, 0644 under a mask of 022.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  ::fchmod(fd, mode);
  File file(::fdopen(fd, "wb"));
  if (!file) {
    // close and unlink may overwrite errno, which WritePng reports.
    const int saved = errno;
    ::close(fd);
    ::unlink(partial.c_str());
    errno = saved;
  }
  return file;
}

struct ReadResult {
  png_uint_32 width = 0;
  png_uint_32 height = 0;
};

// Decodes into `rgba` (4 bytes a pixel); the buffer is sized between the header and the rows, so it
// is owned outside the setjmp frame.
bool ReadRows(std::FILE* file, std::vector<png_byte>& rgba, std::vector<png_bytep>& rows, ReadResult& result,
              PngFailure& failure) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &failure, OnPngError, OnPngWarning);
  if (!png) {
    failure.message = "out of memory";
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    if (failure.message.empty()) failure.message = "out of memory";
    return false;
  }
  // Must precede png_read_info, which checks the header against these limits.
  png_set_user_limits(png, kMaxSide, kMaxSide);
  png_init_io(png, file);
  png_read_info(png, info);
  result.width = png_get_image_width(png, info);
  result.height = png_get_image_height(png, info);
  const png_byte colorType = png_get_color_type(png, info);
  const png_byte bitDepth = png_get_bit_depth(png, info);
  if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
  // Transparency becomes a real alpha channel, so the filler below adds a fourth byte only to
  // images that still lack one.
  if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
  if (bitDepth == 16) png_set_strip_16(png);
  if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  // Updates `info` for the conversions requested above; the row size checked next is that of the
  // converted rows, 400 bytes for a width of 100.
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != static_cast<std::size_t>(result.width) * 4) {
    png_error(png, "unexpected row layout after conversion");
  }
  // Widened before multiplying: 32768 x 32768 x 4 is 2^32, one more than 32 bits can hold.
  rgba.resize(static_cast<std::size_t>(result.width) * result.height * 4);
  rows.resize(result.height);
  for (png_uint_32 y = 0; y < result.height; ++y)
    rows[y] = rgba.data() + static_cast<std::size_t>(y) * result.width * 4;
  png_read_image(png, rows.data());
  // Reads on to the end chunk, so a file cut off after its pixels is still an error.
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

}  // namespace

bool WritePng(const Image& image, const std::string& path, std::string* error) {
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height)) {
    SetError(error, "cannot write " + path + ": the image is empty or its pixels do not match its size");
    return false;
  }
  std::vector<png_byte> rgb(image.pixels.size() * 3);
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    // The casts keep the low 8 bits: 0x112233 becomes the bytes 0x11, 0x22, 0x33, and the top byte
    // of the pixel is ignored.
    rgb[i * 3] = static_cast<png_byte>(image.pixels[i] >> 16);
    rgb[i * 3 + 1] = static_cast<png_byte>(image.pixels[i] >> 8);
    rgb[i * 3 + 2] = static_cast<png_byte>(image.pixels[i]);
  }
  std::vector<png_bytep> rows(static_cast<std::size_t>(image.height));
  for (int y = 0; y < image.height; ++y) rows[y] = rgb.data() + static_cast<std::size_t>(y) * image.width * 3;

  std::string why;
  const std::optional<Target> target = ResolveTarget(path, why);
  if (!target) {
    SetError(error, "cannot write " + path + ": " + why);
    return false;
  }
  // Written beside the target and renamed, so a failed write leaves any earlier file intact.
  std::string partial;
  File file = CreatePartial(*target, partial);
  if (!file) {
    SetError(error, "cannot write " + path + ": " + std::strerror(errno));
    return false;
  }
  PngFailure failure;
  const bool written = WriteRows(file.get(), image, rows.data(), failure);
  // Buffered data may reach the disk only now, so a full disk can first show up here. release()
  // keeps FileCloser from closing the stream a second time.
  const bool closed = std::fclose(file.release()) == 0;
  const int closeErrno = errno;
  if (!written || !closed) {
    std::remove(partial.c_str());
    SetError(error, "cannot write " + path + ": " + (written ? std::strerror(closeErrno) : failure.message));
    return false;
  }
  // rename swaps the finished file in as one step, so a reader of the path finds either the old
  // image or the new one.
  if (std::rename(partial.c_str(), target->path.c_str()) != 0) {
    const int renameErrno = errno;
    std::remove(partial.c_str());
    SetError(error, "cannot write " + path + ": " + std::strerror(renameErrno));
    return false;
  }
  return true;
}

std::optional<Image> ReadPng(const std::string& path, std::string* error) {
  File file(std::fopen(path.c_str(), "rb"));
  if (!file) {
    SetError(error, "cannot read " + path + ": " + std::strerror(errno));
    return std::nullopt;
  }
  png_byte signature[8] = {};
  if (std::fread(signature, 1, sizeof signature, file.get()) != sizeof signature ||
      png_sig_cmp(signature, 0, sizeof signature) != 0) {
    SetError(error, "cannot read " + path + ": not a PNG file");
    return std::nullopt;
  }
  // ReadRows lets libpng check the signature itself, so the stream must start at byte 0 again.
  std::rewind(file.get());
  std::vector<png_byte> rgba;
  std::vector<png_bytep> rows;
  ReadResult result;
  PngFailure failure;
  if (!ReadRows(file.get(), rgba, rows, result, failure)) {
    SetError(error, "cannot read " + path + ": " + failure.message);
    return std::nullopt;
  }
  // The casts cannot overflow, since ReadRows limits both sides to kMaxSide.
  Image image(static_cast<int>(result.width), static_cast<int>(result.height));
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    // Bytes 0x11, 0x22, 0x33, 0xFF become 0x00112233; the fourth byte is left out.
    image.pixels[i] = (std::uint32_t{rgba[i * 4]} << 16) | (std::uint32_t{rgba[i * 4 + 1]} << 8) | rgba[i * 4 + 2];
  }
  return image;
}

}  // namespace backend
