// Screenshots of the frame, as PNG or PCX files.
#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/system/i_system.h"
#include "engine/util/m_file.h"
#include "engine/video/i_palette.h"
#include "engine/video/v_video.h"
#include "engine/video/video_settings.h"

namespace tw {
namespace {

constexpr int kMaxScreenshots = 100;

// Tries numbers 0 to 99 and takes the first whose file does not exist. When all are taken the
// program stops, so there is no value to return.
template <typename NameFor>
std::string FirstFreeName(NameFor name_for, const char* extension) {
  for (int number = 0; number < kMaxScreenshots; ++number) {
    std::string name = name_for(number, extension);
    if (!M_PathExists(name)) return name;
  }
  I_Error("V_ScreenShot: Couldn't create a PCX");
}

// The fields fill the format's fixed 128 bytes: 4 + 8 + 4 + 49 + 1 + 2 + 2 + 58. Right and bottom
// are inclusive, hence the - 1.
void WritePcxHeader(ByteWriter& out) {
  out.U8(10);  // Manufacturer.
  out.U8(5);   // Version.
  out.U8(1);   // Run-length encoding.
  out.U8(8);   // Bits per pixel.
  out.U16(0);  // Left, top, right and bottom.
  out.U16(0);
  out.U16(kFrameWidth - 1);
  out.U16(kFrameHeight - 1);
  out.U16(kFrameWidth);  // Resolution.
  out.U16(kFrameHeight);
  out.Zeros(48 + 1);     // The 16-colour palette and a reserved byte.
  out.U8(1);             // Planes.
  out.U16(kFrameWidth);  // Bytes per line.
  out.U16(2);            // Palette type.
  out.Zeros(58);
}

bool EncodePcx(ByteWriter& out, const Palette& palette) {
  constexpr uint8_t kRunMark = 0xc0;  // Higher bytes are counts, so such a pixel is a run of one.
  constexpr uint8_t kPaletteMark = 12;
  WritePcxHeader(out);
  for (const uint8_t pixel : Bytes(frame_buffer, kFrameSize)) {
    // Pixel 0xc5 is written as c1 c5, while 0x20 is written as itself. Longer runs are not
    // gathered, so the output is at most twice the pixel count.
    if (pixel >= kRunMark) out.U8(kRunMark + 1);
    out.U8(pixel);
  }
  // Readers look for this mark 769 bytes before the end of the file, so nothing may follow the
  // palette.
  out.U8(kPaletteMark);
  out.Append(palette);
  return true;
}

// libpng requires that an error handler does not return. The jump lands at the setjmp in
// WritePngChunks, which then returns false.
void OnPngError(png_structp png, png_const_charp message) {
  std::printf("libpng error: %s\n", message);
  png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp message) {
  std::printf("libpng warning: %s\n", message);
}

void OnPngData(png_structp png, png_bytep data, size_t size) {
  static_cast<ByteWriter*>(png_get_io_ptr(png))->Append({data, size});
}

// libpng leaves by longjmp, so nothing in here may need a destructor.
bool WritePngChunks(png_structp png, png_infop info, const Palette& palette) {
  // setjmp gives 0 when first called and 1 after OnPngError jumps, so this line is also the exit
  // for a failure in any call below.
  if (setjmp(png_jmpbuf(png))) return false;
  png_color colours[kPaletteColours];
  for (int i = 0; i < kPaletteColours; ++i) {
    colours[i] = {palette[i * 3], palette[i * 3 + 1], palette[i * 3 + 2]};
  }
  png_set_IHDR(png, info, kFrameWidth, kFrameHeight, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, colours, kPaletteColours);
  png_write_info(png, info);
  for (int y = 0; y < kFrameHeight; ++y) png_write_row(png, frame_buffer + y * kFrameWidth);
  png_write_end(png, info);
  return true;
}

bool EncodePng(ByteWriter& out, const Palette& palette) {
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &out, OnPngData, [](png_structp) {});
  // A null info skips the writing, and both success and failure go on to the destroy call that
  // frees the structs.
  const bool encoded = info && WritePngChunks(png, info, palette);
  png_destroy_write_struct(&png, &info);
  return encoded;
}

template <typename NameFor>
bool TakeScreenShot(NameFor name_for) {
  const bool as_png = video_settings.png_screenshots;
  const std::string name = FirstFreeName(name_for, as_png ? "png" : "pcx");
  ByteWriter file;
  // Encoding goes to memory first, so a libpng failure leaves no partial file. Both encoders need
  // the same signature to be chosen here, which is why EncodePcx returns a bool.
  const bool encoded = (as_png ? EncodePng : EncodePcx)(file, V_GamePalette());
  if (encoded && M_WriteWholeFile(name, file.bytes())) return true;
  std::fprintf(stderr, "V_ScreenShot: Couldn't write %s: %s\n", name.c_str(),
               encoded ? std::strerror(errno) : "libpng failed");
  return false;
}

}  // namespace

bool V_ScreenShot(const char* name_format) {
  return TakeScreenShot([name_format](int number, const char* extension) {
    // Holds 15 characters and the terminator; snprintf cuts anything longer. The format takes the
    // number first, then the extension: "shot%02i.%s" with 7 gives shot07.png.
    char name[16];
    std::snprintf(name, sizeof name, name_format, number, extension);
    return std::string(name);
  });
}

bool V_ScreenShot(std::string (*name_for)(int number, const char* extension)) {
  return TakeScreenShot(name_for);
}

}  // namespace tw
